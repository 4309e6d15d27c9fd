#pragma once
// The in-world billboard ads of the track. No billboard network is registered yet: the calls
// are noted in the log and place nothing.

#include <string>

namespace muster {

class AdCanvasHelper {
  public:
    AdCanvasHelper() = delete;
    // Switches taps on billboards on or off; rays reach `rayLength` units and ignore taps over
    // the UI object named `ignoreName`.
    static void InitClick(bool enabled, float rayLength, const std::string& ignoreName);
    // Frees every billboard placed on the last track.
    static void FreeAll();
};

// Short audio ads over a rectangle of a game screen; none is registered yet.
class AdAudioHelper {
  public:
    AdAudioHelper() = delete;
    static void show(const std::string& screen);
};

}  // namespace muster
