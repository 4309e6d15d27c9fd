#pragma once
// The in-world billboard ads of the track: one manager in the services scene (static `Instance`,
// empty when the scene holds none). No billboard network is registered yet: the game's static
// calls are noted in the log and place nothing, and the remote switches and rotation lists reach
// the manager as `sdk` records of what it was given.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

class AdCanvasHelper : public engine::Component {
  public:
    static AdCanvasHelper* Instance() { return Registration::get(); }
    // Switches taps on billboards on or off; rays reach `rayLength` units and ignore taps over
    // the UI object named `ignoreName`.
    static void InitClick(bool enabled, float rayLength, const std::string& ignoreName);
    // Frees every billboard placed on the last track.
    static void FreeAll();

    // Re-reads the default pictures from the settings.
    void configDefault();
    // The billboard network rotation and the video networks, "," integers.
    void initListAdcanvas(const std::string& text);
    void initListVideo(const std::string& text);

    void awake() override;
    void onDestroy() override;

  private:
    using Registration = engine::RegisteredInstance<AdCanvasHelper, engine::SecondInstance::DestroyComponent>;
};

}  // namespace muster
