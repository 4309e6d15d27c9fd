/*
 * Forwards global time reads to the one frame record that `bind` last received. The record is
 * borrowed, not copied, so its owner must unbind it before it goes away.
 */
#include "platform/time/Time.h"

namespace engine::Time {

namespace {
FrameTime* g_frame = nullptr;
const FrameTime& frame() {
    // Serves reads while nothing is bound, with a time scale of 1.
    static const FrameTime none;
    return g_frame ? *g_frame : none;
}
}  // namespace

void bind(FrameTime* frame) {
    g_frame = frame;
}

double time() {
    return frame().time;
}
double unscaledTime() {
    return frame().unscaledTime;
}
float deltaTime() {
    return frame().deltaTime;
}
float unscaledDeltaTime() {
    return frame().unscaledDeltaTime;
}
float fixedDeltaTime() {
    return float(kFrameSeconds);
}
float timeScale() {
    return frame().timeScale;
}
void setTimeScale(float scale) {
    // Without a bound frame the new scale is dropped.
    if (g_frame) g_frame->timeScale = clampedTimeScale(scale);
}
int64_t frameCount() {
    return frame().frameCount;
}

}  // namespace engine::Time
