/*
 * Builds an event record by walking a fixed table of keys, each paired with a small function that
 * makes its value from the event name or from a LogRecordSources. buildLogRecord lays down the
 * base and the event's parameters first and lets the table fill what is still absent. The other
 * functions are pure rules for dates, sequence ids and A/B texts; they keep no state, so the same
 * input gives the same result.
 */
#include "services/event_log/LogRecord.h"

#include <array>

#include "platform/time/Calendar.h"
#include "services/ServiceKeys.h"

namespace muster {

namespace {

// Two below the largest 32-bit int, so adding one to a smaller id cannot overflow.
constexpr int kLastSequenceId = 2'147'483'645;
constexpr const char* kDefaultGroup = "default";
constexpr std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
// 1970-01-01 was a Thursday: four days after a Sunday.
constexpr int64_t kEpochWeekday = 4;

using Sources = LogRecordSources;

// clang-format off
constexpr std::array<LogRecordKey, 28> kKeys = {{
    {"eventName",       [](std::string_view name, Sources&) { return engine::Json(name); }},
    {"sequenceId",      [](std::string_view, Sources& s) { return engine::Json(s.nextSequenceId()); }},
    {"_ts",             [](std::string_view, Sources& s) { return engine::Json(s.now()); }},
    {"timestamp",       [](std::string_view, Sources& s) { return engine::Json(s.now()); }},
    {"user_id",         [](std::string_view, Sources& s) { return engine::Json(s.userId()); }},
    {"app_name",        [](std::string_view, Sources& s) { return engine::Json(s.appName()); }},
    {"app_version",     [](std::string_view, Sources& s) { return engine::Json(s.appVersion()); }},
    {"language",        [](std::string_view, Sources& s) { return engine::Json(s.language()); }},
    {"country",         [](std::string_view, Sources& s) { return engine::Json(s.country()); }},
    {"device_info",     [](std::string_view, Sources& s) { return engine::Json(s.deviceInfo()); }},
    {"event_date",      [](std::string_view, Sources& s) { return engine::Json(yyyymmdd(s.now())); }},
    {"session_number",  [](std::string_view, Sources& s) { return engine::Json(s.sessionNumber()); }},
    {"session_id",      [](std::string_view, Sources& s) { return engine::Json(s.sessionId()); }},
    {"install_day",     [](std::string_view, Sources& s) {
                            // An unknown first join counts as today, which agrees with
                            // retentionDay() giving 0 for the same case.
                            int64_t first = s.firstJoin();
                            return engine::Json(yyyymmdd(first == 0 ? s.now() : first)); }},
    {"retention_day",   [](std::string_view, Sources& s) {
                            return engine::Json(retentionDay(s.now(), s.firstJoin())); }},
    // The record's key is the stored counter's name.
    {service_keys::kLogActiveDay.name, [](std::string_view, Sources& s) { return engine::Json(s.activeDay()); }},
    {"local_hour",      [](std::string_view, Sources& s) { return engine::Json(s.localHour()); }},
    {"local_weekday",   [](std::string_view, Sources& s) { return engine::Json(weekdayText(s.now())); }},
    {"allow_tracking",  [](std::string_view, Sources& s) { return engine::Json(s.allowTracking()); }},
    {"connection_type", [](std::string_view, Sources& s) { return engine::Json(s.connectionType()); }},
    {"media_source",    [](std::string_view, Sources& s) { return engine::Json(s.mediaSource()); }},
    {"campaign",        [](std::string_view, Sources& s) { return engine::Json(s.campaign()); }},
    {"af_adset",        [](std::string_view, Sources& s) { return engine::Json(s.afAdset()); }},
    {"af_ad",           [](std::string_view, Sources& s) { return engine::Json(s.afAd()); }},
    {"af_ad_id",        [](std::string_view, Sources& s) { return engine::Json(s.afAdId()); }},
    {"ab_test",         [](std::string_view, Sources& s) { return engine::Json(s.abTest()); }},
    {"current_level",   [](std::string_view, Sources& s) { return engine::Json(s.currentLevel()); }},
    {"platform",        [](std::string_view, Sources& s) { return engine::Json(s.platform()); }},
}};
// clang-format on

}  // namespace

std::span<const LogRecordKey> logRecordKeys() {
    // The table has static storage, so the returned span stays valid for the whole run.
    return kKeys;
}

engine::Json buildLogRecord(std::string_view eventName, const engine::Json& base, const engine::Json& params,
                            LogRecordSources& sources) {
    // Anything other than a dictionary, null included, is replaced by an empty one.
    engine::Json record = base.isDict() ? base : engine::Json::dict();
    if (!params.isNull()) record.set("eventData", params);
    // A key already in the base keeps its value and its function is not called. That matters for
    // sequenceId, where the call uses up an id.
    for (const LogRecordKey& key : kKeys)
        if (!record.contains(key.name)) record.set(std::string(key.name), key.value(eventName, sources));
    return record;
}

int64_t dayNumber(int64_t millis) {
    // Floors instead of truncating, so times before 1970 fall on the right day: -1 ms is day -1,
    // not day 0.
    return engine::floorDiv(millis, engine::kMillisPerDay);
}

int yyyymmdd(int64_t millis) {
    engine::CivilDate date = engine::civilFromDays(dayNumber(millis));
    // Packs the date into decimal digits: 5 March 2024 is 20240000 + 300 + 5 = 20240305. Such
    // numbers sort by date, but their difference is not a count of days.
    return int(date.year * 10000 + date.month * 100 + date.day);
}

std::string weekdayText(int64_t millis) {
    // Day 0 gives index 4 and the text "5 - Thursday". The second modulo handles days before 1970,
    // where % can be negative: day -5 gives -1, then 6, a Saturday. Without it the array index
    // would be out of range.
    int64_t index = ((dayNumber(millis) + kEpochWeekday) % 7 + 7) % 7;  // 0 is Sunday
    return std::to_string(index + 1) + " - " + kWeekdays[size_t(index)];
}

// Counts full 24-hour spans, not calendar dates: a join at 23:00 is still day 0 at 01:00 the next
// morning and becomes day 1 at 23:00. A clock set back by a day or more gives a negative number.
int retentionDay(int64_t now, int64_t firstJoin) {
    if (firstJoin == 0) return 0;
    return int((now - firstJoin) / engine::kMillisPerDay);
}

int nextSequenceAfter(int current) {
    // Wraps to 1 and not 0, because the manager reads 0 as an id not loaded yet.
    return current >= kLastSequenceId ? 1 : current + 1;
}

// For the groups "", "default", "a" and "b" the result is "a,b". The key list is only tested for
// presence; the texts come from the groups alone.
std::string abTestText(const std::optional<std::vector<std::string>>& keys,
                       const std::vector<std::string>& groups) {
    if (!keys) return kDefaultGroup;
    std::string joined;
    for (const std::string& group : groups) {
        if (group.empty() || group == kDefaultGroup) continue;
        if (!joined.empty()) joined += ',';
        joined += group;
    }
    return joined.empty() ? std::string(kDefaultGroup) : joined;
}

std::optional<std::vector<std::string>> parseAbTestKeys(std::string_view text) {
    auto parsed = engine::Json::parse(text);
    if (!parsed || !parsed->isList()) return std::nullopt;
    std::vector<std::string> keys;
    for (const engine::Json& element : *parsed->asList()) {
        // One element that is not a text rejects the whole list, so a partly read list is never
        // used. An empty array is accepted and gives an empty list, which differs from none here
        // but also ends as "default" in abTestText().
        if (!element.isText()) return std::nullopt;
        keys.push_back(element.text());
    }
    return keys;
}

std::string toVorlithLine(const engine::Json& log) {
    return log.dump();
}

}  // namespace muster
