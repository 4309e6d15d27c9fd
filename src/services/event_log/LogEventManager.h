#pragma once
// The event log: a stream of session and ad events, separate from analytics, for the ingest
// service. Each event becomes a record of its parameters plus the common keys (LogRecord.h),
// handed to every sink (the one sink, `LogVorlith`, caches and posts it), and is flushed after
// a connectivity probe whenever an event is logged and whenever the app pauses or loses focus.
// The manager also keeps the session (a new one per start and per resume after more than 30
// minutes away) and the active-day counter, checked every 10 s of game time. Times are
// device-clock milliseconds. Main thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/routine/Scheduler.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"
#include "platform/text/JsonRecord.h"
#include "services/event_log/ILogEvent.h"

namespace muster {

class LogEventManager : public engine::Component {
  public:
    // Base properties copied into every record; nothing here sets it.
    using ProvidePropertiesDelegate = std::function<engine::Json()>;

    // Time away after which a resume starts a new session, in ms.
    static constexpr int64_t SectionTime = 1'800'000;
    // How many record hashes the duplicate check remembers.
    static constexpr size_t MaxCachedLogs = 1;
    // Seconds the connectivity probe may take.
    static constexpr int kProbeTimeoutSeconds = 10;
    // Game seconds between two day checks.
    static constexpr double kDayCheckSeconds = 10;
    // The writer's rules for the cache's record objects: no nulls, defaults, empty texts or -1 doubles.
    static constexpr engine::MemberRules jsonSetting = engine::MemberRules::eventLog();

    static LogEventManager* Instance() { return Registration::get(); }

    // Process-wide state of the log, reset when the engine is torn down.
    static ProvidePropertiesDelegate OnProvideProperties;
    static std::optional<std::vector<std::string>> ABTestKeys;  // none: no A/B key list
    static std::optional<std::string> SessionID;  // "user:start ms"; none before the first frame
    static int logSequenceID;                     // the next sequence id; 0: not loaded yet

    // ---- events ----
    // Logs one event; `params` is a dictionary of its parameters, or null.
    void LogEvent(const std::string& name, const engine::Json& params = {});
    // The ad shortcuts: the placement as position, the mediation platform as ad_platform, the
    // normalised network as ad_network; durations in seconds, revenue in US dollars.
    void LogAdsShow(const std::string& position, const std::string& ad_format, const std::string& ad_platform,
                    const std::string& ad_network, int is_show, const std::string& reason, float duration);
    void LogAdsRevenue(const std::string& ad_format, const std::string& position,
                       const std::string& ad_network, const std::string& ad_platform, double value);
    void LogAdLoad(const std::string& ad_format, const std::string& ad_platform,
                   const std::string& ad_network, const std::string& position, bool is_load, float load_time);
    void LogAdClick(const std::string& ad_format, const std::string& ad_platform,
                    const std::string& ad_network, const std::string& position);
    // The level shortcuts; nothing in the app calls them yet.
    void LogLevelPlay(const std::string& play_type, int play_index, const std::string& mode);
    void LogLevelEnd(int level, float play_time, const std::string& play_type, int play_index,
                     const std::string& mode, const std::string& result);
    void LevelSecondChance(int level, const std::string& bonus_type, int bonus_amount);

    // Sets the A/B key list from a JSON array of setting names and stores it; an empty text
    // changes nothing; a text that does not parse clears the list and leaves the stored one.
    static void SetABTestKey(const std::string& text);
    // The record's line for the ingest service.
    static std::string ToVorlith(const ObjectLog& record);
    // Whether the record repeats the previous one, times and sequence left aside.
    bool IsDuplicate(const ObjectLog& record);
    // Runs the connectivity probe and passes whether it answered.
    void CheckInternetConnection(std::function<void(bool)> callback);
    // The flush: after a successful probe, every sink delivers.
    void LogData();

    // ---- state ----
    std::vector<std::unique_ptr<ILogEvent>> logEvents;
    bool isReady = false;
    bool initialized = false;
    int64_t sessionStartTime = 0;
    engine::RoutineId checkDayRunTime = 0;
    std::set<std::string> recentLogHashes;
    std::deque<std::string> hashQueue;

    void awake() override;
    void start() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;

  private:
    using Registration =
        engine::RegisteredInstance<LogEventManager, engine::SecondInstance::DestroyComponent>;
    class Sources;

    int64_t now() const;
    void newSession(int64_t at);
    void checkDay();
    // Starts the 10-second day check, stopping the one that runs.
    void startDayCheck();
    void stopDayCheck();
    engine::Routine dayCheck();

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace muster
