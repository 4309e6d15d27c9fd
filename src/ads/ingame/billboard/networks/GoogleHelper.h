#pragma once
// The Google in-game placement network of the billboards. It keeps a pool like every network
// but places nothing and calls no ad service; remote configuration hands it its placement id
// groups, which it keeps for a loader this app does not have. A tap on its boards would hold
// app-open ads back as Gadsme's do, when the tap mask has its 0x10 bit.

#include <string>
#include <vector>

#include "ads/ingame/billboard/PooledAdCanvas.h"
#include "ads/ingame/billboard/networks/OpenAdHold.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

struct GooglePlacementId {
    std::vector<std::string> ids;
    int idxCurr = 0;
};

class GoogleObject : public BaseAdCanvasObject {
  public:
    bool isCallStart = false;
    bool isLoadOther = true;
    void loadAd(bool /*isStart*/) {}
    // Its own loaded flag as it stands: nothing loads a Google board, whatever its surfaces say.
    bool isLoaded() override { return isAdLoaded; }
    void start() override;

  protected:
    // Shown only when loaded, whatever the always-show rule says; nothing loads it.
    void settleShown() override;
};

using GoogleObjectWithType = BillboardBucket<GoogleObject>;

class GoogleHelper : public PooledAdCanvas<GoogleObject> {
  public:
    static constexpr int kHoldBit = 0x10;
    // The id used while remote configuration has given none.
    static constexpr const char* kDefaultIds = "muster-immersive-default";

    GoogleHelper() { TypeAdCanvas = Google; }
    static GoogleHelper* Instance() { return Registration::get(); }

    std::vector<GooglePlacementId> listIds;
    billboard::OpenAdHold hold;

    // The placement id groups: groups joined by "#", the ids of a group by ";", empty ones kept.
    void initListIds(const std::string& text);
    void onclickGoogle();

    void onStart() override;
    BaseAdCanvasObject* genAd(AdCanvasSize, engine::Vec3, bool, engine::Vec3, engine::GameObject*, int,
                              bool) override {
        return nullptr;
    }
    // Its billboards are not updated.
    void onUpdate() override {}
    void onApplicationPause(bool paused) override { hold.onPause(*this, paused); }
    std::string networkName() const override { return "google"; }

    void awake() override;
    void onDestroy() override;

  private:
    using Registration = engine::RegisteredInstance<GoogleHelper, engine::SecondInstance::DestroyComponent>;
};

}  // namespace muster
