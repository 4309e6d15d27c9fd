/*
 * Places billboard ads in the game world by taking turns among registered networks. awake
 * registers one network per type and builds the default creatives, start reads the rotation and
 * video lists, and genAd then walks the rotation until a network returns an object. The static
 * operations find the current manager and do nothing without one. Taps, camera changes, consent
 * and frame updates are fanned out to the registered networks, while getTTDefault serves the
 * stored creatives in a rotation of its own.
 */
#include "ads/ingame/AdCanvasHelper.h"

#include <algorithm>

#include "ads/core/AdKeys.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/GameAdsHelperBridge.h"
#include "ads/ingame/billboard/BaseAdCanvas.h"
#include "ads/ingame/billboard/BaseAdCanvasObject.h"
#include "ads/ingame/billboard/BillboardLists.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/SdkUtil.h"
#include "foundation/web/ImageLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Texture2D.h"
#include "platform/scene/GameObject.h"

namespace muster {

namespace {
constexpr const char* kDefaultTextureName = "adcanvasttdefault";
constexpr int kMainPictureWidth = 60;
constexpr int kMainPictureHeight = 50;

bool enabledSetting() {
    return PlayerPrefsBase::Instance().get(ad_keys::kBillboardEnable) == 1;
}

bool offersVideo(int type) {
    return type == GadsMe || type == AdVerty || type == Google;
}
}  // namespace

// ---- the game's operations ----

BaseAdCanvasObject* AdCanvasHelper::GenAd(AdCanvasSize type, engine::Vec3 pos, bool isDisableObj,
                                          engine::Vec3 forward, engine::GameObject* target, int stateLookat,
                                          bool isFloowY, int typeExcluse) {
    AdCanvasHelper* manager = Instance();
    return manager
               ? manager->genAd(type, pos, isDisableObj, forward, target, stateLookat, isFloowY, typeExcluse)
               : nullptr;
}

// The object leads back to its network through the type of its adCanvasHelper; without that link,
// or with a type that is not registered, nothing is freed.
void AdCanvasHelper::FreeAd(BaseAdCanvasObject* adrm) {
    AdCanvasHelper* manager = Instance();
    if (!manager || !adrm || !adrm->adCanvasHelper) return;
    if (BaseAdCanvas* owner = manager->network(adrm->adCanvasHelper->TypeAdCanvas)) owner->freeAd(adrm);
}

void AdCanvasHelper::FreeAll() {
    AdCanvasHelper* manager = Instance();
    if (!manager) return;
    for (auto& [type, net] : manager->listAdUse) net->freeAll();
}

// The stored click mask overrules the caller: at 0 or below taps go off and the ray length keeps
// its old value. A caller's own switch-off still stores the ray length, but the ignored name
// changes only when taps go on.
void AdCanvasHelper::InitClick(bool enabled, float rayLength, const std::string& ignoreName) {
    AdCanvasHelper* manager = Instance();
    if (!manager) return;
    auto tellNetworks = [manager](bool on) {
        for (auto& [type, net] : manager->listAdUse) net->initClick(on);
    };
    if (PlayerPrefsBase::Instance().get(ad_keys::kBillboardClickMask) <= 0) {
        manager->isEnableClick = false;
        tellNetworks(false);
        return;
    }
    // Refreshes the ads core's timed removal; the answer does not switch taps.
    (void)AdsHelper::isRemoveAds(0);
    if (!enabled) {
        manager->isEnableClick = false;
        manager->lenghtRayClick = rayLength;
        tellNetworks(false);
        return;
    }
    manager->nameUiObIgnore = ignoreName;
    manager->isEnableClick = true;
    manager->lenghtRayClick = rayLength;
    tellNetworks(true);
}

void AdCanvasHelper::OnChangeCamera(engine::Camera* newCamera) {
    AdCanvasHelper* manager = Instance();
    if (!manager) return;
    // Held as a handle, so a camera destroyed with its scene does not leave a dangling pointer
    // here.
    manager->mainCam = engine::Handle<engine::Camera>(newCamera);
    for (auto& [type, net] : manager->listAdUse) net->onChangeCamera(newCamera);
}

// ---- life ----

void AdCanvasHelper::awake() {
    if (!Registration::claim(*this)) return;
    listAdUse.clear();
    for (BaseAdCanvas* net : listAdRes) {
        if (!net) continue;
        // Networks are looked up by type, so a second one of the same type could not be reached;
        // it is left out and gets none of the calls made through listAdUse.
        if (network(net->TypeAdCanvas)) {
            engine::Log::error("mysdk: adcanvas network " + std::to_string(net->TypeAdCanvas) +
                               " is registered twice; the first is kept");
            continue;
        }
        listAdUse.emplace_back(net->TypeAdCanvas, net);
    }
    // Runs before the networks' onAwake, so getTTDefault can already serve them there.
    configDefault();
    if (textureDefault) textureDefault->name = kDefaultTextureName;
    for (auto& [type, net] : listAdUse) net->onAwake();
    engine::Handle<AdCanvasHelper> self(this);
    consentListener_ = GameAdsHelperBridge::CBRequestGDPR().subscribe([self](int state, std::string des) {
        if (AdCanvasHelper* manager = self.get()) manager->onShowCmp(state, des);
    });
    engine::Engine::current().dontDestroyOnLoad(gameObject());
}

// Both lists are ready before a network's onStart runs, and started_ is set last, so update
// reaches no network before that. A copy that is not the registered instance returns early and its
// update stays idle.
void AdCanvasHelper::start() {
    if (Instance() != this) return;
    initListAdcanvas(PlayerPrefsBase::Instance().get(ad_keys::kBillboardNetworks));
    isDeviceStrong = SdkUtil::isDevicesStrong();
    initListVideo(PlayerPrefsBase::Instance().get(ad_keys::kBillboardVideoNetworks));
    for (auto& [type, net] : listAdUse) net->onStart();
    started_ = true;
}

void AdCanvasHelper::update() {
    if (!started_) return;
    for (auto& [type, net] : listAdUse) net->onUpdate();
}

void AdCanvasHelper::onDestroy() {
    if (consentListener_) GameAdsHelperBridge::CBRequestGDPR().unsubscribe(consentListener_);
    consentListener_ = 0;
    Registration::release(*this);
}

BaseAdCanvas* AdCanvasHelper::network(int type) const {
    for (const auto& [registered, net] : listAdUse)
        if (registered == type) return net;
    return nullptr;
}

int AdCanvasHelper::placedCount() const {
    int n = 0;
    for (const auto& [type, net] : listAdUse) n += net->placedCount();
    return n;
}

// ---- lists ----

void AdCanvasHelper::initListAdcanvas(const std::string& text) {
    ListTypeAdUse.clear();
    // Returning with the list just cleared is what switches billboards off: genAd places nothing
    // while the rotation is empty.
    if (!enabledSetting()) return;
    std::vector<int> registered, sceneOrder;
    for (const auto& [type, net] : listAdUse) registered.push_back(type);
    for (BaseAdCanvas* net : listAdRes)
        if (net) sceneOrder.push_back(net->TypeAdCanvas);
    ListTypeAdUse = billboard::parseRotation(text, registered, sceneOrder);
}

void AdCanvasHelper::initListVideo(const std::string& text) {
    listVideo = billboard::parseIntList(text);
}

// ---- placing ----

BaseAdCanvasObject* AdCanvasHelper::genAd(AdCanvasSize type, engine::Vec3 pos, bool isDisableObj,
                                          engine::Vec3 forward, engine::GameObject* target, int stateLookat,
                                          bool isFloowY, int typeExcluse) {
    if (ListTypeAdUse.empty() || !enabledSetting()) return nullptr;
    // The lists can be replaced by shorter ones between calls, so both cursors are brought back
    // into range before they are used as indexes.
    if (idxListUse < 0 || idxListUse >= int(ListTypeAdUse.size())) idxListUse = 0;
    if (idxVideo < 0 || idxVideo >= int(listVideo.size())) idxVideo = 0;
    BaseAdCanvasObject* placed = nullptr;
    // One call takes at most as many turns as there are registered networks. Excluded and
    // unregistered types use up a turn too, and the cursor stays where the call stopped, so the
    // next call goes on from there.
    for (size_t tries = 0; tries < listAdUse.size() && !placed; ++tries) {
        const int turn = ListTypeAdUse[size_t(idxListUse)];
        idxListUse = idxListUse + 1 >= int(ListTypeAdUse.size()) ? 0 : idxListUse + 1;
        // Only the excluded network's turn is skipped.
        if (turn == typeExcluse) continue;
        BaseAdCanvas* net = network(turn);
        if (!net) continue;
        AdCanvasSize asked = type;
        // On a strong device, a 6x5 request to a network that offers video takes the next slot of
        // listVideo. With {0, 1} the first such request stays 6x5 and the second asks for the 4x3
        // video. The slot is spent even if the network then places nothing.
        if (type == AdCanvasSize::Size6x5 && offersVideo(net->TypeAdCanvas) && isDeviceStrong &&
            !listVideo.empty()) {
            const int slot = listVideo[size_t(idxVideo)];
            idxVideo = idxVideo + 1 >= int(listVideo.size()) ? 0 : idxVideo + 1;
            if (slot == 1) asked = AdCanvasSize::Size4x3Video;
        }
        placed = net->genAd(asked, pos, isDisableObj, forward, target, stateLookat, isFloowY);
    }
    return placed;
}

// ---- consent ----

void AdCanvasHelper::onShowCmp(int state, const std::string& des) {
    // State 0 asks the networks for their own consent form. State 1 needs a string of at least
    // kLeastConsent characters, which is stored before the networks hear of it; anything else is
    // ignored.
    if (state == 0) {
        for (auto& [type, net] : listAdUse) net->onShowCmpNative();
    } else if (state == 1 && des.size() >= kLeastConsent) {
        PlayerPrefsBase::Instance().set(ad_keys::kInGameConsent, des);
        for (auto& [type, net] : listAdUse) net->onCMPOK(des);
    }
}

// ---- default creatives ----

void AdCanvasHelper::configDefault() {
    dicDefault.clear();
    std::string text = PlayerPrefsBase::Instance().get(ad_keys::kBillboardDefaults);
    if (!text.empty()) {
        TTWithTypeAdcanvas entry;
        for (auto& parsed : billboard::parseDefaults(text)) {
            auto creative = std::make_shared<TTAdCanvas>();
            creative->urlImgs = std::move(parsed.urlImgs);
            creative->urlStore = std::move(parsed.urlStore);
            entry.list.push_back(std::move(creative));
        }
        // The stored cursor may come from a longer list of an earlier configuration, so it is
        // fitted to the number of creatives just parsed.
        entry.idx = billboard::cursorInRange(PlayerPrefsBase::Instance().get(ad_keys::kBillboardDefaultIdx),
                                             int(entry.list.size()));
        dicDefault[AdCanvasSize::Size6x5] = std::move(entry);
    }
    cf_adcanvas_alshow =
        dicDefault.empty() ? 0 : PlayerPrefsBase::Instance().get(ad_keys::kBillboardDefaultShown);
}

// Returns the creative at once, or null when the size has none. The callback is separate: it runs
// before the return if the picture is already there, after the download if not, and not at all
// when there is no image address or the download gives no picture.
std::shared_ptr<TTAdCanvas> AdCanvasHelper::getTTDefault(AdCanvasSize type, DefaultDelivered cb) {
    auto found = dicDefault.find(type);
    if (found == dicDefault.end() || found->second.list.empty()) return nullptr;
    TTWithTypeAdcanvas& entry = found->second;
    if (entry.idx < 0 || entry.idx >= int(entry.list.size())) entry.idx = 0;
    std::shared_ptr<TTAdCanvas> creative = entry.list[size_t(entry.idx)];
    if (!creative->textures.empty() && creative->textures.front()) {
        if (cb) cb(creative, creative->textures.front());
    } else if (!creative->urlImgs.empty() && !creative->urlImgs.front().empty()) {
        // The download does not keep the creative alive. If configDefault has rebuilt the defaults
        // and nobody else holds it, the late picture is dropped.
        std::weak_ptr<TTAdCanvas> weak = creative;
        ImageLoader::loadImageTexture(creative->urlImgs.front(), kMainPictureWidth, kMainPictureHeight,
                                      [weak, cb](std::shared_ptr<engine::Texture2D> picture) {
                                          auto live = weak.lock();
                                          if (!live || !picture) return;
                                          picture->name = kDefaultTextureName;
                                          // Two calls can start two downloads for one creative;
                                          // the later picture then takes the first place instead
                                          // of adding a second entry.
                                          if (live->textures.empty())
                                              live->textures.push_back(picture);
                                          else
                                              live->textures.front() = picture;
                                          if (cb) cb(live, picture);
                                      });
    }
    // The turn passes on whether or not a picture was available. With three creatives and the
    // cursor at 2, the third is returned and 0 is stored, so the next run begins with the first.
    entry.idx = entry.idx + 1 >= int(entry.list.size()) ? 0 : entry.idx + 1;
    if (type == AdCanvasSize::Size6x5)
        PlayerPrefsBase::Instance().set(ad_keys::kBillboardDefaultIdx, entry.idx);
    return creative;
}

}  // namespace muster
