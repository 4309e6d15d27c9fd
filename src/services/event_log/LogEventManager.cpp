/*
 * Turns game and ad calls into event records, hands them to the sinks, and asks the sinks to
 * deliver once a connectivity probe succeeds. The shortcuts fill a parameter dictionary and go
 * through LogEvent, where buildLogRecord pulls the common values from a Sources object made for
 * that one record. The scene callbacks keep the session, the active-day counter and the repeating
 * day check up to date around this. awake() has to run before start(), because it creates the
 * sinks that start() initialises, and flushes do nothing until start() sets isReady. The settings
 * store carries counters, user id and A/B keys from one run to the next.
 */
#include "services/event_log/LogEventManager.h"

#include "ads/core/AdsHelper.h"
#include "app/SDKManager.h"
#include "foundation/GameHelper.h"
#include "foundation/GameRes.h"
#include "foundation/Md5.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/core/Log.h"
#include "platform/core/Teardown.h"
#include "platform/device/AppValues.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/text/Guid.h"
#include "platform/text/Numbers.h"
#include "platform/time/Calendar.h"
#include "platform/web/Web.h"
#include "platform/web/WebRequest.h"
#include "services/ServiceKeys.h"
#include "services/event_log/LogRecord.h"
#include "services/event_log/LogVorlith.h"

namespace muster {

namespace {

using namespace service_keys;

constexpr const char* kProbeUrlMember = "probe_url";
constexpr const char* kSessionStart = "session_start";
constexpr const char* kNone = "none";
constexpr int64_t kMillisPerHour = 3'600'000;
// The keys a repeated record may differ in and still be the same event.
constexpr std::string_view kNotCompared[] = {"sequenceId", "_ts", "balance_hearttime"};

PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}

// Times are stored as decimal text; a text that does not parse reads as 0, which callers take as
// "never recorded".
int64_t storedMillis(TextKey key) {
    return engine::tryParseLong(prefs().get(key)).value_or(0);
}

// An ad event's parameters: the ad's names in the event's order, "none" for an empty one.
using NamedText = std::pair<const char*, const std::string&>;
// Keeps every name key in the record even when the caller has no value, so an empty network
// arrives as "none" and not as an empty text.
engine::Json adNames(std::initializer_list<NamedText> names) {
    engine::Json params = engine::Json::dict();
    for (const auto& [name, text] : names) params.set(name, text.empty() ? std::string(kNone) : text);
    return params;
}

// Ad formats the show shortcut leaves out: banners and natives are reported by their own views.
bool unloggedShowFormat(const std::string& format) {
    return format == "banner" || format == "cl" || format == "rect" || format == "native";
}

// The variable exists only so that its initialiser registers the reset at program load. The four
// statics outlive any manager instance, so without the reset the next engine would inherit the old
// session and sequence; 0 makes the sequence id load from the settings again.
[[maybe_unused]] const bool kResets = engine::Teardown::add([] {
    LogEventManager::OnProvideProperties = nullptr;
    LogEventManager::ABTestKeys.reset();
    LogEventManager::SessionID.reset();
    LogEventManager::logSequenceID = 0;
});

// The id is made on first use and stored at once, so later calls and later runs return the same
// one.
std::string userId() {
    std::string id = prefs().get(kLogUserId);
    if (id.empty()) {
        // From a copy of the engine's seeded source: one seed gives one id, and the game's own
        // draws stay as they were.
        engine::Random source = engine::Engine::current().random();
        id = engine::randomGuid(source);
        prefs().set(kLogUserId, id);
    }
    return id;
}

// The start time is part of the id: user "u" with a session begun at 5000 gives "u:5000".
std::string sessionIdAt(int64_t at) {
    return userId() + ":" + std::to_string(at);
}

}  // namespace

LogEventManager::ProvidePropertiesDelegate LogEventManager::OnProvideProperties;
std::optional<std::vector<std::string>> LogEventManager::ABTestKeys;
std::optional<std::string> LogEventManager::SessionID;
int LogEventManager::logSequenceID = 0;

// The common values of one record, read when the record asks for them.
class LogEventManager::Sources : public LogRecordSources {
  public:
    // The time is taken once per record, so _ts, timestamp, event_date and local_hour cannot
    // disagree when the clock ticks over while the record is built.
    explicit Sources(int64_t now) : now_(now) {}

    int64_t now() override { return now_; }
    // Hands out the current id and stores the following one before returning. With 7 loaded, this
    // record gets 7 and 8 is saved, so a restart continues at 8. Every call uses up an id, so it
    // must be asked only once per record.
    int nextSequenceId() override {
        if (logSequenceID == 0) logSequenceID = prefs().get(kLogSequenceId);
        int current = logSequenceID;
        logSequenceID = nextSequenceAfter(current);
        prefs().set(kLogSequenceId, logSequenceID);
        return current;
    }
    std::string userId() override { return muster::userId(); }
    std::string appName() override { return engine::Device::current().productName; }
    std::string appVersion() override { return engine::Device::current().version; }
    std::string language() override {
        GameHelper* helper = GameHelper::Instance();
        return helper ? helper->languageCode : std::string();
    }
    std::string country() override {
        GameHelper* helper = GameHelper::Instance();
        return helper ? helper->countryCode : std::string();
    }
    std::string deviceInfo() override {
        const engine::Device& device = engine::Device::current();
        return device.deviceModel + "," + device.deviceName;
    }
    int sessionNumber() override { return prefs().get(kLogSessionNumber); }
    std::string sessionId() override { return SessionID.value_or(std::string()); }
    int64_t firstJoin() override { return storedMillis(kLogFirstTimeJoinGame); }
    int activeDay() override { return prefs().get(kLogActiveDay); }
    // Shifts the time by the zone offset and takes the remainder of the day. Flooring keeps the
    // result in 0 to 23 even when the shifted time is negative: time 0 at UTC-5 is -5 h, which
    // lies in day -1 and gives hour 19. At UTC+7, 01:30 UTC gives 8.
    int localHour() override {
        int64_t offset = int64_t(engine::Engine::current().wallClock().utcOffsetMinutes()) * 60'000;
        int64_t ofDay =
            now_ + offset - engine::floorDiv(now_ + offset, engine::kMillisPerDay) * engine::kMillisPerDay;
        return int(ofDay / kMillisPerHour);
    }
    int allowTracking() override { return prefs().get(kUserAllowTrackAds); }
    std::string connectionType() override {
        engine::Web* web = engine::Engine::current().service<engine::Web>();
        if (!web) return "unknown";
        switch (web->reachability()) {
            case engine::Reachability::NotReachable:
                return "offline";
            case engine::Reachability::ViaCarrier:
                return "mobile_data";
            case engine::Reachability::ViaLocalNetwork:
                return "wifi";
        }
        // Reached only for a value outside the three cases; it gives the same text as having no
        // web service.
        return "unknown";
    }
    std::string mediaSource() override { return attribution(&SDKManager::mediaSource); }
    std::string campaign() override { return attribution(&SDKManager::mediaCampain); }
    std::string afAdset() override { return attribution(&SDKManager::afAdset); }
    std::string afAd() override { return attribution(&SDKManager::afAd); }
    std::string afAdId() override { return attribution(&SDKManager::afAdId); }
    // Reads the groups from the settings for each record, so a changed group shows in the next
    // event. A setting without a value gives an empty text, which abTestText drops.
    std::string abTest() override {
        std::vector<std::string> groups;
        if (ABTestKeys)
            for (const std::string& name : *ABTestKeys) groups.push_back(prefs().getString(name, ""));
        return abTestText(ABTestKeys, groups);
    }
    int currentLevel() override { return GameRes::LevelCommon(); }
    std::string platform() override { return engine::Device::current().platformName; }

  private:
    // Takes a pointer to a member so the five attribution getters share one null check; without an
    // SDKManager they all give an empty text.
    static std::string attribution(std::string SDKManager::*field) {
        SDKManager* sdk = SDKManager::Instance();
        return sdk ? sdk->*field : std::string();
    }
    int64_t now_;
};

// ---- lifecycle ----

void LogEventManager::awake() {
    Registration::claim(*this);
    // Restores the key list of an earlier run; an empty stored text leaves the list as it is.
    SetABTestKey(prefs().get(kLogAbTestKey));
    // Written only while nothing usable is stored, because install_day and retention_day count
    // from this moment and must not move on later starts.
    if (storedMillis(kLogFirstTimeJoinGame) == 0) prefs().set(kLogFirstTimeJoinGame, std::to_string(now()));
    logEvents.push_back(std::make_unique<LogVorlith>(engine::Engine::current()));
}

// The order matters: the sinks are initialised first, then the session id and number are set
// because the session_start record reads them, and isReady is raised before LogEvent because
// LogData returns early without it.
void LogEventManager::start() {
    for (auto& sink : logEvents) sink->Initialized();
    const int64_t at = now();
    SessionID = sessionIdAt(at);
    sessionStartTime = at;
    prefs().set(kLogSessionNumber, prefs().get(kLogSessionNumber) + 1);
    isReady = true;
    LogEvent(kSessionStart);
    startDayCheck();
}

// The flag is lowered before the sinks go, so a probe that completes later finds the manager
// finished and leaves the list alone.
void LogEventManager::onDestroy() {
    *alive_ = false;
    logEvents.clear();
}

void LogEventManager::onApplicationPause(bool paused) {
    if (paused) {
        LogData();
        // From here the field holds the moment of the pause and no longer the session's start, so
        // the resume can measure the time away from it.
        sessionStartTime = now();
        stopDayCheck();
        return;
    }
    // Zero means that start() has not run and no pause was seen, so there is no session to resume.
    if (sessionStartTime == 0) return;
    // Counted before a possible new session, so that a session_start on a new day already carries
    // the raised active-day value.
    checkDay();
    const int64_t at = now();
    // Strictly more than the limit: a pause of exactly 1,800,000 ms keeps the session, while 31
    // minutes (1,860,000 ms) starts a new one.
    if (at - sessionStartTime > SectionTime) newSession(at);
    startDayCheck();
}

// Losing focus flushes and stops the day check but leaves the session time alone; only a pause
// measures time away.
void LogEventManager::onApplicationFocus(bool focused) {
    if (focused) {
        startDayCheck();
    } else {
        LogData();
        stopDayCheck();
    }
}

// Number and id are updated before the event is logged, so session_start belongs to the session it
// opens. The stored number goes up by one, as in start().
void LogEventManager::newSession(int64_t at) {
    sessionStartTime = at;
    prefs().set(kLogSessionNumber, prefs().get(kLogSessionNumber) + 1);
    SessionID = sessionIdAt(at);
    LogEvent(kSessionStart);
}

int64_t LogEventManager::now() const {
    return GameHelper::CurrentTimeMilisReal();
}

// ---- days ----

void LogEventManager::checkDay() {
    const int64_t at = now();
    if (dayNumber(at) <= dayNumber(storedMillis(kLogLastDayLogin))) return;
    prefs().set(kLogLastDayLogin, std::to_string(at));
    prefs().set(kLogActiveDay, prefs().get(kLogActiveDay) + 1);
}

void LogEventManager::startDayCheck() {
    stopDayCheck();  // one check at a time, however often focus and resume come
    checkDayRunTime = startRoutine(dayCheck());
}

void LogEventManager::stopDayCheck() {
    // A routine id of 0 means none is running, which makes repeated stops from pause and focus
    // loss harmless.
    if (checkDayRunTime == 0) return;
    stopRoutine(checkDayRunTime);
    checkDayRunTime = 0;
}

// Waits before the first check and never ends by itself; stopDayCheck() ends it. A caller that
// needs the day counted at once has to call checkDay() directly, as the resume does.
engine::Routine LogEventManager::dayCheck() {
    for (;;) {
        co_await engine::seconds(kDayCheckSeconds);
        checkDay();
    }
}

// ---- events ----

void LogEventManager::LogEvent(const std::string& name, const engine::Json& params) {
    // With no sink willing to log, the event is dropped before Sources is asked for anything, so
    // no sequence id is used up.
    bool enabled = false;
    for (auto& sink : logEvents) enabled = enabled || sink->EnableLog();
    if (!enabled) return;
    // Without a delegate the base is a null value, and the record starts from an empty dictionary.
    // A key the delegate does provide wins over the common key of the same name.
    engine::Json base = OnProvideProperties ? OnProvideProperties() : engine::Json();
    Sources sources(now());
    ObjectLog record;
    record.log = buildLogRecord(name, base, params, sources);
    for (auto& sink : logEvents) sink->AddLogCache(record);
    LogData();
}

void LogEventManager::LogAdsShow(const std::string& position, const std::string& ad_format,
                                 const std::string& ad_platform, const std::string& ad_network, int is_show,
                                 const std::string& reason, float duration) {
    if (unloggedShowFormat(ad_format)) return;
    // Full-screen shows are left out as well while isRemoveAds(0) holds; other formats do not
    // depend on it.
    if (ad_format == "full" && AdsHelper::isRemoveAds(0)) return;
    engine::Json params = adNames({{"position", position},
                                   {"ad_format", ad_format},
                                   {"ad_network", ad_network},
                                   {"ad_platform", ad_platform}});
    params.set("is_show", is_show);
    // Passed on as given; the "none" replacement applies only to the four names above.
    params.set("reason", reason);
    params.set("duration", duration);
    LogEvent("ad_show", params);
}

// Has no format filter, unlike LogAdsShow, so banner and native revenue is logged too.
void LogEventManager::LogAdsRevenue(const std::string& ad_format, const std::string& position,
                                    const std::string& ad_network, const std::string& ad_platform,
                                    double value) {
    engine::Json params = adNames({{"position", position},
                                   {"ad_format", ad_format},
                                   {"ad_network", ad_network},
                                   {"ad_platform", ad_platform}});
    params.set("value", value);
    LogEvent("ad_revenue", params);
}

void LogEventManager::LogAdLoad(const std::string& ad_format, const std::string& ad_platform,
                                const std::string& ad_network, const std::string& position, bool is_load,
                                float load_time) {
    engine::Json params = adNames({{"ad_format", ad_format},
                                   {"ad_platform", ad_platform},
                                   {"ad_network", ad_network},
                                   {"position", position}});
    params.set("load_time", load_time);
    // Written as the number 1 or 0 rather than a JSON boolean.
    params.set("is_load", is_load ? 1 : 0);
    LogEvent("ad_load", params);
}

void LogEventManager::LogAdClick(const std::string& ad_format, const std::string& ad_platform,
                                 const std::string& ad_network, const std::string& position) {
    engine::Json params = adNames({{"ad_format", ad_format},
                                   {"ad_platform", ad_platform},
                                   {"ad_network", ad_network},
                                   {"position", position}});
    LogEvent("ad_click", params);
}

void LogEventManager::LogLevelPlay(const std::string& play_type, int play_index, const std::string& mode) {
    engine::Json params = engine::Json::dict();
    params.set("play_type", play_type);
    params.set("play_index", play_index);
    params.set("mode", mode);
    LogEvent("level_play", params);
}

void LogEventManager::LogLevelEnd(int level, float play_time, const std::string& play_type, int play_index,
                                  const std::string& mode, const std::string& result) {
    engine::Json params = engine::Json::dict();
    params.set("level", level);
    params.set("play_time", play_time);
    params.set("play_type", play_type);
    params.set("play_index", play_index);
    params.set("mode", mode);
    params.set("result", result);
    LogEvent("level_play", params);
}

void LogEventManager::LevelSecondChance(int level, const std::string& bonus_type, int bonus_amount) {
    engine::Json params = engine::Json::dict();
    params.set("level", level);
    params.set("bonus_type", bonus_type);
    params.set("bonus_amount", bonus_amount);
    LogEvent("level_play", params);
}

// ---- keys, lines and duplicates ----

void LogEventManager::SetABTestKey(const std::string& text) {
    if (text.empty()) return;
    // Parsing comes before storing, so a malformed text never replaces the stored one that awake()
    // reads on the next run.
    ABTestKeys = parseAbTestKeys(text);
    if (ABTestKeys) prefs().set(kLogAbTestKey, text);
}

std::string LogEventManager::ToVorlith(const ObjectLog& record) {
    return toVorlithLine(record.log);
}

// Asking also records: the same record passed twice gives false, then true. The set answers the
// lookup and the queue remembers the order of arrival, so both must change together. With a limit
// of 1, the sequence A, B, A finds no duplicate, because B pushed A out; A, A does.
bool LogEventManager::IsDuplicate(const ObjectLog& record) {
    // Works on a copy, since the keys erased for the comparison must stay in the caller's record.
    engine::Json compared = record.log;
    for (std::string_view key : kNotCompared) compared.erase(key);
    std::string hash = md5Hex(compared.dump());
    if (recentLogHashes.contains(hash)) return true;
    recentLogHashes.insert(hash);
    hashQueue.push_back(hash);
    while (hashQueue.size() > MaxCachedLogs) {
        recentLogHashes.erase(hashQueue.front());
        hashQueue.pop_front();
    }
    return false;
}

// ---- flushing ----

void LogEventManager::CheckInternetConnection(std::function<void(bool)> callback) {
    engine::Web* web = engine::Engine::current().service<engine::Web>();
    if (!web) {
        if (callback) callback(false);
        return;
    }
    auto probe = engine::WebRequest::get(engine::AppValues::current().get(kProbeUrlMember));
    probe->setTimeoutSeconds(kProbeTimeoutSeconds);
    // Has to be attached before send(), which takes over ownership of the request.
    probe->onComplete([callback = std::move(callback)](engine::WebRequest& done) {
        if (callback) callback(done.succeeded());
    });
    web->send(std::move(probe));
}

void LogEventManager::LogData() {
    if (!isReady) return;
    // The probe can outlast the manager. The weak pointer fails to lock once the object is gone,
    // and the flag reads false once onDestroy() has run, so in both cases the callback returns
    // before it touches a member.
    std::weak_ptr<bool> alive = alive_;
    CheckInternetConnection([this, alive](bool online) {
        auto live = alive.lock();
        if (!online || !live || !*live) return;
        for (auto& sink : logEvents) sink->LogData();
    });
}

}  // namespace muster
