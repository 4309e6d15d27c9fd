#pragma once
// The clocks and the chance the engine hands to everything above it. The wall clock and the time
// zone are injected (the window uses the machine's, the test driver a simulated one), and so is
// the random source, so that one seed and one script give one run.

#include <cstdint>
#include <random>

namespace engine {

// UTC wall clock in milliseconds since 1970, plus the device's offset from UTC.
class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual int64_t utcMillis() const = 0;
    virtual int utcOffsetMinutes() const = 0;
    // Device local time: UTC moved by the zone offset, still counted from 1970.
    int64_t localMillis() const { return utcMillis() + int64_t(utcOffsetMinutes()) * 60'000; }
};

// The machine's own clock and zone.
class SystemWallClock final : public WallClock {
  public:
    int64_t utcMillis() const override;
    int utcOffsetMinutes() const override;
};

// A clock that moves only when told: the driver advances it by each frame and by `away`.
class ManualWallClock final : public WallClock {
  public:
    explicit ManualWallClock(int64_t startUtcMillis = 1'893'499'200'000, int offsetMinutes = 0)
        : now_(startUtcMillis), offset_(offsetMinutes) {}
    int64_t utcMillis() const override { return now_; }
    int utcOffsetMinutes() const override { return offset_; }
    void advanceMicros(int64_t micros) {
        micros_ += micros;
        now_ += micros_ / 1000;
        micros_ %= 1000;
    }
    void set(int64_t utcMillis) { now_ = utcMillis; }
    void setOffsetMinutes(int minutes) { offset_ = minutes; }

  private:
    int64_t now_;
    int64_t micros_ = 0;
    int offset_;
};

// The random source of the game and the services.
class Random {
  public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}
    void reseed(uint64_t seed) { engine_.seed(seed); }
    // Uniform integer in [min, max); gives min when the range is empty or reversed the other
    // way round (callers with game rules of their own build on this).
    int range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max], both ends included.
    float range(float minInclusive, float maxInclusive);
    float value01();
    std::mt19937_64& generator() { return engine_; }

  private:
    std::mt19937_64 engine_;
};

}  // namespace engine
