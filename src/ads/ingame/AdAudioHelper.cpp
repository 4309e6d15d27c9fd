/*
 * Paces and places audio ads over a set of networks. At start the stored settings become a
 * rotation of network types; a show request then has to pass the time interval, the interstitial
 * count and the switch before getAd picks a network and its show is called. Networks report starts
 * and closes back, which restarts the interval. Life-cycle calls and consent answers are passed on
 * to the living networks, and only the registered instance does this work.
 */
#include "ads/ingame/AdAudioHelper.h"

#include "ads/core/AdKeys.h"
#include "ads/core/GameAdsHelperBridge.h"
#include "ads/ingame/audio/AudioRules.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/SdkUtil.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace muster {

namespace {
namespace ak = ad_keys;

// A consent string shorter than this is no answer of the form.
constexpr size_t kShortestConsent = 6;

const char* trueFalse(bool value) {
    return value ? "True" : "False";
}
}  // namespace

// Builds a fresh list on each call, so a network that changes listAdRes during a callback does not
// disturb the caller's loop.
std::vector<BaseAdAudio*> AdAudioHelper::networks() const {
    std::vector<BaseAdAudio*> out;
    for (const auto& network : listAdRes)
        if (BaseAdAudio* live = network.get()) out.push_back(live);
    return out;
}

void AdAudioHelper::awake() {
    if (!Registration::claim(*this)) return;
    for (BaseAdAudio* network : networks()) {
        // The scene's types are distinct; a second network of one type is left out, the first kept.
        if (!listAdUse.emplace(network->typeAdAudio, engine::Handle<BaseAdAudio>(network)).second)
            engine::Log::warning("mysdk: adau AdAudioHelper a second network of type " +
                                 std::to_string(network->typeAdAudio) + " is left out");
    }
    for (BaseAdAudio* network : networks()) network->onAwake();
    // The subscription holds a handle, not a bare pointer, so a consent event that comes after
    // this manager is destroyed does nothing.
    GameAdsHelperBridge::CBRequestGDPR().subscribe(
        [self = engine::Handle<AdAudioHelper>(this)](int state, const std::string& des) {
            if (AdAudioHelper* live = self.get()) live->onShowCmp(state, des);
        });
    // The manager serves every game screen, so it outlives the scene that made it.
    engine::Engine::current().dontDestroyOnLoad(gameObject());
}

// The rotation and the Audiomob cap are set before the networks' onStart, so a network can already
// rely on them there. A copy whose claim failed stops at the first line.
void AdAudioHelper::start() {
    if (Instance() != this) return;
    const PlayerPrefsBase& prefs = PlayerPrefsBase::Instance();
    const std::string list = prefs.get(ak::kAudioNetworks);
    CfCountShowAudioMob = prefs.get(ak::kAudioMobShows);
    initListAdAu(list);
    for (BaseAdAudio* network : networks()) network->onStart();
}

void AdAudioHelper::update() {
    if (Instance() != this) return;
    for (BaseAdAudio* network : networks()) network->onUpdate();
}

void AdAudioHelper::onDestroy() {
    Registration::release(*this);
}

// The interval is checked first, then the gate, and getAd last, because getAd moves the rotation
// cursor: a refused request must not cost a network its turn. showOn runs before this returns, so
// the pointers captured by the callers need not outlive the call.
void AdAudioHelper::request(IntKey need, const std::function<void(BaseAdAudio&)>& showOn) {
    const PlayerPrefsBase& prefs = PlayerPrefsBase::Instance();
    const int count = prefs.get(ak::kFullShownCount);
    const int needed = prefs.get(need);
    engine::Log::info("mysdk: adau AdAudioHelper show cofuu=" + std::to_string(count) +
                      ", cf=" + std::to_string(needed));
    AdAudioHelper* self = Instance();
    if (!self) return;
    if (self->isOverTimeShow()) {
        if (audioGateOpen(count, needed, prefs.get(ak::kAudioEnable)))
            if (BaseAdAudio* network = self->getAd()) showOn(*network);
        return;
    }
    engine::Log::info(std::string("mysdk: adau AdAudioHelper show cf time=") +
                      trueFalse(self->isOverTimeShow()));
}

void AdAudioHelper::show(engine::Canvas* cv, engine::RectTransform* rectTf) {
    request(ak::kAudioAfterFull, [cv, rectTf](BaseAdAudio& network) { network.show(cv, rectTf); });
}

void AdAudioHelper::show(int xOffset, int yOffset, int size) {
    request(ak::kAudioAfterFullOffset,
            [xOffset, yOffset, size](BaseAdAudio& network) { network.show(xOffset, yOffset, size); });
}

void AdAudioHelper::hide() {
    if (AdAudioHelper* self = Instance())
        for (BaseAdAudio* network : self->networks()) network->hideAds();
}

void AdAudioHelper::close() {
    if (AdAudioHelper* self = Instance())
        for (BaseAdAudio* network : self->networks()) network->close();
}

void AdAudioHelper::initListAdAu(const std::string& datalist) {
    engine::Log::info("mysdk: adau AdAudioHelper initListAdAu=" + datalist);
    ListTypeAdUse.clear();
    // With the switch off the rotation stays empty, and so offers getAd no network.
    if (PlayerPrefsBase::Instance().get(ak::kAudioEnable) != 1) return;
    // The fallback: each registered network once, in scene order, under the type it was
    // registered with (a network may have changed its own number since).
    std::vector<int> sceneTypes;
    for (BaseAdAudio* network : networks())
        for (const auto& [type, registered] : listAdUse)
            if (registered.get() == network) sceneTypes.push_back(type);
    ListTypeAdUse = audioRotation(
        datalist, [this](int type) { return listAdUse.contains(type); }, sceneTypes);
    // A cursor still inside the new list keeps its place; at 2 with a new list of two types it
    // goes back to 0.
    if (idxShow >= int(ListTypeAdUse.size())) idxShow = 0;
}

void AdAudioHelper::onShowAd(BaseAdAudio*) {
    tShowAd = SdkUtil::CurrentTimeMilis();
}

// Stamped at the close as well as the start, so the interval runs from the end of an ad and its
// playing time does not shorten the pause.
void AdAudioHelper::onCloseAd(BaseAdAudio*) {
    tShowAd = SdkUtil::CurrentTimeMilis();
}

bool AdAudioHelper::isOverTimeShow() const {
    return audioIntervalPassed(SdkUtil::CurrentTimeMilis(), tShowAd,
                               PlayerPrefsBase::Instance().get(ak::kAudioInterval));
}

// The test passed to chooseAudio turns down a type that is unregistered, whose network is gone, or
// whose network is not ready to show. The cursor is stored even when no type is chosen, which a
// negative type signals.
BaseAdAudio* AdAudioHelper::getAd() {
    const AudioChoice choice = chooseAudio(ListTypeAdUse, idxShow, [this](int type) {
        auto it = listAdUse.find(type);
        BaseAdAudio* network = it == listAdUse.end() ? nullptr : it->second.get();
        return network && network->isShow();
    });
    idxShow = choice.cursor;
    if (choice.type < 0) return nullptr;
    return listAdUse[choice.type].get();
}

// A string of 5 characters with state 1 is ignored, as are states other than 0 and 1; neither
// reaches the networks nor replaces the stored consent.
void AdAudioHelper::onShowCmp(int state, const std::string& des) {
    if (state == 1 && des.size() >= kShortestConsent)
        onCMPOK(des);
    else if (state == 0)
        onShowCmpNative();
}

void AdAudioHelper::onCMPOK(const std::string& iABTCv2String) {
    PlayerPrefsBase::Instance().set(ak::kInGameConsent, iABTCv2String);
    for (BaseAdAudio* network : networks()) network->onCMPOK(iABTCv2String);
}

void AdAudioHelper::onShowCmpNative() {
    for (BaseAdAudio* network : networks()) network->onShowCmpNative();
}

}  // namespace muster
