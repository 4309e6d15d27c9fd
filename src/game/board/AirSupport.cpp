/*
 * Flies the plane as a sequence of movements that share the `tween` member: `Partrol` loops over
 * the points, `SendSupport` replaces the loop with a straight flight, and the end of that flight
 * calls `DropDown`, which releases the unit and lets the plane leave. `Complete` skips whatever
 * remains and puts the unit on its spot, while `MoveOut` leaves without a drop. `SendSupport` has
 * to set `pos` before `DropDown` or `Complete` reads it. Once `complete` is true, a further
 * `Complete` does nothing.
 */
#include "game/board/AirSupport.h"

#include "game/board/BattleController.h"
#include "game/units/AICharacter.h"
#include "game/units/AnimatorHandle.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace muster {

namespace {
constexpr int kPathResolution = 10;
constexpr float kFaceSeconds = 0.5f;
constexpr const char* kFloating = "IsFloating";
}  // namespace

void AirSupport::awake() {
    engine::ColliderPresses::of(engine::Engine::current());
}

void AirSupport::turnTowards(engine::Vec3 target, float seconds) {
    // `lookRotation` takes a direction rather than a point, so the plane's own position is
    // subtracted first.
    engine::Vec3 d = target - transform().position();
    engine::tweens::rotateQuaternion(transform(), engine::lookRotation(d), seconds);
}

void AirSupport::Partrol(AICharacter* unit, BattleController* board) {
    isActive = true;
    battleController = engine::Handle<BattleController>(board);
    complete = false;
    gameObject().setActive(true);
    if (!point.empty() && point[0]) transform().setPosition(point[0]->transform().position());
    character = engine::Handle<AICharacter>(unit);
    p = engine::Handle<engine::GameObject>(gameObject().parent());
    if (unit) {
        unit->transform().setParent(&transform(), false);
        // As a child of the plane the unit follows its flight without a tween of its own, hanging
        // `kCarryDepth` below it.
        unit->transform().setLocalPosition({0, -kCarryDepth, 0});
        unit->transform().setLocalRotation(engine::identityQuat());
        if (engine::ParticleSystem* landing = fx.get()) {
            landing->transform().setParent(&unit->transform(), false);
            landing->transform().setLocalPosition(engine::vec3::zero);
            landing->stop();
        }
    }
    std::vector<engine::Vec3> path;
    // The plane already stands on point 0, so the path begins at point 1 and wraps round: four
    // points give 1, 2, 3, 0.
    for (size_t i = 1; i <= point.size(); ++i)
        if (auto* o = point[i % point.size()].get()) path.push_back(o->transform().position());
    if (path.empty()) return;
    tween = engine::tweens::path(transform(), path, kLoopSeconds, engine::CurveKind::Linear, kPathResolution)
                .setEase(engine::Ease::Linear)
                .setLoops(-1)
                .onWaypoint([this](int i) {
                    // Waypoint i of the path is point i + 1; then it heads for the one after.
                    size_t next = (size_t(i) + 2) % point.size();
                    // With four points, waypoint 0 is point 1 and the plane turns to point 2; at
                    // waypoint 2, which is point 3, the index 4 wraps to 0.
                    if (auto* o = point[next].get()) turnTowards(o->transform().position(), kTurnSeconds);
                });
}

void AirSupport::SendSupport(engine::Vec3 position) {
    // The patrol loops without end, so it has to stop before another tween moves the same
    // transform.
    tween.kill();
    pos = position;
    engine::Vec3 over{pos.x, kFlightHeight, pos.z};
    turnTowards(over, kFaceSeconds);
    // Only the x distance sets the time: 25 units at speed 10 take 2.5 seconds, whatever the
    // difference in z.
    float seconds = std::abs(pos.x - transform().position().x) / speed;
    tween = engine::tweens::move(transform(), over, seconds).setEase(engine::Ease::Linear).onComplete([this] {
        DropDown();
    });
}

void AirSupport::DropDown() {
    if (AICharacter* unit = character.get()) {
        if (AnimatorHandle* a = unit->animatorHandle.get()) a->SetBool(kFloating, true);
        engine::GameObject* home = p.get();
        // The unit changes parent before it falls; still attached to the plane, it would be
        // carried away by `leave`.
        unit->transform().setParent(home ? &home->transform() : nullptr, true);
        unit->transform().setLocalRotation(engine::identityQuat());
        // The landing callback runs `kDropSeconds` later, when the unit may no longer exist, so it
        // keeps a handle and looks the unit up again.
        engine::Handle<AICharacter> weak(unit);
        engine::tweens::moveY(unit->transform(), pos.y, kDropSeconds)
            .setEase(engine::Ease::InCubic)
            .onComplete([this, weak] {
                complete = true;
                if (AICharacter* landed = weak.get())
                    if (AnimatorHandle* a = landed->animatorHandle.get()) a->SetBool(kFloating, false);
                if (engine::ParticleSystem* landing = fx.get()) landing->play();
            });
    }
    // The plane departs at once, without waiting for the landing, and also when there is no unit
    // to drop.
    leave();
}

void AirSupport::leave() {
    engine::Vec3 local = transform().localPosition();
    engine::GameObject* parent = gameObject().parent();
    engine::Vec3 ahead = parent ? parent->transform().transformPoint({local.x, local.y, kLeaveX})
                                : engine::Vec3(local.x, local.y, kLeaveX);
    turnTowards(ahead, kTurnSeconds);
    tween = engine::tweens::localMoveX(transform(), kLeaveX, kLeaveSeconds);
}

void AirSupport::Complete() {
    if (complete) return;
    tween.kill();
    if (AICharacter* unit = character.get()) {
        // Ends a fall still under way, which would otherwise keep changing the position set below.
        engine::tweens::kill(unit->transform());
        engine::GameObject* home = p.get();
        unit->transform().setParent(home ? &home->transform() : nullptr, true);
        unit->transform().setPosition(pos);
        unit->transform().setLocalRotation(engine::identityQuat());
        if (AnimatorHandle* a = unit->animatorHandle.get()) a->SetBool(kFloating, false);
    }
    complete = true;
    // The plane is hidden on the spot here; `leave` and its departure flight are not used.
    gameObject().setActive(false);
}

void AirSupport::MoveOut() {
    tween.kill();
    // From here on taps are ignored. A unit still attached is not released and leaves with the
    // plane.
    isActive = false;
    leave();
}

void AirSupport::onColliderPressed(const engine::RaycastHit& /*hit*/) {
    BattleController* board = battleController.get();
    // A tap needs a free tile, since the unit must have somewhere to land.
    if (!isActive || !board || !board->GetEmptySlot()) return;
    board->CallSuport();
}

}  // namespace muster
