#pragma once
// The life of the AdMob adapter's strip ads, the kinds the plug-in draws itself: one engine over a
// row per kind (banner, collapsible banner, rectangle, banner-native; the table in the .cpp holds
// what differs) and the collapsible native beside them. Load requests walk a placement's ad-unit
// ids at once, id after id, and answer a walk that ran out on the next frame; shows reuse an id
// that loaded before (reloading one shown too long ago), or wait for the load in progress; the
// plug-in's events of each kind; the 0.1 s reload routines on game time; and the per-frame timers
// that reload a banner on screen or switch a collapsible banner back to a normal one.
//
// It works on the adapter's placement tables and its banner fields (timers, offsets, the new-ids
// flags). A record counts as really on screen (`isRealShow`) once a show put a loaded id up or an
// ad loaded while it was shown: without that mark the auto-reloads and the collapsible switch
// would never run. A placement without ids makes no plug-in call: its walk ends at once, as after
// the last id. Main thread only.

#include <memory>
#include <string>

#include "ads/admob/banner/AdmobBannerCalls.h"
#include "ads/core/AdState.h"

namespace muster {

class AdsAdmobMy;
class AdsHelper;
class AdPlacementBase;
class AdPlacementBanner;
class AdPlacementNative;
struct AdmobStripRow;

class AdmobBannerEngine {
  public:
    // `calls` may be null: then every try fails without a call and shows reach nobody.
    AdmobBannerEngine(AdsAdmobMy& adapter, AdmobBannerCalls* calls);
    void setCalls(AdmobBannerCalls* calls) { calls_ = calls; }

    // ---- the contract's operations (the collapsible native has its own below) ----
    void load(AdmobStrip kind, const std::string& placement, AdCallBack cb);
    void tryLoad(AdmobStrip kind, AdPlacementBase& record);
    // True when an ad already loaded went on screen; `highP` matters to the banner only.
    bool show(AdmobStrip kind, const std::string& placement, AdmobStripPlace place, AdCallBack cb,
              bool highP = false);
    // `destroy` also forgets the records' loaded ads.
    void hide(AdmobStrip kind, bool destroy);
    // The collapsible native: the plug-in's answer, false when the placement never loaded; `cb`
    // is never answered (the core hears the display and close through its own hook).
    bool showNativeCl(const std::string& placement, const AdmobStripPlace& place);

    // One frame of the timers; `dt` is the frame time times the time scale once more.
    void tick(float dt);

    // ---- the plug-in's events (placement: the record's own name, as sent to the plug-in) ----
    void onLoaded(AdmobStrip kind, const std::string& placement, const std::string& adUnitId,
                  const std::string& adNetwork);
    void onLoadFailed(AdmobStrip kind, const std::string& placement, const std::string& adUnitId,
                      const std::string& error);
    void onImpression(AdmobStrip kind, const std::string& placement);
    void onClick(AdmobStrip kind, const std::string& placement, const std::string& adUnitId,
                 const std::string& adNetwork);
    // The collapsible banner expanded ("open") and collapsed ("close").
    void onCollapseOpen(const std::string& placement);
    void onCollapseClose(const std::string& placement);
    // The collapsible native on display, failed to show, closed.
    void onNativeClShown(const std::string& placement);
    void onNativeClFailedToShow(const std::string& placement);
    void onNativeClDismissed(const std::string& placement);

  private:
    // A record of one of the kinds, banner-shaped or native-shaped.
    struct Ref {
        AdPlacementBase* record = nullptr;
        AdPlacementBanner* banner = nullptr;
        AdPlacementNative* native = nullptr;
        explicit operator bool() const { return record != nullptr; }
        bool& isShow() const;
        int& posBanner() const;
    };

    AdsHelper* helper() const;
    // The kind's lookup with its default placement (for the core's requests).
    Ref lookup(AdmobStrip kind, const std::string& placement) const;
    // Exactly the name in the kind's table (for the plug-in's reports).
    Ref exact(AdmobStrip kind, const std::string& placement) const;
    // A try ended without an ad: the next id at once, or the end of the walk.
    void walkOn(const AdmobStripRow& row, AdPlacementBase& record);
    // Ends the walk on the next frame: the load callback hears AD_LOAD_FAIL, then the kind's
    // follow-up (`fullEnd`: the last id failed, not the high-priority stop).
    void endWalk(const AdmobStripRow& row, const AdPlacementBase& record, bool fullEnd);
    void runWalkEnd(AdmobStrip kind, const std::string& placement, int64_t idPl, bool fullEnd);
    // The reload routine: loading at once, the first id 0.1 s of game time later.
    void startReload(AdmobStrip kind, AdPlacementBanner& record);
    // The collapsible banner gives way to a normal banner at its position.
    void switchCollapseToBanner(const std::string& placement, int posBanner);
    // The placement clicks report: the record's show name, else the current one, else the plug-in's.
    std::string clickPlacement(const Ref& ref, const std::string& placement) const;

    AdsAdmobMy& adapter_;
    AdmobBannerCalls* calls_;
    // Routines and posts hold it weakly: one that outlives the engine does nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace muster
