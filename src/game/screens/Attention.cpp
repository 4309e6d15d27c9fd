/*
 * Swings an object's scale between 1 and 1.08 in an endless tween, and puts it back to 1 whenever
 * the breathing starts or stops.
 */
#include "game/screens/Attention.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace muster {

void Attention::setRunning(bool running) {
    // A repeated call changes nothing, so a breath under way is not restarted, unless it asks to
    // run while no tween is held.
    if (running == running_ && (!running || breath_)) return;
    running_ = running;
    breath_.kill();
    transform().setLocalScale(engine::vec3::one);
    if (running)
        breath_ = engine::tweens::scale(transform(), 1 + kGrowth, kBreathSeconds)
                      .setEase(engine::Ease::InOutQuad)
                      .setLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace muster
