/*
 * Splits a shot in two: `TriggerSkill` deals the damage once, however many beams there are, and
 * the `follow` routine draws. The subclasses only supply `beams()`, the pairs of a line and its
 * start point. That list is copied into the routine and into each delayed hiding, so both work on
 * the beams as they were when the shot began.
 */
#include "game/units/Laser.h"

#include "game/Helper.h"
#include "game/units/Controller.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/scene/GameObject.h"

namespace muster {

namespace {
constexpr float kBeamVolume = 0.5f;
}

std::vector<Laser::Beam> Laser::beams() const {
    return {{lineRenderer, startPoint}};
}

std::vector<Laser::Beam> Laser2::beams() const {
    std::vector<Beam> out;
    // With three lines and two start points the third line gets an empty start, and `follow`
    // leaves that line's first point where it was.
    for (size_t i = 0; i < lineRenderer.size(); ++i)
        out.push_back(
            {lineRenderer[i], i < startPoint.size() ? startPoint[i] : engine::Handle<engine::GameObject>()});
    return out;
}

void BeamWeapon::hide(const std::vector<Beam>& shown) {
    for (const Beam& b : shown)
        if (engine::LineRenderer* line = b.line.get()) {
            line->setEnabled(false);
            line->gameObject().setActive(false);
        }
}

void BeamWeapon::OnEquip() {
    hide(beams());
}

void BeamWeapon::TriggerSkill(Controller* controller, Controller* target) {
    if (!controller || !target) return;
    std::vector<Beam> shown = beams();
    for (const Beam& b : shown)
        if (engine::LineRenderer* line = b.line.get()) line->gameObject().setActive(true);
    target->OnTakeDamage(hitOf(controller->stats.damage));
    playActiveSound(kBeamVolume);
    startRoutine(follow(std::move(shown), engine::Handle<Controller>(target)));
}

engine::Routine BeamWeapon::follow(std::vector<Beam> shown, engine::Handle<Controller> target) {
    for (const Beam& b : shown)
        if (engine::LineRenderer* line = b.line.get()) line->setEnabled(true);
    float timer = kBeamSeconds;
    while (timer > 0) {
        timer -= engine::Engine::current().frameTime().deltaTime;
        // The target may be gone before the routine ends, so it is looked up each frame; without
        // it the far end stays put while the near end still follows the weapon.
        Controller* aimed = target.get();
        for (const Beam& b : shown) {
            engine::LineRenderer* line = b.line.get();
            if (!line) continue;
            line->setPositionCount(2);
            if (engine::GameObject* from = b.from.get()) line->setPosition(0, from->transform().position());
            if (aimed) line->setPosition(1, aimed->transform().position() + engine::Vec3(0, kAboveTarget, 0));
        }
        // The loop never switches a line back on, so the first hiding to fall due ends the beam.
        // The last is set at about 1 s and falls due near 1.3 s.
        Helper::Delay(kHideDelay, [shown] { hide(shown); });
        co_await engine::nextFrame();
    }
}

}  // namespace muster
