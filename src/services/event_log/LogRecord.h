#pragma once
// How one event-log record is made: the common keys every record carries after the event's own
// parameters, as one table in the order the ingest service reads them, and the small rules
// behind their values (dates and weekdays of the device clock, the A/B text, the sequence id's
// wrap). Times are device-clock milliseconds since 1970, read as UTC dates; only the local hour
// applies the device's zone offset.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Json.h"

namespace muster {

// Where a record's common values come from. The manager answers from the settings and the
// services; tests answer from a fixture. Each value is asked for only when the record lacks its key.
class LogRecordSources {
  public:
    virtual ~LogRecordSources() = default;
    virtual int64_t now() = 0;  // device-clock milliseconds, the same for every key of one record
    virtual int nextSequenceId() = 0;
    virtual std::string userId() = 0;
    virtual std::string appName() = 0;
    virtual std::string appVersion() = 0;
    virtual std::string language() = 0;
    virtual std::string country() = 0;
    virtual std::string deviceInfo() = 0;  // model "," name
    virtual int sessionNumber() = 0;
    virtual std::string sessionId() = 0;
    virtual int64_t firstJoin() = 0;  // device ms of the first start; 0 when unknown
    virtual int activeDay() = 0;
    virtual int localHour() = 0;
    virtual int allowTracking() = 0;
    virtual std::string connectionType() = 0;
    virtual std::string mediaSource() = 0;
    virtual std::string campaign() = 0;
    virtual std::string afAdset() = 0;
    virtual std::string afAd() = 0;
    virtual std::string afAdId() = 0;
    virtual std::string abTest() = 0;
    virtual int currentLevel() = 0;
    virtual std::string platform() = 0;
};

// One common key and how its value is made.
struct LogRecordKey {
    std::string_view name;
    engine::Json (*value)(std::string_view eventName, LogRecordSources& sources);
};

// The common keys in the order they are added: 28 of them.
std::span<const LogRecordKey> logRecordKeys();

// A record's key-value pairs: a copy of `base` (a dictionary, or null for none), "eventData" =
// `params` when they are not null, then each common key the dictionary lacks, in table order.
engine::Json buildLogRecord(std::string_view eventName, const engine::Json& base, const engine::Json& params,
                            LogRecordSources& sources);

// The UTC date of device-clock milliseconds as yyyyMMdd.
int yyyymmdd(int64_t millis);
// Days since 1970 of device-clock milliseconds, as calendar dates are compared.
int64_t dayNumber(int64_t millis);
// "N - Name": the weekday counted from Sunday = 1, with its English name ("1 - Sunday").
std::string weekdayText(int64_t millis);
// Whole days from `firstJoin` to `now`, truncated; 0 when the first join is unknown (0).
int retentionDay(int64_t now, int64_t firstJoin);
// The sequence id after `current`: one more, or 1 past 2,147,483,645.
int nextSequenceAfter(int current);

// The A/B text: the non-empty groups that are not "default", joined by ","; "default" when
// none is left or there is no key list.
std::string abTestText(const std::optional<std::vector<std::string>>& keys,
                       const std::vector<std::string>& groups);
// The A/B key list of a stored or remote text: a JSON array of texts, or none when it is not one.
std::optional<std::vector<std::string>> parseAbTestKeys(std::string_view text);

// The record's line for the ingest service: its key-value pairs as compact JSON, all written.
std::string toVorlithLine(const engine::Json& log);

}  // namespace muster
