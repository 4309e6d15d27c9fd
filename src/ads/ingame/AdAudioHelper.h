#pragma once
// The short audio ads of the game screens: one manager in the services scene (static `Instance`,
// empty when the scene holds none). No audio network is registered yet: the game's calls are
// noted in the log, and the rotation list reaches the manager as an `sdk` record.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

// Short audio ads over a rectangle of a game screen.
class AdAudioHelper : public engine::Component {
  public:
    static AdAudioHelper* Instance() { return Registration::get(); }
    static void show(const std::string& screen);

    // The audio network rotation, "," integers.
    void initListAdAu(const std::string& text);
    // Shows per audio network before the rotation moves on.
    int CfCountShowAudioMob = 3;

    void awake() override;
    void onDestroy() override;

  private:
    using Registration = engine::RegisteredInstance<AdAudioHelper, engine::SecondInstance::DestroyComponent>;
};

}  // namespace muster
