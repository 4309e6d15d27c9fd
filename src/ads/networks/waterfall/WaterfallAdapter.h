#pragma once
// The adapter of a network reached through a slot plug-in (myTarget, Yandex): one placement per
// kind ("bn_default", "full_default", "gift_default"), each with the ids of the policy's floor
// list, highest floor first, loaded strictly one after another through the plug-in bridge. An
// interstitial or rewarded request tries each id once; after the last one fails it waits 1 s and
// counts a pass, and tries the last id again while passes are left (`toTryLoad`). The plug-in
// has no banner load: showing an id loads it, so a banner request walks its ids the same way,
// without passes, and an id that once loaded is shown directly later. Bridge events become the
// callers' answers and the orchestrator's hooks; the network reports no revenue.
//
// What differs between the networks is a traits record: their names, the policy fields of their
// lists and the built-in lists, the log texts, the bridge, and whether an accepted show marks its
// placement not loaded at once (Yandex) or only at its end. All on the main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/core/AdIdsConfig.h"
#include "ads/core/AdsBase.h"
#include "ads/core/policy/ObjectAdsCf.h"

namespace muster {

class SlotPluginBridge;
struct SlotPluginEvents;

struct WaterfallTraits {
    const char* adapterName;  // `getname`
    const char* network;      // the mediation and network name of every hook
    PolicyText ObjectAdsCf::*bannerList;
    PolicyText ObjectAdsCf::*fullList;
    PolicyText ObjectAdsCf::*giftList;
    AdIdsConfig::Floor bannerFloor, fullFloor, giftFloor;  // the built-in lists
    // Logged, with the error's text, when building a placement fails.
    const char* bannerInitError;
    const char* fullInitError;
    const char* giftInitError;
    bool unloadOnShow;                              // an accepted show marks its placement not loaded
    SlotPluginBridge* (*bridge)();                  // the registered bridge, or null
    std::shared_ptr<SlotPluginEvents> (*events)();  // the bridge's events
};

class WaterfallAdapter : public AdsBase {
  public:
    explicit WaterfallAdapter(const WaterfallTraits& traits);
    ~WaterfallAdapter() override;

    std::string getname() override { return traits_.adapterName; }
    void tryLoadBanner(AdPlacementBanner& adpl) override;
    void loadBanner(std::string placement, AdCallBack cb) override;
    bool showBanner(std::string placement, int pos, int width, int maxH, AdCallBack cb, float dxCenter,
                    bool highP) override;
    void hideBanner() override;
    void destroyBanner() override;
    void clearCurrFull(std::string placement) override;
    void tryLoadFull(AdPlacementFull& adpl) override;
    void loadFull(std::string placement, AdCallBack cb) override;
    bool showFull(std::string placement, float timeDelay, bool isShow2, AdCallBack cb) override;
    void clearCurrGift(std::string placement) override;
    void tryloadGift(AdPlacementFull& adpl) override;
    void loadGift(std::string placement, AdCallBack cb) override;
    bool showGift(std::string placement, float timeDelay, AdCallBack cb) override;
    void InitAds() override;
    void AdsAwake() override;
    int getFullLoaded(std::string placement) override;
    int getGiftLoaded(std::string placement) override;

    // Build (or refresh) the three placements from the policy in force. A placement that exists
    // keeps its state and the load marks of the ids still listed; only its ids change.
    void initBanner();
    void initFull();
    void initGift();

    void start() override;
    void onDestroy() override;

    const WaterfallTraits& traits() const { return traits_; }

    float _membnDxCenter = 0;  // the banner's offset from the centre, of the last show request
    bool __isInit = false;     // placements built and the bridge's events heard
    std::string bnidLoad, fullidLoad, giftidLoad;  // the ids each kind's hooks report

  private:
    enum class Kind { Full, Gift };
    struct KindInfo;
    const KindInfo& info(Kind kind) const;
    PlacementMap<AdPlacementFull>& dic(Kind kind) { return kind == Kind::Full ? dicPLFull : dicPLGift; }
    std::string& idField(Kind kind) { return kind == Kind::Full ? fullidLoad : giftidLoad; }
    AdPlacementFull* record(Kind kind);
    AdPlacementBanner* bannerRecord();
    SlotPluginBridge* bridge() const { return traits_.bridge(); }

    // Builds one placement of `dic` named `name` from the policy field, written with the built-in
    // list first when it is too short to hold an id.
    template <class Record>
    void buildPlacement(PlacementMap<Record>& dic, const char* name, PolicyText ObjectAdsCf::*field,
                        AdIdsConfig::Floor builtIn, const char* errorText);

    void load(Kind kind, const std::string& placement, AdCallBack cb);
    void tryLoad(Kind kind, AdPlacementFull& adpl);
    bool show(Kind kind, const std::string& placement, float timeDelay, AdCallBack cb);
    // Hands the show to the plug-in; a refusal ends the show as failed (answered only when
    // `delayed`: a show run at once answers with its result).
    bool runShowStep(Kind kind, const std::string& placement, bool delayed);
    void closeReload(Kind kind);
    // Posts `action` to the callback queue, dropped if this adapter is gone by then.
    void postIfAlive(std::function<void()> action);
    void showBannerId(const std::string& id);

    // ---- the bridge's events ----
    void onBannerLoaded();
    void onBannerLoadFailed();
    void onBannerClick();
    void onLoaded(Kind kind);
    void onLoadFailed(Kind kind);
    void onShowed(Kind kind);
    void onFailedToShow(Kind kind, const std::string& err);
    void onClick(Kind kind);
    void onDismissed(Kind kind);
    void onReward();
    void subscribe();
    void unsubscribe();

    const WaterfallTraits& traits_;
    std::string bnidShown_;  // the id last handed to the plug-in's banner show
    std::vector<std::function<void()>> unsubscribers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace muster
