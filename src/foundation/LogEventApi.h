#pragma once
// The app's own event log: a few events (login, levels, resources, ads, purchases, time in a
// mode, attribution data) posted one by one to the log endpoint whose base address is the
// setting "mem_url_log", as a form POST of the event's JSON to base + "/" + event name + the query
// gameid, deviceid, version, platform, country and createTime (each value percent-encoded). An
// answer holding "status":1 counts as delivered. Every other event is kept in the retry file
// "/log.dat" beside the settings, rewritten whole (beside its place, then renamed) on each change,
// and posted again by `pushMemLog`, oldest first. It keeps the newest `kMaxQueued` events; what
// goes beyond is dropped, oldest first, and the number dropped logged. While no base address is known, events
// are stored without one and retried once it is. A post that hangs counts as not delivered after 30 s.
// Inserted texts are escaped as JSON strings.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/web/AppLogRecord.h"

namespace muster::Myapi {

// The event; its name is the last part of the address.
enum class MyEventLog {
    login = 0,
    logLevel = 1,
    logInApp = 2,
    logResource = 3,
    logSessionMode = 4,
    logAd = 5,
    logDie = 6,
    AdsMaxConversionData = 7
};
enum class AdsTypeLog { Interstitial = 0, Reward = 1 };
enum class TypeDif { Easy = 0, Normal = 1, Hard = 2 };
// How a level ended, or began.
enum class LevelPassStatus {
    Play = 0,
    PlayRe = 1,
    PlayAgain = 2,
    Win = 3,
    WinAgain = 4,
    Lose = 5,
    LoseAgain = 6,
    Skip = 7,
    End4Re = 8,
    EndOther = 9
};

const char* nameOf(MyEventLog event);
const char* nameOf(AdsTypeLog type);
const char* nameOf(TypeDif difficulty);
const char* nameOf(LevelPassStatus status);

class LogEventApi {
  public:
    // Made at the first use, which loads the retry file.
    static LogEventApi& Instance();

    const std::string platform = "ANDROID";

    // Posts a new event; `isFoceLog` has no effect.
    void LogEvent(MyEventLog eventLog, const std::string& jsonData, bool isFoceLog);
    // Posts the oldest stored event again.
    void pushMemLog();

    void logLogin();
    void logLevel(int lv, std::string_view gameMode, TypeDif typeDif, LevelPassStatus passLevelStatus,
                  int dua, std::string_view where);
    void logInApp(std::string_view productId, std::string_view transactionId, std::string_view purchaseToken,
                  std::string_view currencyCode, float price, std::string_view where);
    void logResource(int lv, std::string_view flowtype, std::string_view itemtype, int itemid,
                     std::string_view currency, int amount, int vaB, int vaA, std::string_view des);
    void logSessionMode(int lv, std::string_view mode, int64_t startTime, int64_t endTime, int duration);
    void LogAds(AdsTypeLog typeLog, std::string_view where);

    // The events waiting for a retry, oldest first (mirrors the retry file).
    const std::vector<std::shared_ptr<ObjectLog>>& listQueueLog() const { return queue_; }

    // How long a post may take before it counts as not delivered.
    static constexpr int kPostTimeoutSeconds = 30;
    // Where the retry file lies under the persistent data folder.
    static constexpr const char* kRetryFile = "/log.dat";
    // The most events the retry file keeps, so that rewriting it stays cheap.
    static constexpr size_t kMaxQueued = 100;

    LogEventApi();

  private:
    std::string address(MyEventLog event) const;
    void post(std::shared_ptr<ObjectLog> record, bool isRetry);
    void store(std::shared_ptr<ObjectLog> record);
    void remove(const std::shared_ptr<ObjectLog>& record);
    bool rewrite(const std::vector<std::shared_ptr<ObjectLog>>& records);
    void load();

    std::vector<std::shared_ptr<ObjectLog>> queue_;
};

}  // namespace muster::Myapi
