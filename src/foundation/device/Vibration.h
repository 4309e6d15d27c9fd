#pragma once
// The kinds of vibration the app asks for, and what each asks of the plug-in: an amplitude
// (-1 the platform's default) and a length in milliseconds. Any value outside the table vibrates
// as Vib_Min.

namespace muster {

enum class Type_vibreate {
    Vib_Max = 0,
    Vib_Error = 1,
    Vib_Success = 2,
    Vib_Waring = 3,
    Vib_Light = 4,
    Vib_Medium = 5,
    Vib_Heavy = 6,
    Vib_Min = 7
};

struct VibrationPattern {
    int amplitude;
    int lengthMillis;
};

VibrationPattern vibrationOf(Type_vibreate type);

}  // namespace muster
