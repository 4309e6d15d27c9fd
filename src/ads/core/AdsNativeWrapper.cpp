/*
 * Keeps a native-ad box filled, switching between an ad and a promoted game's card. While no ad
 * has been loaded, a request first sees to a card and then asks AdsHelper; the answer reaches
 * onAnswer, which either gives the box to the ad or picks a card again. isLoaed, isShowRoZaro and
 * statusAllowPushMoromo carry this state between the steps, and both refresh rules measure from
 * tLoadAd. Delayed steps hold a handle to the holder and look it up again when they run. Enabling
 * joins a click layer and disabling leaves it, and both recompute which views take taps.
 */
#include "ads/core/AdsNativeWrapper.h"

#include <algorithm>

#include "ads/admob/AdsNativeAdmob.h"
#include "ads/admob/native/AdmobNativeAds.h"
#include "ads/core/AdsBase.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/AdsNativeObject.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/core/contract/AdCfPlacement.h"
#include "app/SDKManager.h"
#include "app/promo/PromoGameOb.h"
#include "foundation/PerEngine.h"
#include "foundation/SdkUtil.h"
#include "foundation/web/ImageLoader.h"
#include "platform/admob/NativeAds.h"
#include "platform/graphics/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {

constexpr float kRetryWithoutOrchestrator = 0.2f;
// AdsProcessCB turns this into 1 ms. As that is not zero, an entry added while a pass is running
// waits for a later pass; with 0 it would still run in the same one.
constexpr float kDirectPushDelay = 0.001f;
constexpr float kCheckEvery = 1.0f;
// After a refresh the next check comes this much later than the usual second.
constexpr float kAfterRefresh = -1.0f;
constexpr int64_t kMillis = 1000;

int64_t now() {
    return SdkUtil::CurrentTimeMilis();
}

}  // namespace

NativeClickLayers& AdsNativeWrapper::layers() {
    return perEngine<NativeClickLayers>();
}

void AdsNativeWrapper::awake() {
    // A view set by the scene wins; otherwise the first direct child that has the component is
    // taken, and deeper descendants are not searched.
    if (!adNativeObject)
        for (const auto& child : gameObject().children())
            if (auto* view = child->getComponent<AdsNativeObject>()) {
                adNativeObject = engine::Handle<AdsNativeObject>(view);
                break;
            }
    if (AdsNativeObject* view = adNativeObject.get()) view->initAd();
}

void AdsNativeWrapper::onEnable() {
    isDestroyed = false;
    checkAddLayer();
    // Raises intervals that are too short: a timeRefresh of 5 becomes 20, while the default 45
    // stays.
    timeRefresh = std::max(timeRefresh, kMinRefresh);
    timeRefreshWhenEnable = std::max(timeRefreshWhenEnable, kMinRefreshWhenEnable);
    // On the first enable isStart is still false, so nothing is requested here and start() makes
    // the first request. Later enables ask at once when no ad is loaded, or when the loaded one is
    // old enough: with the default 60, at 60,000 ms but not at 59,999.
    if (isStart) {
        if (isLoaed) {
            if (now() - tLoadAd >= int64_t(timeRefreshWhenEnable) * kMillis) {
                tLoadAd = now();
                getAd();
            }
        } else {
            getAd();
        }
    }
    showAds();
}

void AdsNativeWrapper::start() {
    tCount4CheckRefresh = 0;
    isLoading = false;
    isLoaed = false;
    isDestroyed = false;
    AdsHelper* ads = AdsHelper::Instance();
    adManager = ads ? ads->adsAdmobMy : engine::Handle<AdsBase>();
    if (ads) {
        firstRequest();
        return;
    }
    // The step captures a handle and not `this`, because the holder may be gone when the delay
    // ends; the lookup then gives null and the step does nothing. There is one retry, and
    // firstRequest goes ahead even if AdsHelper is still absent.
    auto me = self();
    AdsProcessCB::Instance().Enqueue(
        [me] {
            if (AdsNativeWrapper* holder = me.get()) holder->firstRequest();
        },
        kRetryWithoutOrchestrator);
}

void AdsNativeWrapper::firstRequest() {
    // Set before the optional delay, so a holder that is disabled and enabled again during the
    // delay asks from onEnable without waiting for it.
    isStart = true;
    if (timeDelayShow <= 0) return getAd();
    auto me = self();
    AdsProcessCB::Instance().Enqueue(
        [me] {
            if (AdsNativeWrapper* holder = me.get()) holder->getAd();
        },
        float(timeDelayShow));
}

void AdsNativeWrapper::update() {
    // With neither an ad nor a card there is nothing to refresh, so a first request still under
    // way is not repeated from here.
    if (!isLoaed && !isShowRoZaro) return;
    tCount4CheckRefresh += engine::Time::deltaTime();
    if (tCount4CheckRefresh < kCheckEvery) return;
    tCount4CheckRefresh = 0;
    if (now() - tLoadAd < int64_t(timeRefresh) * kMillis) return;
    tCount4CheckRefresh = kAfterRefresh;
    // Restarted before the answer is known, so a request that fails waits a whole interval and is
    // not repeated at the next check.
    tLoadAd = now();
    // A loaded ad is refreshed by another ad request; a box that shows a card only has its game
    // picked again.
    if (isLoaed)
        getAd();
    else
        getPromo();
}

void AdsNativeWrapper::onDisable() {
    checkRemoveLayer(false);
}

void AdsNativeWrapper::onDestroy() {
    // Set first, as picture downloads still under way test this flag and drop their result.
    isDestroyed = true;
    if (AdsHelper* ads = AdsHelper::Instance()) ads->freeNative(adNativeObject.get());
    checkRemoveLayer(true);
    ttTmpContent.reset();
}

// The box counts as switched on when there is no AdsHelper or no rule for the placement; it takes
// a rule with flagShow 0 to switch it off.
bool AdsNativeWrapper::ruleSwitchesOff() const {
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads) return false;
    AdCfPlacement* rule = ads->getCfAdsPlacement(placementName(), defaultShow);
    return rule && rule->flagShow == 0;
}

void AdsNativeWrapper::hideView() {
    if (AdsNativeObject* view = adNativeObject.get()) view->gameObject().setActive(false);
}

void AdsNativeWrapper::getAd() {
    if (ruleSwitchesOff()) return hideView();
    // A box without an ad gets a card to show while the request runs. A game picked earlier is
    // used again, and a card already on show is left alone.
    if (!isLoaed) {
        if (!roZaroPromo)
            getPromo();
        else if (!isShowRoZaro)
            loadAndShowPromo();
        // Must follow the card calls above, because loadAndShowPromo sets the status to 0. The
        // value 1 marks an ad request under way, which onAnswer turns into -1 once the ad is
        // there.
        statusAllowPushMoromo = 1;
    }
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads) return;
    auto me = self();
    ads->showNative(
        placementName(), adNativeObject.get(), isLoaed, stillShowWhenRmAd,
        [me](AD_State state) {
            if (AdsNativeWrapper* holder = me.get()) holder->onAnswer(state);
        },
        defaultShow);
}

void AdsNativeWrapper::onAnswer(AD_State state) {
    if (state == AD_State::AD_LOAD_OK) {
        // From here pushPromoGame refuses cards, so a picture that finishes downloading after the
        // ad arrived does not cover it.
        if (statusAllowPushMoromo == 1) statusAllowPushMoromo = -1;
        isShowRoZaro = false;
        isLoaed = true;
        tLoadAd = now();
        if (AdsNativeObject* view = adNativeObject.get()) view->switchAdType(AdsNativeObject::kTypeAd);
    } else if (state == AD_State::AD_LOAD_FAIL) {
        // A failed refresh leaves the ad already loaded in place; a card is fetched only when
        // there has been none.
        if (!isLoaed) getPromo();
    }
}

void AdsNativeWrapper::getPromo() {
    if (ruleSwitchesOff()) return hideView();
    roZaroPromo = FIRhelper::getGame4Native(AdOrientation);
    loadAndShowPromo();
}

void AdsNativeWrapper::loadAndShowPromo() {
    if (!stillShowWhenRmAd && AdsHelper::isRemoveAds(0)) {
        // Switches off the holder's whole object, not just the view as hideView does.
        gameObject().setActive(false);
        return;
    }
    if (!roZaroPromo) return;
    // Lifts the block a loaded ad may have left at -1; otherwise pushPromoGame would drop this
    // card.
    statusAllowPushMoromo = 0;
    const bool wide = AdOrientation == MyAdNativeOrient::Horizontal;
    const std::string url = wide ? roZaroPromo->imgH : roZaroPromo->imgV;
    std::shared_ptr<PromoGameOb> game = roZaroPromo;
    auto me = self();
    ImageLoader::loadImageTexture(url, wide ? kWideW : kUprightW, wide ? kWideH : kUprightH,
                                  [me, game](std::shared_ptr<engine::Texture2D> picture) {
                                      AdsNativeWrapper* holder = me.get();
                                      // Without the main picture no card is pushed, and whatever
                                      // the box shows stays.
                                      if (!holder || holder->isDestroyed || !picture) return;
                                      AdsNativeObject* view = holder->adNativeObject.get();
                                      // With no view or no active icon slot the second download is
                                      // skipped and the card goes out with a null icon.
                                      if (!view || !view->isActiveIcon())
                                          return holder->pushPromoGame(game, nullptr, std::move(picture));
                                      // This download's own picture waits for its icon; a later download's
                                      // supersedes it.
                                      holder->ttTmpContent = picture;
                                      ImageLoader::loadImageTexture(
                                          game->getImg(0), kIconSize, kIconSize,
                                          [me, game, picture](std::shared_ptr<engine::Texture2D> icon) {
                                              AdsNativeWrapper* holder = me.get();
                                              if (!holder || holder->isDestroyed) return;
                                              // If a second download has stored its picture B
                                              // before the icon for picture A arrives, B stays
                                              // held here and is cleared by its own icon callback.
                                              if (holder->ttTmpContent == picture)
                                                  holder->ttTmpContent.reset();
                                              if (!icon && !picture) return;
                                              holder->pushPromoGame(game, std::move(icon), picture);
                                          });
                                  });
}

void AdsNativeWrapper::pushPromoGame(const std::shared_ptr<PromoGameOb>& game,
                                     std::shared_ptr<engine::Texture2D> icon,
                                     std::shared_ptr<engine::Texture2D> content) {
    if (isDestroyed || statusAllowPushMoromo < 0) return;
    // The refresh interval counts from the moment the card is shown, not from when its pictures
    // were asked for.
    tLoadAd = now();
    isShowRoZaro = true;
    if (AdsNativeObject* view = adNativeObject.get()) {
        view->pushPromoToNative(game, std::move(icon), std::move(content));
        view->switchAdType(AdsNativeObject::kTypePromo);
    }
}

void AdsNativeWrapper::showAds() {
    if (!stillShowWhenRmAd && AdsHelper::isRemoveAds(0)) {
        gameObject().setActive(false);
        return;
    }
    if (ruleSwitchesOff()) return hideView();
    // Until an ad or a card has been shown, enabling the holder keeps the view hidden, so no empty
    // box appears.
    if (AdsNativeObject* view = adNativeObject.get()) view->gameObject().setActive(isLoaed || isShowRoZaro);
}

// ---- click layers ----

void AdsNativeWrapper::checkAddLayer() {
    NativeClickLayers& all = layers();
    std::shared_ptr<LayerNativeOb> layer;
    // Holders with the same positive layerObject share one layer; any other value gives the holder
    // a layer of its own on top. If A has -1 and then B and C have 3, the stack is [A], [B, C],
    // and B and C take taps. Joining an existing keyed layer does not move it up the stack.
    if (layerObject > 0) {
        // Indexing inserts a null entry for a new key, and the reference lets the line below fill
        // it in place.
        auto& keyed = all.dicLayerNative[layerObject];
        if (!keyed) {
            keyed = std::make_shared<LayerNativeOb>();
            all.listLayerNative.push_back(keyed);
        }
        layer = keyed;
    } else {
        layer = std::make_shared<LayerNativeOb>();
        all.listLayerNative.push_back(layer);
    }
    layer->listNativeOb.push_back(self());
    applyLayers();
}

void AdsNativeWrapper::checkRemoveLayer(bool /*isDestroy*/) {
    NativeClickLayers& all = layers();
    auto isMe = [this](const engine::Handle<AdsNativeWrapper>& h) { return h.get() == this; };
    // Takes the layer off the stack and, if it is keyed, out of the map. Both must go together, or
    // a later holder with that key would join a layer that is no longer on the stack and that
    // applyLayers never visits.
    auto dropLayer = [&all](const std::shared_ptr<LayerNativeOb>& layer) {
        std::erase(all.listLayerNative, layer);
        for (auto it = all.dicLayerNative.begin(); it != all.dicLayerNative.end(); ++it)
            if (it->second == layer) {
                all.dicLayerNative.erase(it);
                break;
            }
    };
    if (auto keyed = all.dicLayerNative.find(layerObject);
        layerObject > 0 && keyed != all.dicLayerNative.end()) {
        // A copy of the pointer, not a reference into the map: it keeps the layer alive while
        // dropLayer erases the entries that own it.
        std::shared_ptr<LayerNativeOb> layer = keyed->second;
        std::erase_if(layer->listNativeOb, isMe);
        if (layer->listNativeOb.empty()) dropLayer(layer);
    } else {
        // Searches from the top and leaves the first layer that contains this holder. When none
        // does, as on a second removal, nothing changes.
        for (auto it = all.listLayerNative.rbegin(); it != all.listLayerNative.rend(); ++it) {
            std::shared_ptr<LayerNativeOb> layer = *it;
            auto& holders = layer->listNativeOb;
            if (std::find_if(holders.begin(), holders.end(), isMe) == holders.end()) continue;
            std::erase_if(holders, isMe);
            if (holders.empty()) dropLayer(layer);
            // Leaving the loop here is required, since dropLayer may have erased from the vector
            // and made the iterators invalid.
            break;
        }
    }
    applyLayers();
}

// With three layers, index 2 gets true and 1 and 0 get false. A holder that has left its layer is
// not visited, so its view keeps its last setting. The loop form also handles an empty stack
// without wrapping the unsigned index.
void AdsNativeWrapper::applyLayers() {
    NativeClickLayers& all = layers();
    for (size_t i = all.listLayerNative.size(); i-- > 0;) {
        const bool top = i + 1 == all.listLayerNative.size();
        for (const auto& handle : all.listLayerNative[i]->listNativeOb)
            if (AdsNativeWrapper* holder = handle.get())
                if (AdsNativeObject* view = holder->adNativeObject.get()) view->setEnableClick(top);
    }
}

// ---- direct load through the client library ----

void AdsNativeWrapper::loadAd() {
    // One direct load at a time: the flag stays set through all the ids tried and is cleared by a
    // loaded ad or by the end of the list.
    if (isLoading) return;
    AdsBase* adapter = adManager.get();
    AdPlacementNative* record = adapter ? adapter->getPlNt(placementName()) : nullptr;
    if (!record) return;
    isLoading = true;
    adEcmpLoad.coppyIdSFrom(record->adECPM);
    SDKManager* sdk = SDKManager::Instance();
    loadName = sdk ? sdk->currPlacement : std::string();
    tryLoadIndex(0);
}

// Tries the ids in list order, each failure moving on to the next. With two ids, failures at 0 and
// 1 lead to index 2, which is past the end and finishes the load.
void AdsNativeWrapper::tryLoadIndex(int index) {
    if (index < 0 || size_t(index) >= adEcmpLoad.list.size()) {
        isLoading = false;
        return;
    }
    const std::string adUnitId = adEcmpLoad.list[size_t(index)].adsId;
    // Replaces the loader of the previous id. That happens in a posted step, so a loader is not
    // released here from inside its own failure event.
    directLoader_ = std::make_shared<engine::admob::AdLoader>(adUnitId);
    auto me = self();
    // The library may call from its own thread: each event is posted to the main thread first.
    auto post = [](std::function<void()> step) { AdsProcessCB::EnqueueFromPlugin(std::move(step)); };
    directLoader_->events.onNativeAdLoaded = [me, adUnitId,
                                              post](std::shared_ptr<engine::admob::NativeAd> ad) {
        post([me, adUnitId, ad] {
            if (AdsNativeWrapper* holder = me.get()) holder->onDirectLoaded(adUnitId, ad);
        });
    };
    directLoader_->events.onAdFailedToLoad = [me, index, post](const std::string&) {
        post([me, index] {
            if (AdsNativeWrapper* holder = me.get()) holder->tryLoadIndex(index + 1);
        });
    };
    // Captures no holder, so a click is still passed on after the box is gone.
    directLoader_->events.onAdClicked = [post] {
        post([] {
            if (SDKManager* sdk = SDKManager::Instance()) sdk->onClickAd();
        });
    };
    // Started only after the handlers are in place, so no event can come before them.
    directLoader_->loadAd();
}

void AdsNativeWrapper::onDirectLoaded(const std::string& adUnitId,
                                      std::shared_ptr<engine::admob::NativeAd> ad) {
    auto record = std::make_shared<AdsNativeAdmob>();
    record->adUnitId = adUnitId;
    record->isLoaded = true;
    record->nativeAd = ad;
    isLoading = false;
    tLoadAd = now();
    record->tLoaded = tLoadAd;
    adsourceLoaded = ad->getMediationAdapterClassName();
    auto me = self();
    // The handler captures the id and a handle but not the ad itself; an ad held by its own
    // handler would keep itself alive.
    ad->setOnPaidEvent([me, adUnitId](const engine::admob::NativeAdPaidValue& value) {
        AdsProcessCB::EnqueueFromPlugin([me, adUnitId, value] {
            if (AdsNativeWrapper* holder = me.get()) holder->onDirectPaid(adUnitId, value);
        });
    });
    // The record must be on the view before the push below, as the view makes its own when the
    // filler gave none.
    if (AdsNativeObject* view = adNativeObject.get()) view->adNative = record;
    const std::string placement = placementName();
    // The lambda shares ownership of the ad, which keeps it alive until the push runs.
    AdsProcessCB::Instance().Enqueue(
        [me, placement, ad] {
            AdsNativeWrapper* holder = me.get();
            if (!holder) return;
            if (AdsNativeObject* view = holder->adNativeObject.get())
                view->pushNative2View(placement, ad, nullptr);
        },
        kDirectPushDelay);
}

// Uses the placement current when the payment arrives, or an empty name when there is no
// SDKManager.
void AdsNativeWrapper::onDirectPaid(const std::string& adUnitId,
                                    const engine::admob::NativeAdPaidValue& value) {
    SDKManager* sdk = SDKManager::Instance();
    AdmobNativeAds::reportPaid(sdk ? sdk->currPlacement : std::string(), adUnitId, adsourceLoaded, value);
}

}  // namespace muster
