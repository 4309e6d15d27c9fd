#include "platform/time/Time.h"

#include "platform/engine/Engine.h"

namespace engine::Time {

namespace {
const FrameTime& frame() {
    static const FrameTime none;
    Engine* e = Engine::currentOrNull();
    return e ? e->frameTime() : none;
}
}  // namespace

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
    if (Engine* e = Engine::currentOrNull()) e->setTimeScale(scale);
}
int64_t frameCount() {
    return frame().frameCount;
}

}  // namespace engine::Time
