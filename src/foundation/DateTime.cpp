/*
 * Splits a time into whole seconds, rounded down, and a fraction that counts forward from them,
 * then derives the calendar fields on demand. Because the rounding is downward on both sides of
 * 1970, the fields come out right for earlier dates without special cases.
 */
#include "foundation/DateTime.h"

#include "platform/time/Calendar.h"

namespace muster {

using engine::civilFromDays;
using engine::daysFromCivil;
using engine::floorDiv;
using engine::kSecondsPerDay;

namespace {
// Floors where plain division would not: second -1 belongs to day -1, not day 0.
int64_t dayNumber(int64_t seconds) {
    return floorDiv(seconds, kSecondsPerDay);
}
}  // namespace

DateTime DateTime::fromUnixMillis(int64_t millis, DateTimeKind kind) {
    DateTime t;
    t.seconds_ = floorDiv(millis, 1000);
    // The floored second keeps this at 0 or above: -1 ms becomes second -1 plus 9,990,000 ticks.
    t.subTicks_ = int32_t((millis - t.seconds_ * 1000) * kTicksPerMillisecond);
    t.kind_ = kind;
    return t;
}

DateTime DateTime::fromUnixSeconds(int64_t seconds, DateTimeKind kind) {
    DateTime t;
    t.seconds_ = seconds;
    t.kind_ = kind;
    return t;
}

// Nothing is range-checked. An hour of 24 carries into the next day through the sum, but
// millisecond must be 0 to 999, as it goes into the fraction without a carry.
DateTime DateTime::fromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
    DateTime t;
    t.seconds_ = daysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    t.subTicks_ = int32_t(millisecond * kTicksPerMillisecond);
    t.kind_ = kind;
    return t;
}

int DateTime::year() const {
    return int(civilFromDays(dayNumber(seconds_)).year);
}
int DateTime::month() const {
    return civilFromDays(dayNumber(seconds_)).month;
}
int DateTime::day() const {
    return civilFromDays(dayNumber(seconds_)).day;
}
int DateTime::dayOfYear() const {
    const int64_t days = dayNumber(seconds_);
    return int(days - daysFromCivil(civilFromDays(days).year, 1, 1) + 1);
}
// The rest after the floored day is 0 to 86,399, so second -1 reads as 23:59:59.
int DateTime::hour() const {
    return int((seconds_ - dayNumber(seconds_) * kSecondsPerDay) / 3600);
}
int DateTime::minute() const {
    return int((seconds_ - dayNumber(seconds_) * kSecondsPerDay) % 3600 / 60);
}
int DateTime::second() const {
    return int((seconds_ - dayNumber(seconds_) * kSecondsPerDay) % 60);
}

// Milliseconds of whole seconds plus a 100 ns fraction, truncated toward zero.
static int64_t truncatedMillis(int64_t seconds, int64_t ticks) {
    const int64_t whole = floorDiv(ticks, DateTime::kTicksPerMillisecond);
    const int64_t rest = ticks - whole * DateTime::kTicksPerMillisecond;
    const int64_t floorMillis = seconds * 1000 + whole;
    // Flooring went one too low for a negative value with a rest: one tick before 1970 gives -1
    // with rest 9,999, corrected to 0.
    return floorMillis < 0 && rest > 0 ? floorMillis + 1 : floorMillis;
}

int64_t DateTime::unixMillis() const {
    return truncatedMillis(seconds_, subTicks_);
}

int64_t DateTime::millisSince(const DateTime& other) const {
    // The tick difference may be negative, which the floor division there absorbs. The kinds are
    // not compared.
    return truncatedMillis(seconds_ - other.seconds_, int64_t(subTicks_) - int64_t(other.subTicks_));
}

}  // namespace muster
