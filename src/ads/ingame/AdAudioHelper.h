#pragma once
// The short audio ads of the game screens: one manager in the services scene (static `Instance`,
// empty when the scene holds none). It owns the audio networks the scene hands it (`listAdRes`),
// keeps a rotation list over them, and decides, each time the running or battle screen opens its
// audio slot, whether an audio ad may start now (the interstitial gate, the switch, the least time
// between two audio ads, in UTC milliseconds) and on which network. Remote configuration supplies
// the rotation list and the Audiomob cap; the ads layer's consent event reaches the networks
// through it. Requests return nothing: an ad starts on one network or nothing happens.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ads/ingame/audio/BaseAdAudio.h"
#include "foundation/PrefKey.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace muster {

class AdAudioHelper : public engine::Component {
  public:
    static AdAudioHelper* Instance() { return Registration::get(); }

    // A gated request for an audio ad on the rectangle of the canvas.
    static void show(engine::Canvas* cv, engine::RectTransform* rectTf);
    // The same request at a screen offset (its gate needs more interstitials by default).
    static void show(int xOffset, int yOffset, int size);
    // Every network's `hideAds`, and `close`, in scene order; nothing without a manager.
    static void hide();
    static void close();

    // The networks, in scene order, and by their type.
    std::vector<engine::Handle<BaseAdAudio>> listAdRes;
    std::map<int, engine::Handle<BaseAdAudio>> listAdUse;
    // The rotation: types of `listAdUse`, repeats giving a network more turns.
    std::vector<int> ListTypeAdUse;
    int idxShow = 0;
    int64_t tShowAd = 0;  // UTC ms of the last start or close a network reported
    // Audiomob plays allowed in one app run.
    int CfCountShowAudioMob = 3;

    void initListAdAu(const std::string& datalist);
    void onShowAd(BaseAdAudio* ad);
    void onCloseAd(BaseAdAudio* ad);
    bool isOverTimeShow() const;
    BaseAdAudio* getAd();
    void onShowCmp(int state, const std::string& des);
    void onCMPOK(const std::string& iABTCv2String);
    void onShowCmpNative();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    using Registration = engine::RegisteredInstance<AdAudioHelper, engine::SecondInstance::DestroyObject>;
    // The request of both forms: the log line, the pacing, the gate (this many interstitials
    // needed), the choice and the chosen network's show.
    static void request(IntKey need, const std::function<void(BaseAdAudio&)>& showOn);
    // The networks still alive, in scene order.
    std::vector<BaseAdAudio*> networks() const;
};

}  // namespace muster
