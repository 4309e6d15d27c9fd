/*
 * Looks up the amplitude and length for a kind of vibration in a fixed table.
 */
#include "foundation/device/Vibration.h"

#include <array>
#include <cstddef>

namespace muster {

namespace {
constexpr int kDefaultAmplitude = -1;
// Indexed by the enum's numeric value, so the rows must keep the order of Type_vibreate.
constexpr std::array<VibrationPattern, 8> kPatterns{{
    {100, 200},               // Vib_Max
    {kDefaultAmplitude, 70},  // Vib_Error
    {kDefaultAmplitude, 60},  // Vib_Success
    {kDefaultAmplitude, 50},  // Vib_Waring
    {70, 40},                 // Vib_Light
    {85, 55},                 // Vib_Medium
    {100, 70},                // Vib_Heavy
    {60, 35},                 // Vib_Min
}};
}  // namespace

VibrationPattern vibrationOf(Type_vibreate type) {
    int index = int(type);
    // Values such as -1 or 8 end up on the last row, {60, 35}.
    if (index < 0 || index >= int(kPatterns.size())) index = int(Type_vibreate::Vib_Min);
    return kPatterns[std::size_t(index)];
}

}  // namespace muster
