/*
 * Turns local milliseconds into a fixed-width text and back, so that stored times can be compared
 * as numbers. Reading is strict: wrong length, separators or field values give no value, and
 * callers treat that as an unset time.
 */
#include "game/rewards/LocalTimeText.h"

#include <fmt/format.h>

#include "foundation/DateTime.h"
#include "platform/engine/Engine.h"
#include "platform/time/Calendar.h"

namespace muster {

namespace {
constexpr size_t kLength = 23;  // yyyy-MM-dd HH:mm:ss.fff

// The digits at [from, from + count) as a number, or -1 when any is not a digit.
int digits(const std::string& text, size_t from, size_t count) {
    // No run of digits reads as negative, so -1 marks a failure that the range checks in
    // parseLocalTime catch.
    return engine::readDigits(text, from, count).value_or(-1);
}
}  // namespace

std::string formatLocalTime(int64_t localMillis) {
    DateTime t = DateTime::fromUnixMillis(localMillis, DateTimeKind::Local);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", t.year(), t.month(), t.day(), t.hour(),
                       t.minute(), t.second(), t.millisecond());
}

std::optional<int64_t> parseLocalTime(const std::string& text) {
    // The length is tested first, which makes the fixed positions below valid to index.
    if (text.size() != kLength || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':' || text[19] != '.')
        return std::nullopt;
    int year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    int hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
    int milli = digits(text, 20, 3);
    // An hour of 24 or a second of 60 is refused rather than carried over. Three digits cannot
    // exceed 999, so milli needs only the lower test.
    if (year < 1970 || !engine::isValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59 || milli < 0)
        return std::nullopt;
    return DateTime::fromCivil(year, month, day, hour, minute, second, milli, DateTimeKind::Local)
        .unixMillis();
}

int64_t localNowMillis() {
    return engine::Engine::current().wallClock().localMillis();
}

}  // namespace muster
