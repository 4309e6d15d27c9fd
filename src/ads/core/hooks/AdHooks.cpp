/*
 * Times ad loads and shows, and passes ad events to the event log and the engine's log. A start
 * report stores a clock reading through noteStart; the end report must build the same key to take
 * it out through takeElapsed, and sends the duration on. Clicks and impressions touch neither map.
 * The hooks take mostly strings, in an order that differs from hook to hook, so the compiler does
 * not notice two swapped arguments.
 */
#include "ads/core/hooks/AdHooks.h"

#include <fmt/format.h>

#include <map>

#include "foundation/PerEngine.h"
#include "foundation/SdkUtil.h"
#include "platform/core/Log.h"
#include "platform/text/Numbers.h"
#include "services/event_log/LogEventManager.h"

namespace muster {

namespace {
// Start times (UTC ms) by key, until the end report comes.
struct AdTimings {
    std::map<std::string, int64_t, std::less<>> dicforTimeLoad;
    std::map<std::string, int64_t, std::less<>> dicforTimeShow;
};

// Returns a reference, so the helpers below change the engine's own maps and not a copy.
AdTimings& timings() {
    return perEngine<AdTimings>();
}

constexpr float kMillisPerSecond = 1000;

const char* trueFalse(bool value) {
    return value ? "True" : "False";
}

// One text serves both odd cases, a start whose key is already held and an end whose key is not;
// the hook name tells them apart.
std::string duplicateLine(const char* hook, const std::string& key) {
    return fmt::format("mysdk: ads {} key={} errrrrrrrrrrrr!!!!!", hook, key);
}

// Stores the start of `key`; a start already held is kept and the repeat logged.
void noteStart(std::map<std::string, int64_t, std::less<>>& starts, const char* hook, std::string key) {
    // Starts at 1000 and 1500 under one key, with ends at 3000 and 4000, report 2000 ms and then
    // 0, because the first end removes the only entry.
    if (starts.count(key)) {
        engine::Log::info(duplicateLine(hook, key));
        return;
    }
    starts.emplace(std::move(key), SdkUtil::CurrentTimeMilis());
}

// Milliseconds since the start of `key`, which is then forgotten; 0, logged, without a start.
int64_t takeElapsed(std::map<std::string, int64_t, std::less<>>& starts, const char* hook,
                    const std::string& key) {
    auto it = starts.find(key);
    if (it == starts.end()) {
        engine::Log::info(duplicateLine(hook, key));
        return 0;
    }
    const int64_t elapsed = SdkUtil::CurrentTimeMilis() - it->second;
    starts.erase(it);
    return elapsed;
}

// The placement is left out, so two placements loading the same unit through one mediation share a
// single start time. Format full, mediation m and unit u1 give full_m_u1.
std::string loadKey(const std::string& adFormat, const std::string& mediation, const std::string& adUnitId) {
    return adFormat + "_" + mediation + "_" + adUnitId;
}
// The ad unit is left out, so a show that ends with another unit id than it started with still
// finds its start.
std::string showKey(const std::string& placement, const std::string& adFormat, const std::string& mediation) {
    return placement + "_" + adFormat + "_" + mediation;
}
}  // namespace

void AdHooks::onAdLoad(const std::string& placement, const std::string& adFormat, const std::string& adUnitId,
                       const std::string& mediation) {
    engine::Log::info("mysdk: ads onAdLoad pl=" + placement + " adformat=" + adFormat +
                      " adplatform=" + mediation + " id=" + adUnitId);
    noteStart(timings().dicforTimeLoad, "onAdLoad", loadKey(adFormat, mediation, adUnitId));
}

void AdHooks::onAdLoadResult(const std::string& placement, const std::string& adFormat,
                             const std::string& adUnitId, const std::string& mediation,
                             const std::string& adNetwork, bool loadResult) {
    // Taken before the event log is looked up, so the entry goes away even when no event log runs;
    // left behind, it would make the next load under this key count as a repeat.
    const int64_t loadMillis =
        takeElapsed(timings().dicforTimeLoad, "onAdLoadResult", loadKey(adFormat, mediation, adUnitId));
    if (LogEventManager* log = LogEventManager::Instance())
        log->LogAdLoad(adFormat, mediation, adNetwork, placement, loadResult,
                       float(loadMillis) / kMillisPerSecond);
    engine::Log::info(fmt::format(
        "mysdk: ads onAdLoadResult pl={} adformat={} adplatform={} net={} id={} loadResult={} t={}",
        placement, adFormat, mediation, adNetwork, adUnitId, trueFalse(loadResult), loadMillis));
}

void AdHooks::onAdShowStart(const std::string& placement, const std::string& adFormat,
                            const std::string& mediation, const std::string& adUnitId) {
    engine::Log::info("mysdk: ads onAdShowStart pl=" + placement + " adformat=" + adFormat +
                      " adplatform=" + mediation + " id=" + adUnitId);
    noteStart(timings().dicforTimeShow, "onAdShowStart", showKey(placement, adFormat, mediation));
}

void AdHooks::onAdShowEnd(const std::string& placement, const std::string& adFormat,
                          const std::string& mediation, const std::string& adNetwork,
                          const std::string& adUnitId, bool isShow, const std::string& resion) {
    const int64_t showMillis =
        takeElapsed(timings().dicforTimeShow, "onAdShowEnd", showKey(placement, adFormat, mediation));
    // The event log gets seconds, so 2500 ms becomes 2.5, while the line below keeps milliseconds;
    // an end without a start sends 0.
    if (LogEventManager* log = LogEventManager::Instance())
        log->LogAdsShow(placement, adFormat, mediation, adNetwork, isShow ? 1 : 0, resion,
                        float(showMillis) / kMillisPerSecond);
    engine::Log::info(fmt::format(
        "mysdk: ads onAdShowEnd pl={} adformat={} adplatform={} net={} id={}-is={} r={}, tshow={}", placement,
        adFormat, mediation, adNetwork, adUnitId, trueFalse(isShow), resion, showMillis));
}

void AdHooks::onAdClick(const std::string& placement, const std::string& adFormat,
                        const std::string& mediation, const std::string& adNetwork,
                        const std::string& adUnitId) {
    if (LogEventManager* log = LogEventManager::Instance())
        log->LogAdClick(adFormat, mediation, adNetwork, placement);
    engine::Log::info("mysdk: ads onAdClickAd pl=" + placement + " adformat=" + adFormat +
                      " adplatform=" + mediation + " net=" + adNetwork + " id=" + adUnitId);
}

void AdHooks::onAdImpresstion(const std::string& placement, const std::string& adUnitId,
                              const std::string& adFormat, const std::string& mediation,
                              const std::string& adNetwork, float revalue, int64_t originMicro) {
    // Only revalue reaches the event log; originMicro is written just to the engine's log.
    if (LogEventManager* log = LogEventManager::Instance())
        log->LogAdsRevenue(adFormat, placement, adNetwork, mediation, revalue);
    engine::Log::info(fmt::format(
        "mysdk: ads onAdImpresstion pl={} adformat={} adplatform={} net={} id={} va={} originva={}",
        placement, adFormat, mediation, adNetwork, adUnitId, engine::toText(revalue), originMicro));
}

// Counts distinct keys rather than reports: repeated starts under one key count once, and an entry
// whose end never comes stays counted.
size_t AdHooks::pendingLoads() {
    return timings().dicforTimeLoad.size();
}
size_t AdHooks::pendingShows() {
    return timings().dicforTimeShow.size();
}

}  // namespace muster
