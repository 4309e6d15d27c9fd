/*
 * Answers runners entering trigger zones, and holds the tint helpers that the traps use for their
 * buttons. Buttons, pads and ramps detect an AllyRunner themselves and keep a flag so that their
 * shared effects happen once for a whole crowd. The bridge has no contact test of its own and
 * waits for StartBridge to be called. Pads and ramps stop the audio and bring the running track
 * back from a routine after a short wait.
 */
#include "game/hazards/Triggers.h"

#include "game/crowd/AllyRunner.h"
#include "game/crowd/CrowdController.h"
#include "game/flow/AudioManager.h"
#include "game/hazards/Obstacle_Trigger_Interface.h"
#include "game/units/AnimatorHandle.h"
#include "platform/graphics/MaterialTweens.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace muster {

namespace {
constexpr float kJumpVolume = 0.7f;
constexpr float kPadMusicDelay = 1;
constexpr float kRampMusicDelay = 0.7f;
constexpr float kBridgeSeconds = 0.4f;
constexpr float kButtonSeconds = 0.2f;
constexpr float kButtonDepth = -0.6f;

AudioManager* audio() {
    return AudioManager::Instance();
}
}  // namespace

// Changes just the first mesh renderer found in the object or its children; a null object or one
// without a renderer is left alone.
void setTint(engine::GameObject* object, engine::Colour colour) {
    if (!object) return;
    if (auto* r = object->getComponentInChildren<engine::MeshRenderer>(true)) r->material().colour = colour;
}

void tweenTint(engine::GameObject* object, engine::Colour colour, float seconds) {
    if (!object) return;
    if (auto* r = object->getComponentInChildren<engine::MeshRenderer>(true))
        engine::tweens::colour(r->material(), colour, seconds).setEase(engine::Ease::Linear);
}

void TriggerButton::start() {
    buttonAnimator = engine::Handle<AnimatorHandle>(getComponent<AnimatorHandle>());
    if (usingScript) return;
    engine::Transform* parent = transform().parent();
    if (!parent) return;
    // An index of -1 means the animator sits on the parent itself; 2, say, means the parent's
    // child 2, a sibling in the same template.
    engine::Transform* holder = trapAnimatorIndex != -1 ? parent->child(trapAnimatorIndex) : parent;
    if (holder)
        obstacleAnimator =
            engine::Handle<AnimatorHandle>(holder->gameObject().getComponent<AnimatorHandle>());
}

void TriggerButton::OnButtonTriggered() {
    if (!buttonEnabled) return;
    if (auto* a = audio()) a->PlayOneShot("ButtonTrigger", 1, 0);
    if (usingScript) {
        // The list may lose members to the track being rebuilt: walk a copy.
        auto elements = trapElements;
        // The cast skips emptied handles as well as components that do not implement the trap
        // interface.
        for (auto& e : elements)
            if (auto* trap = dynamic_cast<Obstacle_Trigger_Interface*>(e.get())) trap->ChangeTrapStatus();
    }
    buttonEnabled = false;
    tweenTint(&gameObject(), trapColours::pressed, kButtonSeconds);
}

void TriggerButton::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().getComponent<AllyRunner>()) OnButtonTriggered();
}

// Sets the raised pose: the halves stand at +90 and -90 degrees about x, the button is up, and the
// killing zone is on.
void TriggerBridge::start() {
    if (Bridge1) Bridge1->transform().setLocalEulerAngles({90, 0, 0});
    if (Bridge2) Bridge2->transform().setLocalEulerAngles({-90, 0, 0});
    if (BntUpBridge) {
        BntUpBridge->transform().setLocalPosition(engine::vec3::zero);
        setTint(BntUpBridge.get(), trapColours::ready);
    }
    if (TriggerDeath) TriggerDeath->setActive(true);
}

// The tweens run to fixed end values, so a repeated call ends in the same pose.
void TriggerBridge::StartBridge() {
    for (auto* half : {Bridge1.get(), Bridge2.get()})
        if (half)
            engine::tweens::localRotate(half->transform(), engine::vec3::zero, kBridgeSeconds)
                .setEase(engine::Ease::Linear);
    if (auto* button = BntUpBridge.get()) {
        engine::tweens::localMoveY(button->transform(), kButtonDepth, kButtonSeconds)
            .setEase(engine::Ease::Linear);
        tweenTint(button, trapColours::pressed, kButtonSeconds);
    }
    // The killing zone goes off at once, while the halves still need 0.4 s to lie flat.
    if (TriggerDeath) TriggerDeath->setActive(false);
}

void JumperTrigger::onTriggerEnter(engine::Collider& other) {
    auto* runner = other.gameObject().getComponent<AllyRunner>();
    if (!runner) return;
    // Every runner that enters jumps; the check below limits only the sound and the music break to
    // the first.
    runner->Jump();
    if (isTrigged) return;
    isTrigged = true;
    if (auto* a = audio()) {
        a->PlayOneShot("jump", kJumpVolume, 0);
        a->Stop();
    }
    startRoutine(resumeMusic(kPadMusicDelay));
}

engine::Routine JumperTrigger::resumeMusic(float seconds) {
    co_await engine::seconds(seconds);
    // The manager is looked up again because it may have gone during the wait.
    if (auto* a = audio()) a->Play("running", true);
}

void TriggerSideOn::onTriggerEnter(engine::Collider& other) {
    // One runner switches the lane for the whole crowd, so later ones must not repeat it.
    if (isTrigged || !other.gameObject().getComponent<AllyRunner>()) return;
    isTrigged = true;
    if (auto* a = audio()) {
        a->PlayOneShot("jump", kJumpVolume, 0);
        a->Stop();
    }
    // An entry ramp passes true and an end ramp, with isEndJump set, passes false; only the end
    // ramp then hides ObjSideOn.
    if (auto* crowd = CrowdController::Instance()) crowd->CrowdSwitchLane(!isEndJump);
    if (isEndJump && ObjSideOn) ObjSideOn->setActive(false);
    startRoutine(resumeMusic(kRampMusicDelay));
}

engine::Routine TriggerSideOn::resumeMusic(float seconds) {
    co_await engine::seconds(seconds);
    if (auto* a = audio()) a->Play("running", true);
}

}  // namespace muster
