/*
 * Posts the game's events as JSON to a log server and keeps the undelivered ones in a file for
 * another try. The shortcuts build the JSON, LogEvent() adds the address, and post() sends the
 * record. A new event that fails is appended to the queue and the file; a delivery removes a
 * retried record and sends the next one from the front. The file mirrors the queue and is
 * rewritten whole at each change, and load() reads it back on creation.
 */
#include "foundation/LogEventApi.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/AppConfig.h"
#include "foundation/FoundationKeys.h"
#include "foundation/GameHelper.h"
#include "foundation/GameRes.h"
#include "foundation/PerEngine.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/web/ApiManager.h"
#include "foundation/web/TextEscapes.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace muster::Myapi {

namespace {
// Looked for as plain text in the reply, so the server has to write it exactly like this, with no
// space after the colon.
constexpr std::string_view kDelivered = "\"status\":1";
// Tries and age work together in load(): a record goes only when both limits are passed.
constexpr int kMaxTriesKept = 3;
constexpr int64_t kMaxAgeMillis = 259'200'000;  // 3 days
constexpr size_t kMinDeviceIdLength = 2;

struct Holder {
    std::unique_ptr<LogEventApi> instance;
};

PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}

engine::Files* files() {
    return engine::Engine::current().service<engine::Files>();
}

std::string retryPath() {
    engine::Files* disk = files();
    return disk ? disk->dataPath() + LogEventApi::kRetryFile : std::string();
}

// An address stored while no base was known holds only its path and query.
bool isRelative(std::string_view url) {
    // With an empty base, address() gives "/login?gameid=...", and the leading slash is what marks
    // it.
    return url.starts_with('/');
}

// Drops the oldest records beyond the cap; how many went.
size_t keepNewest(std::vector<std::shared_ptr<ObjectLog>>& records) {
    if (records.size() <= LogEventApi::kMaxQueued) return 0;
    const size_t dropped = records.size() - LogEventApi::kMaxQueued;
    // New records are appended, so the oldest stand at the front.
    records.erase(records.begin(), records.begin() + std::ptrdiff_t(dropped));
    return dropped;
}

void logDropped(size_t dropped) {
    if (dropped > 0)
        engine::Log::warning(fmt::format("mysdk: LogEventApi retry queue full, {} oldest dropped", dropped));
}

// A line of the retry file holds one record: a line break inside the JSON (insignificant
// whitespace there) would cut it in two.
std::string oneLine(std::string json) {
    std::replace(json.begin(), json.end(), '\n', ' ');
    std::replace(json.begin(), json.end(), '\r', ' ');
    return json;
}
}  // namespace

const char* nameOf(MyEventLog event) {
    // The enum value is the index, so the names must stand in the order of MyEventLog, and a new
    // event needs its name at the same position. The tables below follow the same rule.
    static constexpr const char* kNames[] = {
        "login",          "logLevel", "logInApp", "logResource",
        "logSessionMode", "logAd",    "logDie",   "AdsMaxConversionData"};
    return kNames[int(event)];
}
const char* nameOf(AdsTypeLog type) {
    return type == AdsTypeLog::Interstitial ? "Interstitial" : "Reward";
}
const char* nameOf(TypeDif difficulty) {
    static constexpr const char* kNames[] = {"Easy", "Normal", "Hard"};
    return kNames[int(difficulty)];
}
const char* nameOf(LevelPassStatus status) {
    static constexpr const char* kNames[] = {"Play", "PlayRe",    "PlayAgain", "Win",    "WinAgain",
                                             "Lose", "LoseAgain", "Skip",      "End4Re", "EndOther"};
    return kNames[int(status)];
}

LogEventApi& LogEventApi::Instance() {
    auto& holder = perEngine<Holder>();
    // The constructor loads the retry file, so the first call in an engine also reads the disk.
    if (!holder.instance) holder.instance = std::make_unique<LogEventApi>();
    return *holder.instance;
}

LogEventApi::LogEventApi() {
    load();
}

// ---- the address ----

std::string LogEventApi::address(MyEventLog event) const {
    // Without the facade, device id and country are sent empty.
    GameHelper* device = GameHelper::Instance();
    std::string deviceId;
    std::string country;
    if (device) {
        // The advertising id serves from three characters on; a shorter one gives way to the
        // device's own identifier.
        deviceId = device->AdsIdentify.size() > kMinDeviceIdLength ? device->AdsIdentify : device->deviceid;
        country = device->countryCode;
    }
    // The address is fixed when the event happens, so a retry days later still carries the
    // original country and createTime. The clock's milliseconds become whole seconds: 5999 gives
    // 5.
    return fmt::format("{}/{}?gameid={}&deviceid={}&version={}&platform={}&country={}&createTime={}",
                       prefs().get(foundation_keys::kLogUrl), nameOf(event), AppConfig::gameID,
                       queryValue(deviceId), AppConfig::verapp, queryValue(platform), queryValue(country),
                       GameHelper::CurrentTimeMilisReal() / 1000);
}

// ---- posting ----

void LogEventApi::LogEvent(MyEventLog eventLog, const std::string& jsonData, bool /*isFoceLog*/) {
    auto record = std::make_shared<ObjectLog>();
    record->url = address(eventLog);
    record->jsonData = oneLine(jsonData);
    // Only a stored 1 lets events out, and 1 is also the fallback. With the switch off the event
    // is dropped, not queued.
    if (prefs().get(foundation_keys::kLogOn) != 1) return;
    post(std::move(record), false);
}

// Sends one record, the oldest. The next follows from the reply in post(), so the queue empties
// one delivery at a time and rests after a failure.
void LogEventApi::pushMemLog() {
    if (queue_.empty()) return;
    std::shared_ptr<ObjectLog> head = queue_.front();
    // An event stored before the base was known waits for it.
    if (isRelative(head->url) && prefs().get(foundation_keys::kLogUrl).empty()) return;
    // Counted and written before the post, so a try still counts if the app ends before the reply.
    ++head->tryCount;
    rewrite(queue_);
    post(head, true);
}

void LogEventApi::post(std::shared_ptr<ObjectLog> record, bool isRetry) {
    std::string url = record->url;
    if (isRelative(url)) url = prefs().get(foundation_keys::kLogUrl) + url;
    ApiManager* web = ApiManager::Instance();
    // Still relative after the join means that the base is empty.
    if (isRelative(url) || !web) {
        // Nothing to post to yet: a new event is kept, a retry stays queued.
        if (!web) engine::Log::error("mysdk: LogEventApi no ApiManager; the event is kept for later");
        if (!isRetry) store(std::move(record));
        return;
    }
    web->postRequest(
        url, record->jsonData,
        [this, record, isRetry](bool success, const std::string& text) {
            // A completed request is not enough; the reply must also confirm the event.
            bool delivered = success && text.find(kDelivered) != std::string::npos;
            if (delivered) {
                if (isRetry) remove(record);
                // A delivery shows that the server can be reached, which makes this the moment to
                // try a stored event. It follows the removal, or the same record would go out
                // again.
                pushMemLog();
            } else if (!isRetry) {
                store(record);
            }
        },
        kPostTimeoutSeconds, false, false);
}

// ---- the retry file ----

void LogEventApi::store(std::shared_ptr<ObjectLog> record) {
    // The time of storing doubles as the id, and load() measures the record's age from it.
    record->logId = GameHelper::CurrentTimeMilisReal();
    record->tryCount = 0;
    // Works on a copy and takes it over only once the file is written, so a failed write leaves
    // the queue as it was and memory and file still agree.
    std::vector<std::shared_ptr<ObjectLog>> next = queue_;
    next.push_back(record);
    const size_t dropped = keepNewest(next);
    if (!rewrite(next)) return;  // logged; nothing is queued
    queue_ = std::move(next);
    logDropped(dropped);
}

void LogEventApi::remove(const std::shared_ptr<ObjectLog>& record) {
    // Posts overlap and a record may be delivered twice: it goes once, found by identity.
    auto it = std::find(queue_.begin(), queue_.end(), record);
    if (it == queue_.end()) return;
    queue_.erase(it);
    // If this write fails, the file still holds the delivered record, and a relaunch before the
    // next successful write posts it again.
    rewrite(queue_);
}

bool LogEventApi::rewrite(const std::vector<std::shared_ptr<ObjectLog>>& records) {
    engine::Files* disk = files();
    if (!disk) {
        engine::Log::warning("mysdk: ex=no file system for the retry file");
        return false;
    }
    std::string content;
    // One line a record in queue order, which lets load() restore the order; an empty queue leaves
    // an empty file.
    for (const auto& record : records) content += toLine(*record) + "\n";
    if (auto written = disk->write(retryPath(), content); !written) {
        engine::Log::warning("mysdk: ex=" + written.error);
        return false;
    }
    return true;
}

void LogEventApi::load() {
    engine::Files* disk = files();
    if (!disk || !disk->exists(retryPath())) return;
    std::string error;
    auto content = disk->read(retryPath(), &error);
    if (!content) {
        engine::Log::warning("mysdk: ex=" + error);
        return;
    }
    queue_.clear();
    const int64_t now = GameHelper::CurrentTimeMilisReal();
    for (const std::string& line : engine::split(*content, '\n', engine::SplitMode::DropEmpty)) {
        std::string why;
        auto record = fromLine(line, &why);
        // A line that cannot be read costs only its own record; the rest of the file still loads.
        if (!record) {
            engine::Log::warning("mysdk: ex=" + why);
            continue;
        }
        // After 4 tries and 4 days (345,600,000 ms) a record goes; with 4 tries in 2 days, or 1
        // try in 10 days, it stays. The skipped lines leave the file at the next rewrite.
        if (record->tryCount > kMaxTriesKept && now - record->logId > kMaxAgeMillis) continue;
        queue_.push_back(std::make_shared<ObjectLog>(std::move(*record)));
    }
    logDropped(keepNewest(queue_));
}

// ---- the shortcuts ----

void LogEventApi::logLogin() {
    GameHelper* device = GameHelper::Instance();
    // The doubled braces are how fmt writes a single one. Free text passes through jsonText(), so
    // a quote in it cannot end the JSON string early.
    LogEvent(MyEventLog::login,
             fmt::format("{{\"country\":\"{}\"}}", jsonText(device ? device->countryCode : std::string())),
             false);
}

void LogEventApi::logLevel(int lv, std::string_view gameMode, TypeDif typeDif,
                           LevelPassStatus passLevelStatus, int dua, std::string_view where) {
    // The duration goes out as a quoted text here, while logSessionMode() sends it as a number; a
    // reader of the events has to accept both.
    LogEvent(
        MyEventLog::logLevel,
        fmt::format("{{\"level\":{},\"mode\":\"{}\",\"levelDifficulty\":\"{}\",\"duration\":\"{}\","
                    "\"passLevelStatus\":\"{}\",\"where\":\"{}\"}}",
                    lv, jsonText(gameMode), nameOf(typeDif), dua, nameOf(passLevelStatus), jsonText(where)),
        false);
}

void LogEventApi::logInApp(std::string_view productId, std::string_view transactionId,
                           std::string_view purchaseToken, std::string_view currencyCode, float price,
                           std::string_view where) {
    LogEvent(
        MyEventLog::logInApp,
        fmt::format("{{\"level\":{},\"productId\":\"{}\",\"transactionId\":\"{}\",\"purchaseToken\":\"{}\","
                    "\"currencyCode\":\"{}\",\"price\":{},\"where\":\"{}\"}}",
                    GameRes::LevelCommon(), jsonText(productId), jsonText(transactionId),
                    jsonText(purchaseToken), jsonText(currencyCode), engine::toText(price), jsonText(where)),
        false);
}

void LogEventApi::logResource(int lv, std::string_view flowtype, std::string_view itemtype, int itemid,
                              std::string_view currency, int amount, int vaB, int vaA, std::string_view des) {
    // The amount keeps its sign, and valueAfter may be below zero: GameRes passes the plain sum,
    // not the balance it stores.
    LogEvent(MyEventLog::logResource,
             fmt::format(
                 "{{\"level\":{},\"flowType\":\"{}\",\"itemType\":\"{}\",\"itemId\":{},\"currency\":\"{}\","
                 "\"amount\":{},\"valueBefore\":{},\"valueAfter\":{},\"dictionaryDetail\":\"{}\"}}",
                 lv, jsonText(flowtype), jsonText(itemtype), itemid, jsonText(currency), amount, vaB, vaA,
                 jsonText(des)),
             false);
}

void LogEventApi::logSessionMode(int lv, std::string_view mode, int64_t startTime, int64_t endTime,
                                 int duration) {
    LogEvent(MyEventLog::logSessionMode,
             fmt::format("{{\"level\":{},\"mode\":\"{}\",\"startTime\":{},\"endTime\":{},\"duration\":{}}}",
                         lv, jsonText(mode), startTime, endTime, duration),
             false);
}

void LogEventApi::LogAds(AdsTypeLog typeLog, std::string_view where) {
    int count = prefs().get(foundation_keys::kLoggedAds);
    LogEvent(MyEventLog::logAd,
             fmt::format("{{\"level\":{},\"typeAd\":\"{}\",\"where\":\"{}\",\"count\":{}}}",
                         GameRes::LevelCommon(), nameOf(typeLog), jsonText(where), count),
             false);
    // The counter moves on whether or not the event was sent. From the fallback of 1, the first ad
    // reports 1 and stores 2, so numbers missing on the server can stem from undelivered events or
    // a switched-off log.
    prefs().set(foundation_keys::kLoggedAds, count + 1);
}

}  // namespace muster::Myapi
