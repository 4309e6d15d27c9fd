#pragma once
// The six reports every adapter makes about its ads: a load went out and ended, a show started
// and ended, a click, a paid impression. Each is passed on to the event log (when one runs) and
// written to the engine's log; loads and shows are timed from their start report to their end
// report on the UTC clock, by a key of the ad's format, mediation and unit (loads) or placement,
// format and mediation (shows). The timings belong to the running engine, not to the
// orchestrator, so the reports keep working when its place is emptied, and a new engine starts
// without any. Main thread only: adapters post reports from other threads to AdsProcessCB first.

#include <cstdint>
#include <string>

namespace muster {

class AdHooks {
  public:
    AdHooks() = delete;

    static void onAdLoad(const std::string& placement, const std::string& adFormat,
                         const std::string& adUnitId, const std::string& mediation);
    static void onAdLoadResult(const std::string& placement, const std::string& adFormat,
                               const std::string& adUnitId, const std::string& mediation,
                               const std::string& adNetwork, bool loadResult);
    static void onAdShowStart(const std::string& placement, const std::string& adFormat,
                              const std::string& mediation, const std::string& adUnitId);
    // `isShow` true with an empty reason when the ad showed and closed; false with the network's
    // reason when it failed.
    static void onAdShowEnd(const std::string& placement, const std::string& adFormat,
                            const std::string& mediation, const std::string& adNetwork,
                            const std::string& adUnitId, bool isShow, const std::string& resion);
    static void onAdClick(const std::string& placement, const std::string& adFormat,
                          const std::string& mediation, const std::string& adNetwork,
                          const std::string& adUnitId);
    // `revalue` in US dollars; `originMicro` the network's own raw value.
    static void onAdImpresstion(const std::string& placement, const std::string& adUnitId,
                                const std::string& adFormat, const std::string& mediation,
                                const std::string& adNetwork, float revalue, int64_t originMicro);

    // Loads and shows started and not yet ended.
    static size_t pendingLoads();
    static size_t pendingShows();
};

}  // namespace muster
