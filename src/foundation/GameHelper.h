#pragma once
// The device facade: the device's clocks, the consent prompt and the permission of the plug-in's
// own app-open ad. This holds the operations the start-up road calls; the rest of the facade
// (country and language, advertising id, store links, vibration, notifications) joins it later.
// One instance lives in the services scene and answers messages sent to "GameHelper".

#include <cstdint>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

class GameHelper : public engine::Component {
  public:
    static GameHelper* Instance() { return Registration::get(); }

    // Device local time: UTC milliseconds moved by the device's time zone.
    static int64_t CurrentTimeMilisReal();

    // Grants or withdraws the plug-in's permission to show its own app-open ad.
    static void setAllowShowOpenAd(bool isShowopen);
    // Whether the permission was last granted (for the ad-click and billboard guards).
    static bool allowShowOpenAd();
    // The facade's own permission for app-open ads, consumed by the next attempt.
    static bool isAlowShowOpen();
    static void isAlowShowOpen(bool value);

    // Shows the first full-screen ad of the launch of the given kind; true when one is shown.
    static bool showAppOpenAdFirst(int kind, bool isSecondChance);

    // Asks for the consent form once per process; false when no form is shown.
    static bool showCMP();

    void awake() override;

  private:
    using Registration = engine::RegisteredInstance<GameHelper, engine::SecondInstance::DestroyComponent>;
};

}  // namespace muster
