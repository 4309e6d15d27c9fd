#pragma once
// The Audiomob audio network: a skippable rectangle audio ad, laid out like the calling screen's
// rectangle. A request copies that rectangle's layout onto the ad's own rectangle
// (`mediumRectangleBanner`) and the calling canvas's scaler settings onto the ad's canvas
// (`cvCurrAd`), then asks the service to play unless a play is pending. At most the manager's
// `CfCountShowAudioMob` plays start in one app run. The service is reached through its scene
// object, which may be absent: then nothing is subscribed or requested.

#include <string>

#include "ads/ingame/audio/BaseAdAudio.h"
#include "platform/ingame_ads/AudiomobSdk.h"

namespace engine {
class GameObject;
}

namespace muster {

class AudiomobAd : public BaseAdAudio {
  public:
    // Plays started in this app run.
    static int CountShow;

    bool adRequested = false;
    engine::Handle<engine::Canvas> cvCurrAd;
    engine::Handle<engine::RectTransform> mediumRectangleBanner;
    engine::Handle<engine::GameObject> eventSys;

    void onAwake() override;
    void onStart() override;
    void onShowCmpNative() override {}
    void onCMPOK(const std::string&) override {}
    void onUpdate() override {}
    BaseAdAudio* show(int xOffset, int yOffset, int size) override;
    BaseAdAudio* show(engine::Canvas* cv, engine::RectTransform* rectTf) override;
    BaseAdAudio* updatePos(engine::Canvas* cv, engine::RectTransform* rectTf) override;
    void hideAds() override;
    void close() override {}
    bool isShow() override;

    void onDestroy() override;

  private:
    void copyLayout(const engine::RectTransform& from);
    void copyScaler(const engine::Canvas& from);
    void requestPlay();
    void onStatus(engine::AudiomobStatus status);
    void onFailed(engine::AudiomobFailure reason);
    int callbacks_ = 0;  // the service's id of this network's handlers; 0: none
};

}  // namespace muster
