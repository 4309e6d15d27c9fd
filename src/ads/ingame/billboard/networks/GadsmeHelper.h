#pragma once
// The Gadsme billboard network: placements on the surfaces, the service's set-up, camera and
// consent, its content events, and the app's own tap detection, which opens the advertiser's
// link and holds app-open ads back meanwhile (released 3.5 s later, or 0.35 s after the app
// returns from the link).

#include <memory>
#include <string>

#include "ads/ingame/billboard/PooledAdCanvas.h"
#include "ads/ingame/billboard/networks/GadsmeTap.h"
#include "ads/ingame/billboard/networks/OpenAdHold.h"
#include "platform/ingame_ads/GadsmeService.h"

namespace muster {

struct GadsmeInfo : BaseAdInfo {
    engine::GadsmePlacement* placement = nullptr;
};

class GadsmeObject : public BaseAdCanvasObject {
  public:
    void onContentLoadedEvent(engine::GadsmePlacement& placement);
    void onContentFailedEvent(engine::GadsmePlacement& placement);

  protected:
    void attachSurfaceEvents() override;
    void prepareSurfaces(const std::shared_ptr<engine::Texture2D>& ttdf) override;
    void afterShow() override;
};

using GadsmeObjectWithType = BillboardBucket<GadsmeObject>;

class GadsmeHelper : public PooledAdCanvas<GadsmeObject> {
  public:
    static constexpr int kHoldBit = 0x01;

    GadsmeHelper() { TypeAdCanvas = GadsMe; }
    // The tap's hold on app-open ads (its `clicking` is the network's Gadsme_clicking).
    billboard::OpenAdHold hold;
    billboard::GadsmePress press;

    void onStart() override;
    void onChangeCamera(engine::Camera* newCamera) override;
    void onCMPOK(const std::string& iABTCv2String) override;
    void onUpdate() override;
    void onclickGadsme();
    void onApplicationPause(bool paused) override;
    std::string networkName() const override { return "gadsme"; }

  private:
    billboard::PressHit hitAt(engine::Vec2 point);
};

}  // namespace muster
