#include "foundation/DateTime.h"

namespace muster {

namespace {
constexpr int64_t kSecondsPerDay = 86'400;

int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

struct Civil {
    int64_t year;
    int month;
    int day;
};

// Days since 1970-01-01 to a proleptic Gregorian date, and back (the era method: 400-year cycles).
Civil civilFromDays(int64_t z) {
    z += 719'468;
    const int64_t era = floorDiv(z, 146'097);
    const int64_t doe = z - era * 146'097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2), month, day};
}

int64_t daysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2;
    const int64_t era = floorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + doe - 719'468;
}

int64_t dayNumber(int64_t seconds) {
    return floorDiv(seconds, kSecondsPerDay);
}
}  // namespace

DateTime DateTime::fromUnixMillis(int64_t millis, DateTimeKind kind) {
    DateTime t;
    t.seconds_ = floorDiv(millis, 1000);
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
    return floorMillis < 0 && rest > 0 ? floorMillis + 1 : floorMillis;
}

int64_t DateTime::unixMillis() const {
    return truncatedMillis(seconds_, subTicks_);
}

int64_t DateTime::millisSince(const DateTime& other) const {
    return truncatedMillis(seconds_ - other.seconds_, int64_t(subTicks_) - int64_t(other.subTicks_));
}

}  // namespace muster
