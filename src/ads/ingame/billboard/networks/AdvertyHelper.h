#pragma once
// The Adverty billboard network: the service configured and started with the API key and the
// user's data at the manager's first frame, consent updates, and the service's unit events
// routed to the billboard two levels above the unit. Its billboards have no taps of their own.

#include <string>

#include "ads/ingame/billboard/PooledAdCanvas.h"
#include "platform/ingame_ads/AdvertyService.h"

namespace muster {

class AdvertyObject : public BaseAdCanvasObject {
  public:
    void UnitActivated(engine::GameObject& ad);
};

using AdvertyObjectWithType = BillboardBucket<AdvertyObject>;

class AdvertyHelper : public PooledAdCanvas<AdvertyObject> {
  public:
    AdvertyHelper() { TypeAdCanvas = AdVerty; }
    // The account's key, from the app configuration.
    std::string ANDROID_API_KEY;
    // The same hold state as Gadsme's; nothing on this network sets it.
    bool Adverty_clicking = false;
    int stateClick = 0;

    void onStart() override;
    void onChangeCamera(engine::Camera* newCamera) override;
    void onCMPOK(const std::string& iABTCv2String) override;
    std::string networkName() const override { return "adverty"; }

    // The billboard a unit sits on (two levels above it), or none.
    static AdvertyObject* billboardOf(engine::AdvertyUnit& unit);
};

}  // namespace muster
