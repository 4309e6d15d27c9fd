#pragma once
// The Odeeo audio network: an audio icon ad over the calling screen's rectangle. The first request
// creates the icon and waits; the ad plays when the service reports one available while a request
// waits, or at once on a request after an availability that nobody waited for. Its starts and
// closes restart the manager's pacing interval. A consent string that arrives before the service
// is initialised is kept and handed over on its success.

#include <functional>
#include <string>

#include "ads/ingame/audio/BaseAdAudio.h"

namespace muster {

class OdeeoAd : public BaseAdAudio {
  public:
    // What the icon ad is doing.
    enum State { Idle = 0, Waiting = 1, Asked = 2 };

    bool isInit = false;
    bool isCreateAd = false;
    int stateShowAd = Idle;
    bool isAdOk = false;
    std::string memiABTCv2String;

    void onAwake() override;
    void onStart() override;
    void onShowCmpNative() override {}
    void onCMPOK(const std::string& iABTCv2String) override;
    void onUpdate() override {}
    BaseAdAudio* show(int xOffset, int yOffset, int size) override;
    BaseAdAudio* show(engine::Canvas* cv, engine::RectTransform* rectTf) override;
    BaseAdAudio* updatePos(engine::Canvas* cv, engine::RectTransform* rectTf) override;
    void hideAds() override;
    void close() override;

    void onApplicationPause(bool paused) override;

    void initAd();

  private:
    // Both show forms: the icon placed by `place`, made first (styled, waiting, with its
    // callbacks) when it does not exist yet; and this network's object activated.
    void present(const std::function<void()>& place, const char* createdLine);
    // The icon on the stored rectangle of the stored canvas.
    void linkIcon();
    // The icon exists already: ask for the ad now or wait for one.
    void showCreated();
    void subscribePlacement();
    void onAvailability(bool available);
    static std::string placement();
    // Which creation of the icon the live callbacks belong to: a callback of an icon closed
    // since does nothing.
    int creation_ = 0;
};

}  // namespace muster
