/*
 * Plays a list of phases by chaining tweens: run starts one phase's tween, and its completion
 * calls run for the next. Targets are worked out by phaseEnd as each phase starts, which makes
 * relative moves build on the last position. After the last phase the chain resumes at loopFrom
 * or, without `repeat`, ends and clears running_.
 */
#include "game/hazards/PhaseLoop.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace muster {

PhaseEnd phaseEnd(const Phase& phase, const engine::Transform& t) {
    PhaseEnd end;
    // Read in the same space, world or local, that run's tween will move in.
    end.position = phase.kind == Phase::Kind::MoveWorld ? t.position() : t.localPosition();
    end.euler = phase.kind == Phase::Kind::TurnBy ? t.eulerAngles() : phase.euler;
    end.scale = t.localScale();
    switch (phase.kind) {
        case Phase::Kind::MoveLocal:
        case Phase::Kind::MoveWorld:
            end.position[phase.axis] += phase.amount;
            break;
        case Phase::Kind::TurnBy:
            end.euler[phase.axis] += phase.amount;
            break;
        case Phase::Kind::ScaleTo:
            end.scale = phase.scale;
            break;
        case Phase::Kind::ScaleAxisTo:
            // The other two axes keep their present scale.
            end.scale[phase.axis] = phase.amount;
            break;
        case Phase::Kind::TurnLocalTo:
        case Phase::Kind::TurnWorldTo:
            break;
    }
    return end;
}

engine::Transform* PhaseLoop::partTransform(int part) {
    // Part numbers start at one: part 2 is parts[1]. A number past the list or an unset handle
    // gives null.
    if (part <= 0) return &transform();
    size_t i = size_t(part - 1);
    return i < parts.size() && parts[i] ? &parts[i]->transform() : nullptr;
}

void PhaseLoop::Begin(size_t first) {
    if (phases.empty()) return;
    running_ = true;
    // A start past the end wraps: 5 of 4 phases begins at index 1.
    run(first % phases.size());
}

void PhaseLoop::run(size_t index) {
    if (!alive()) return;
    current_ = index;
    const Phase phase = phases[index];
    engine::Transform* t = partTransform(phase.part);
    if (!t) return;
    PhaseEnd end = phaseEnd(phase, *t);
    engine::Tween tween;
    switch (phase.kind) {
        case Phase::Kind::MoveLocal:
            tween = engine::tweens::localMove(*t, end.position, phase.time);
            break;
        case Phase::Kind::MoveWorld:
            tween = engine::tweens::move(*t, end.position, phase.time);
            break;
        case Phase::Kind::TurnBy:
            tween = engine::tweens::rotate(*t, end.euler, phase.time, engine::RotateMode::Beyond360);
            break;
        case Phase::Kind::TurnLocalTo:
            tween = engine::tweens::localRotate(*t, end.euler, phase.time);
            break;
        case Phase::Kind::TurnWorldTo:
            tween = engine::tweens::rotate(*t, end.euler, phase.time);
            break;
        case Phase::Kind::ScaleTo:
        case Phase::Kind::ScaleAxisTo:
            tween = engine::tweens::scale(*t, end.scale, phase.time);
            break;
    }
    // The stall is waited out before the motion, not after it.
    tween.setEase(phase.ease).setDelay(phase.stall);
    size_t next = index + 1;
    bool last = next >= phases.size();
    if (last && !repeat) {
        tween.onComplete([this, handle = engine::Handle<PhaseLoop>(this)] {
            if (handle) running_ = false;
        });
        return;
    }
    // With three phases and loopFrom 1 the order is 0, 1, 2, 1, 2.
    if (last) next = loopFrom % phases.size();
    // At least one phase of a repeating cycle must leave withNext off, or run would call itself
    // without end.
    if (phase.withNext) {
        // The next phase starts together with this one; the cycle goes on from the one after.
        run(next);
        return;
    }
    engine::Handle<PhaseLoop> self(this);
    tween.onComplete([self, next] {
        // The handle guards against the loop being destroyed before its tween completes.
        if (self) self->run(next);
    });
}

}  // namespace muster
