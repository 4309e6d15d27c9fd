#pragma once
// Frame time. The engine steps at a fixed 60 Hz: each frame moves unscaled time by 1/60 s and
// game (scaled) time by 1/60 s times the time scale, so game rules that count frames stay exact.
// Time spent paused never enters either clock.

#include <cstdint>

namespace engine {

constexpr double kFrameSeconds = 1.0 / 60.0;

struct FrameTime {
    double time = 0;          // scaled seconds since launch
    double unscaledTime = 0;  // unscaled seconds since launch
    float deltaTime = 0;      // scaled seconds of this frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
};

// Time scales below zero read as zero.
inline float clampedTimeScale(float scale) {
    return scale < 0 ? 0 : scale;
}

// Reads of the running engine's frame time; zero when none runs.
namespace Time {
// The engine hands its frame time to these reads for its lifetime, and null at its end.
void bind(FrameTime* frame);
double time();
double unscaledTime();
float deltaTime();
float unscaledDeltaTime();
float fixedDeltaTime();
float timeScale();
void setTimeScale(float scale);
int64_t frameCount();
}  // namespace Time

}  // namespace engine
