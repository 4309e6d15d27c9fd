/*
 * Projects the crowd onto the track each frame, then uses that one sample for the camera, the
 * forward run and the sideways steering. Pointer travel collects in XAxisInput as world units
 * still to be moved, and MoveHorizontally pays it out in steps. The crowd's own transform runs
 * along the track while its holder takes the sideways shift. Initialize must have supplied the
 * controller, or UpdateLogic does nothing.
 */
#include "game/crowd/CrowdMovement.h"

#include <cmath>

#include "foundation/PlayerPrefsUtil.h"
#include "game/crowd/AllyRunner.h"
#include "game/crowd/CrowdController.h"
#include "game/crowd/Steering.h"
#include "game/crowd/Utilities.h"
#include "game/flow/AudioManager.h"
#include "game/flow/CameraController.h"
#include "game/flow/GameManager.h"
#include "game/track/LevelController.h"
#include "game/units/AnimatorHandle.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/math/Smoothing.h"
#include "platform/scene/GameObject.h"

namespace muster {

namespace {
constexpr float kTurnRate = 17;
constexpr float kSteerEdge = 7;

bool backward() {
    return GameManager::GameMode == GAMEMODE::BACKWARD;
}
float dt() {
    return engine::Engine::current().frameTime().deltaTime;
}
}  // namespace

void CrowdMovement::Initialize(CrowdController* c) {
    crowdController = engine::Handle<CrowdController>(c);
    // True means the running sound has yet to start; the first press plays it and clears the flag.
    isLoopAudio = true;
}

void CrowdMovement::UpdateLogic() {
    if (GameManager::GameState != GameState::INGAME) return;
    CrowdController* crowd = crowdController.get();
    if (!crowd) return;
    engine::Spline* found = nullptr;
    // Cleared on each step, so a sample from an earlier frame cannot move the crowd when the
    // projection fails.
    hasSample = false;
    if (auto* level = LevelController::Instance())
        hasSample = level->GetProject(transform().position(), found, evalResult);
    spline = engine::Handle<engine::Spline>(found);

    if (crowd->centerChar && hasSample) {
        auto* camera = CameraController::Instance();
        if (camera) {
            if (backward())
                camera->HandleFollow(transform().position(), -evalResult.forward);
            else
                camera->HandleFollow(crowd->centerChar->transform().position(), evalResult.forward);
        }
    }

    engine::Input* input = engine::Input::currentOrNull();
    float pointerX = input ? input->pointerPosition().x : 0;
    if (input && input->pointerPressedThisFrame()) {
        if (isLoopAudio) {
            if (auto* audio = AudioManager::Instance()) audio->Play("running", true);
            isLoopAudio = false;
        }
        // Taking the pointer's present place as the start makes the first delta zero; otherwise
        // the jump from the last touch would count as a drag.
        prePos = pointerX;
        XAxisInput = 0;
        speedmoveHozi = 0;
    } else if (input && input->pointerReleasedThisFrame()) {
        XAxisInput = 0;
        speedmoveHozi = 0;
        prePos = pointerX;
    }

    MoveVertical();
    // The crowd runs from the start of the run, steered or not.
    moveAmount = backward() ? -1.0f : 1.0f;
    if (input && input->pointerHeld())
        MoveHorizontal(pointerX);
    else
        DecreaseRotation();

    for (auto& r : *crowd->crowd)
        if (AllyRunner* runner = r.get())
            if (auto* animator = runner->animatorHandle.get()) animator->SetFloat("MoveAmount", moveAmount);
}

void CrowdMovement::MoveVertical() {
    // Without a sample there is no direction to run in: the crowd waits for the track.
    if (!hasSample) return;
    engine::Vec3 f = evalResult.forward;
    // Both modes advance along the track's forward direction; the backward one does so at half
    // speed and with the crowd facing the other way.
    float speed = Utilities::CROWDS_STANDARD_MOVING_SPEED * (backward() ? 0.5f : 1.0f);
    transform().setPosition(transform().position() + f * speed * dt());
    engine::Quat look = engine::lookRotation(backward() ? -f : f);
    // Turns by a fraction of the remaining angle: at a frame time of 0.02 seconds, 17 * 0.02 =
    // 0.34 of it.
    transform().setRotation(engine::lerpUnclamped(transform().rotation(), look, kTurnRate * dt()));
}

void CrowdMovement::MoveHorizontal(float pointerX) {
    float delta = pointerX - prePos;
    // Reversing the drag by more than 2 pixels in one step drops the travel still owed to the old
    // side, so the crowd answers at once, and the lean starts afresh from a small value.
    if (XAxisInput < -kcheckzero && delta > kcheckpx) {
        XAxisInput = 0;
        currRotaion.y = -2;
    } else if (XAxisInput > kcheckzero && delta < -kcheckpx) {
        XAxisInput = 0;
        currRotaion.y = 2;
    }
    // Pixels become world units here: with the default 45, a drag of 90 pixels adds 2 units.
    XAxisInput += delta / kConvertPxtoWorldUnit;
    prePos = pointerX;
    // Up to 0.005 units, about a quarter of a pixel, counts as nothing owed, and the lean eases
    // back even while the pointer is held.
    if (std::fabs(XAxisInput) > kcheckzero) {
        MoveHorizontally();
    } else {
        ++count4DesreaseRot;
        DecreaseRotation();
    }
}

void CrowdMovement::MoveHorizontally() {
    CrowdController* crowd = crowdController.get();
    if (!hasSample || !crowd) return;
    edgeCheck = kSteerEdge;
    // The sideways axis is flipped in the backward mode to match the reversed facing.
    engine::Vec3 r = backward() ? -evalResult.right : evalResult.right;
    bool fixedStep = PlayerPrefsUtil::IsMoveFollowATouch() == 1;
    float fixedSize = PlayerPrefsUtil::maxMoveWhen1();
    float a = 0;
    // Has to run before the step is worked out, since it updates speedmoveHozi from the travel
    // still owed.
    auto ramp = [&] {
        steering::Ramp limits = steering::rampFor(XAxisInput);
        maxSpeedHori = limits.maxSpeed;
        kIncreaseSpeedHori = limits.increment;
        speedmoveHozi = steering::increaseSpeed(speedmoveHozi, limits, kSpeedCurr);
    };
    if (XAxisInput < -kcheckzero) {
        count4DesreaseRot = 0;
        ramp();
        float s = fixedStep ? -fixedSize : -speedmoveHozi * dt();
        CurrRotationY = steering::targetLean(XAxisInput);
        // Both values are negative here, so the greater is the shorter step. With -0.1 owed and a
        // step of -0.25, the move is cut to -0.1 and nothing remains.
        if (s > XAxisInput) {
            a = s;
            XAxisInput -= s;
        } else {
            a = XAxisInput;
            XAxisInput = 0;
        }
        // The outermost runner is tested where it stands before this step. At the edge the step
        // and the travel still owed are dropped and the lean is halved; the other branch tests the
        // opposite side, so steering back stays possible.
        if (crowd->leftChar && crowd->leftChar->GetWorldPos().x <= -edgeCheck) {
            XAxisInput = 0;
            currRotaion.y *= 0.5f;
            a = 0;
        }
        if (XAxisInput >= -kcheckzero) XAxisInput = 0;
    } else if (XAxisInput > kcheckzero) {
        count4DesreaseRot = 0;
        ramp();
        // At speed 12.5 and a frame time of 0.02 seconds the step is 0.25, so 1 unit owed leaves
        // 0.75. The fixed step ignores both speed and frame time.
        float s = fixedStep ? fixedSize : speedmoveHozi * dt();
        CurrRotationY = steering::targetLean(XAxisInput);
        if (s < XAxisInput) {
            a = s;
            XAxisInput -= s;
        } else {
            a = XAxisInput;
            XAxisInput = 0;
        }
        if (crowd->rightChar && crowd->rightChar->GetWorldPos().x >= edgeCheck) {
            XAxisInput = 0;
            currRotaion.y *= 0.5f;
            a = 0;
        }
        if (XAxisInput < kcheckzero) XAxisInput = 0;
    } else {
        CurrRotationY = 0;
    }
    if (!backward()) ChangeRotation();
    if (crowd->holder) {
        engine::Transform& h = crowd->holder->transform();
        // Shifting the holder alone leaves the crowd's own position, which UpdateLogic projects
        // onto the track, unaffected by steering.
        h.setPosition(h.position() + r * a);
    }
}

void CrowdMovement::applyLean() {
    CrowdController* crowd = crowdController.get();
    if (!crowd) return;
    engine::Quat lean = engine::quatFromEuler(currRotaion);
    for (auto& r : *crowd->crowd)
        if (AllyRunner* runner = r.get())
            if (!runner->moveAttack) runner->transform().setLocalRotation(lean);
}

void CrowdMovement::ChangeRotation() {
    currRotaion.y = steering::changeLean(currRotaion.y, CurrRotationY, dt());
    applyLean();
}

void CrowdMovement::DecreaseRotation() {
    if (currRotaion.y == 0) return;
    currRotaion.y = steering::decreaseLean(currRotaion.y, dt());
    applyLean();
}

}  // namespace muster
