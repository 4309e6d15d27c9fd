#pragma once
// The life of the AdMob adapter's full-screen ads, one engine for its seven kinds (the kind table
// in AdmobFullKinds.h holds what differs): load requests that walk a placement's ad-unit ids and
// retry the last one 1 s after it failed, the loaded queries, shows at once or put off on the
// main-thread queue, and the plug-in's events of each kind, whose show results reach the caller
// through the queue (a reward result before the close). It works on the adapter's placement
// tables and flags; of its own it keeps the new-ids flags, the rewarded-interstitial reward flag
// and, per placement record, the number of its current load cycle and whether it has a show in
// progress. Main thread only; queue delays follow the wall clock.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "ads/admob/full/AdmobFullCalls.h"
#include "ads/admob/full/AdmobFullKinds.h"

namespace muster {

class AdmobFullEngine {
  public:
    // A show request; the native and app-open fields matter to those kinds only.
    struct ShowRequest {
        std::string placement;
        float timeDelay = 0;  // seconds
        bool isShow2 = false;
        bool isDelay = false;  // app-open: wait 0.1 s
        AdmobNativeShowArgs native;
        AdCallBack cb;
    };

    // What sets one adapter's use of the engine apart from another's.
    struct Options {
        // A record on screen is marked showing, which holds off its loads and a second show. The
        // low-floor adapter keeps none: its record stays loaded while the ad is up.
        bool showingMark = true;
        // Every show request first forgets the callback of the record's last show, so that a late
        // event of that show cannot answer it after a request that found nothing loaded. The
        // low-floor adapter does; the main adapter keeps the callback until the show ends.
        bool forgetsLastShowCb = false;
    };

    // `calls` may be null: then the plug-in is out of reach, every try fails without a call and
    // every show is refused.
    AdmobFullEngine(AdsBase& adapter, AdmobFullCalls* calls, Options options);
    AdmobFullEngine(AdsBase& adapter, AdmobFullCalls* calls) : AdmobFullEngine(adapter, calls, Options{}) {}
    void setCalls(AdmobFullCalls* calls) { calls_ = calls; }

    // ---- the contract's operations ----
    void load(AdmobFullKind kind, const std::string& placement, AdCallBack cb);
    void tryLoad(AdmobFullKind kind, AdPlacementFull& record);
    int loaded(AdmobFullKind kind, const std::string& placement);
    bool show(AdmobFullKind kind, ShowRequest request);
    void clear(AdmobFullKind kind, const std::string& placement);

    // ---- the plug-in's events (placement: the record's own name, as sent to the plug-in) ----
    void onLoaded(AdmobFullKind kind, const std::string& placement, const std::string& adUnitId,
                  const std::string& adNetwork);
    void onLoadFailed(AdmobFullKind kind, const std::string& placement, const std::string& adUnitId,
                      const std::string& error);
    void onShown(AdmobFullKind kind, const std::string& placement, const std::string& adUnitId,
                 const std::string& adNetwork);
    void onFailedToShow(AdmobFullKind kind, const std::string& placement, const std::string& adUnitId,
                        const std::string& adNetwork, const std::string& error);
    void onDismissed(AdmobFullKind kind, const std::string& placement, const std::string& adUnitId,
                     const std::string& adNetwork);
    void onRewarded(AdmobFullKind kind, const std::string& placement, const std::string& adUnitId,
                    const std::string& adNetwork);
    void onClick(AdmobFullKind kind, const std::string& placement, const std::string& adUnitId,
                 const std::string& adNetwork);
    // Impressions are counted from the paid event; finish-show reaches an empty hook.
    void onImpression(AdmobFullKind, const std::string&, const std::string&, const std::string&) {}
    void onFinishShow(AdmobFullKind kind, const std::string& placement, const std::string& adUnitId,
                      const std::string& error);

    // True at creation; set again when a kind's id lists were replaced.
    bool& isNew(AdmobFullKind kind) { return isNew_[size_t(kind)]; }
    // The reward of the rewarded-interstitial and rewarded-as-interstitial kinds was seen.
    bool isFullRewardCom = false;

  private:
    struct RecordState {
        uint64_t cycle = 0;  // the load request now running on the record
        bool showInProgress = false;
    };

    PlacementMap<AdPlacementFull>& table(AdmobFullKind kind);
    // The event's record: exactly its name in the kind's table, else null.
    AdPlacementFull* eventRecord(AdmobFullKind kind, const std::string& placement);
    RecordState& state(const AdPlacementFull& record) { return states_[record.idPl]; }
    bool& rewardFlag(AdmobFullKind kind);
    // A try ended without an ad: the next id at once, or the last one again 1 s later.
    void afterFailedTry(AdmobFullKind kind, AdPlacementFull& record);
    void retry(AdmobFullKind kind, const std::string& placement, int64_t idPl, uint64_t cycle);
    // Asks the plug-in; marks a started show in progress, reports a refused one as ended.
    bool startShow(AdmobFullKind kind, AdPlacementFull* record, const std::string& recordName,
                   const std::string& requested, const AdmobNativeShowArgs& native);
    void runDeferredShow(AdmobFullKind kind, const std::string& recordName, int64_t idPl,
                         const std::string& requested, const AdmobNativeShowArgs& native, AdCallBack cb);
    // The ad left the screen, or never reached it: the record is idle.
    void endShow(AdPlacementFull& record);
    // The record's showing mark, where this engine keeps one.
    bool showing(AdPlacementFull& record) const { return options_.showingMark && record.getShowing(); }
    void markShowing(AdPlacementFull& record, bool on) {
        if (options_.showingMark) record.setShowing(on);
    }
    // The name show-end reports carry: the record's show name, else the current placement.
    std::string reportPlacement(AdPlacementFull* record) const;
    void closeHook(AdmobFullKind kind, const std::string& placement);

    AdsBase& adapter_;
    AdmobFullCalls* calls_;
    Options options_;
    std::array<bool, kAdmobFullKindCount> isNew_{};
    std::unordered_map<int64_t, RecordState> states_;
    uint64_t lastCycle_ = 0;
    // Queue entries hold it weakly: one that outlives the engine does nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace muster
