#pragma once
// A calendar date and wall-clock time at 100 ns resolution, with a marker that says whether it
// is UTC, local or unspecified. It counts from 1970-01-01 00:00:00 of its own wall clock and
// never shifts between zones by itself; years past 9999 are fine (stamps read as seconds reach
// them). Durations between two values are plain 100 ns counts.

#include <cstdint>

namespace muster {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
  public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMillisecond = 10'000;

    DateTime() = default;
    static DateTime fromUnixMillis(int64_t millis, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime fromUnixSeconds(int64_t seconds, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime fromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    int64_t unixSeconds() const { return seconds_; }
    // Fraction of the second in 100 ns steps, 0 to 9,999,999.
    int32_t subTicks() const { return subTicks_; }
    DateTimeKind kind() const { return kind_; }

    int year() const;
    int month() const;
    int day() const;
    // 1 for 1 January up to 365 or 366.
    int dayOfYear() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const { return subTicks_ / int32_t(kTicksPerMillisecond); }

    // Milliseconds of the wall-clock value since 1970, truncated toward zero.
    int64_t unixMillis() const;
    // This value minus `other`, in milliseconds truncated toward zero.
    int64_t millisSince(const DateTime& other) const;

    bool operator==(const DateTime& o) const { return seconds_ == o.seconds_ && subTicks_ == o.subTicks_; }

  private:
    int64_t seconds_ = 0;
    int32_t subTicks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace muster
