/*
 * Flies an object to and fro in endless legs: Move and Back each start the other when their tween
 * completes, and `tween` holds the running leg. Active starts the cycle; MoveOut breaks it with a
 * last leg, after which Deactive hides the object. The `active` flag decides whether a press
 * reaches the board.
 */
#include "game/board/SupplyCoin.h"

#include "game/board/BattleController.h"
#include "game/units/AnimatorHandle.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace muster {

namespace {
const engine::Vec3 kStart{-15, 12, 32};
constexpr float kBob = 1;
constexpr float kBobSeconds = 1;
}  // namespace

void SupplyCoin::awake() {
    engine::ColliderPresses::of(engine::Engine::current());
}

void SupplyCoin::Active(BattleController* board) {
    gameObject().setActive(true);
    if (engine::GameObject* body = targetRotate.get())
        if (auto* a = body->getComponent<AnimatorHandle>()) a->SetFloat("MoveAmount", 1);
    active = true;
    // The old leg is stopped before the position is reset, or it would go on moving the object
    // away from the start.
    tween.kill();
    transform().setLocalPosition(kStart);
    battleController = engine::Handle<BattleController>(board);
    if (engine::GameObject* h = hand.get()) {
        // An earlier bob is ended first, so that two endless tweens never pull the hand at once.
        // The new one runs between y and y + 1, a second each way.
        engine::tweens::kill(h->transform());
        float y = h->transform().localPosition().y;
        engine::tweens::localMoveY(h->transform(), y + kBob, kBobSeconds)
            .setLoops(-1, engine::LoopType::Yoyo);
    }
    Move();
}

void SupplyCoin::turn(float yaw) {
    if (engine::GameObject* body = targetRotate.get())
        engine::tweens::localRotate(body->transform(), {0, yaw, 0}, kTurnSeconds);
}

void SupplyCoin::Move() {
    tween = engine::tweens::localMoveX(transform(), kSwingX, kSwingSeconds)
                .setEase(engine::Ease::Linear)
                .onComplete([this] { Back(); });
    turn(90);
}

void SupplyCoin::Back() {
    tween = engine::tweens::localMoveX(transform(), -kSwingX, kSwingSeconds)
                .setEase(engine::Ease::Linear)
                .onComplete([this] { Move(); });
    turn(-90);
}

void SupplyCoin::MoveOut() {
    // Cleared before the last leg starts, so presses during the flight out do nothing.
    active = false;
    tween.kill();
    // An object that is already hidden needs no last leg.
    if (!gameObject().activeSelf()) return;
    tween = engine::tweens::localMoveX(transform(), kLeaveX, kSwingSeconds)
                .setEase(engine::Ease::Linear)
                .onComplete([this] { Deactive(); });
    turn(90);
}

void SupplyCoin::Deactive() {
    active = false;
    gameObject().setActive(false);
}

void SupplyCoin::onColliderPressed(const engine::RaycastHit& /*hit*/) {
    // The object can still be visible and hit by a press while it leaves, so the flag is tested
    // and not its visibility.
    if (!active) return;
    if (BattleController* board = battleController.get()) board->CallSupply();
}

}  // namespace muster
