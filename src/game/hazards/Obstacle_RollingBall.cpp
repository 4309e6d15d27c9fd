/*
 * Rolls the ball in two stages: a tween to the first waypoint, whose completion starts a path
 * tween through the others.
 */
#include "game/hazards/Obstacle_RollingBall.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace muster {

void Obstacle_RollingBall::onTriggerEnter(engine::Collider& /*other*/) {
    // Without a ball or a first waypoint `triggered` stays false, so a later contact can still
    // start the roll.
    if (triggered || !theBall || tranPaths.empty() || !tranPaths[0]) return;
    triggered = true;
    engine::Handle<Obstacle_RollingBall> self(this);
    engine::Vec3 first = tranPaths[0]->transform().position();
    engine::tweens::move(theBall->transform(), first, duration).onComplete([self] {
        // This component or the ball may be gone by the time the first tween ends.
        if (!self || !self->theBall) return;
        self->pos.clear();
        for (size_t i = 1; i < self->tranPaths.size(); ++i)
            if (self->tranPaths[i]) self->pos.push_back(self->tranPaths[i]->transform().position());
        auto kind = self->pathType == 1   ? engine::CurveKind::CatmullRom
                    : self->pathType == 2 ? engine::CurveKind::CubicBezier
                                          : engine::CurveKind::Linear;
        engine::tweens::path(self->theBall->transform(), self->pos, self->duration, kind, 10)
            .setEase(engine::Ease::Linear);
    });
}

}  // namespace muster
