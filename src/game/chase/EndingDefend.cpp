#include "game/chase/EndingDefend.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/board/BattleController.h"
#include "game/chase/EnemyChaser.h"
#include "game/chase/EnemyFactory.h"
#include "game/crowd/AllyRunner.h"
#include "game/crowd/AllyShooter.h"
#include "game/crowd/CrowdController.h"
#include "game/crowd/CrowdDisplayAmount.h"
#include "game/crowd/Utilities.h"
#include "game/flow/AudioManager.h"
#include "game/flow/CameraController.h"
#include "game/screens/EndGame.h"
#include "game/screens/UIManager.h"
#include "game/track/LevelController.h"
#include "game/units/AnimatorHandle.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Screen.h"

namespace muster {

namespace {
constexpr float kLossResultHealth = 0.5f;

template <class T>
std::vector<T*> live(const std::shared_ptr<std::vector<engine::Handle<T>>>& list) {
    std::vector<T*> out;
    if (!list) return out;
    out.reserve(list->size());
    for (auto& h : *list)
        if (T* t = h.get()) out.push_back(t);
    return out;
}

void face(engine::Transform& t, engine::Vec3 worldDirection) {
    worldDirection.y = 0;
    if (glm::dot(worldDirection, worldDirection) > 1e-12f)
        t.setRotation(engine::lookRotation(worldDirection));
}
}  // namespace

engine::Vec3 EndingDefend::localOf(const engine::Handle<engine::GameObject>& node) const {
    engine::GameObject* o = node.get();
    return o ? transform().inverseTransformPoint(o->transform().position()) : engine::vec3::zero;
}

void EndingDefend::StartDefend() {
    if (battleState != DefenceBattle::Idle) return;
    if (auto* game = GameManager::Instance())
        game->SwitchGameState(GameState::ENDGAME);
    else
        GameManager::GameState = GameState::ENDGAME;
    if (auto* camera = CameraController::Instance())
        if (engine::GameObject* at = cameraPosition.get()) {
            camera->MoveTo(at->transform().position(), kCameraSeconds);
            camera->Rotate({kDefenceTilt, 0, 0}, kCameraSeconds);
        }
    if (auto* audio = AudioManager::Instance()) audio->Stop();

    CrowdController* crowd = CrowdController::Instance();
    defenders =
        crowd && crowd->crowd ? crowd->crowd : std::make_shared<std::vector<engine::Handle<AllyRunner>>>();
    EnemyFactory* factory = EnemyFactory::Instance();
    win = factory && factory->SpawnLast(int(defenders->size()));
    engine::Log::info(std::string(win ? "true" : "false") + " sss");
    chasers = factory ? factory->chasers : std::make_shared<std::vector<engine::Handle<EnemyChaser>>>();
    if (crowd)
        if (auto* label = crowd->displayAmount.get()) label->Deactive();
    timer = 0;
    battleState = DefenceBattle::Fighting;
    sweepStart_.reset();
    finishState = 0;

    // The line: rows of up to 13 about the origin's x, 0, −1, 1, −2, 2 ... one unit apart, each
    // row one unit nearer the board than the last.
    engine::Vec3 origin = localOf(originPos);
    float a = origin.x, b = origin.z, c = 1;
    formation.clear();
    for (AllyRunner* defender : live(defenders)) {
        defender->StartDefend(this);
        formation.push_back({c * a, 0, b});
        defender->transform().setParent(&transform(), true);
        float e = c == 1 ? a + 1 : a;
        if (e > kRowHalfWidth) {
            a = 0;
            b -= kRowSpacing;
            c = 1;
        } else {
            a = e;
            c = -c;
        }
    }
    for (EnemyChaser* chaser : live(chasers)) {
        chaser->transform().setParent(&transform(), true);
        chaser->StartAttack(this);
    }
    allySurvival = engine::Engine::current().random().range(kSurvivorsMin, kSurvivorsMax + 1);
}

void EndingDefend::update() {
    if (battleState == DefenceBattle::Idle) return;
    float dt = engine::Engine::current().frameTime().deltaTime;
    StepDefenders(dt);
    StepChasers(dt);
    StepOutcome(dt);
}

void EndingDefend::StepDefenders(float dt) {
    engine::Vec3 gather = localOf(firstPoint);
    std::vector<AllyRunner*> list = live(defenders);
    for (size_t i = 0; i < list.size(); ++i) {
        AllyRunner* d = list[i];
        if (battleState == DefenceBattle::Fighting)
            if (auto* gun = d->allyShooter.get()) gun->UpdateLogic();
        engine::Transform& t = d->transform();
        if (d->endState == 0) {
            engine::Vec3 p = engine::moveTowards(t.localPosition(), gather, kGatherSpeed * dt);
            t.setLocalPosition(p);
            engine::Vec3 off = p - gather;
            if (glm::dot(off, off) < kArrived) d->endState = 1;
        }
        if (d->endState == 1 && i < formation.size()) {
            engine::Vec3 p = engine::moveTowards(t.localPosition(), formation[i], kGatherSpeed * dt);
            t.setLocalPosition(p);
            engine::Vec3 off = p - formation[i];
            if (glm::dot(off, off) < kArrived) {
                d->endState = 2;
                if (auto* a = d->animatorHandle.get()) a->SetFloat("MoveAmount", -2);
            }
        }
    }
}

void EndingDefend::StepChasers(float dt) {
    engine::Vec3 gather = localOf(firstPoint);
    std::vector<AllyRunner*> targets = live(defenders);
    engine::Vec3 inward = -transform().forward();
    size_t j = 0;
    for (EnemyChaser* chaser : live(chasers)) {
        engine::Transform& t = chaser->transform();
        float step = chaser->speed * dt;
        if (chaser->endingState == EndingPhase::RunningIn) {
            // One caught before the last corner may face across the road: it turns in first,
            // or it would run on sideways for ever. A facing within a few degrees of sideways
            // counts as none: it would take minutes to arrive.
            if (glm::dot(t.forward(), inward) < kInwardMin) face(t, inward);
            t.setPosition(t.position() + t.forward() * step);
            if (transform().inverseTransformPoint(t.position()).z <= kRunInDepth)
                chaser->endingState = EndingPhase::ToGatheringPoint;
        } else if (chaser->endingState == EndingPhase::ToGatheringPoint) {
            engine::Vec3 p = engine::moveTowards(t.localPosition(), gather, step);
            t.setLocalPosition(p);
            face(t, transform().transformPoint(gather) - t.position());
            if (p.z <= gather.z) chaser->endingState = EndingPhase::Attacking;
        } else if (!targets.empty()) {
            AllyRunner* victim = targets[j % targets.size()];
            engine::Vec3 goal = transform().inverseTransformPoint(victim->transform().position());
            t.setLocalPosition(engine::moveTowards(t.localPosition(), goal, step));
            face(t, victim->transform().position() - t.position());
        }
        ++j;
    }
}

SweepPose sweepPose(engine::Vec3 from, engine::Vec3 to, engine::Vec3 centre, float share) {
    share = std::clamp(share, 0.0f, 1.0f);
    auto angleOf = [&](engine::Vec3 p) { return glm::degrees(std::atan2(p.x - centre.x, p.z - centre.z)); };
    auto radiusOf = [&](engine::Vec3 p) { return std::hypot(p.x - centre.x, p.z - centre.z); };
    float start = angleOf(from);
    float turn = std::remainder(angleOf(to) - start, 360.0f);
    float angle = glm::radians(start + turn * share);
    float radius = radiusOf(from) + (radiusOf(to) - radiusOf(from)) * share;
    SweepPose pose;
    pose.position = {centre.x + std::sin(angle) * radius, from.y + (to.y - from.y) * share,
                     centre.z + std::cos(angle) * radius};
    pose.yaw = glm::degrees(angle) + 180;
    return pose;
}

Huddle huddleOf(const std::vector<engine::Vec3>& feet) {
    Huddle h;
    if (feet.empty()) return h;
    for (const engine::Vec3& p : feet) h.centre += p;
    h.centre /= float(feet.size());
    for (const engine::Vec3& p : feet)
        h.reach = std::max(h.reach, std::hypot(p.x - h.centre.x, p.z - h.centre.z));
    return h;
}

// The sweep circles the survivors, not the line's origin: after a fight they stand wherever
// the chasers left them, often in one corner of the line, and a camera aimed at the origin
// showed empty road with them at the foot of the screen. Its end keeps the end node's place
// relative to the origin, moved with the survivors' middle, and its tilt turns from the
// stand's to the one that looks at that middle, so they end in the middle of the view.
void EndingDefend::sweepCamera() {
    auto* camera = CameraController::Instance();
    if (!camera || !cameraEndPosition) return;
    engine::Transform& rig = camera->transform();
    engine::GameObject* pivot = camera->pivot.get();
    if (!sweepStart_) {
        sweepStart_ = transform().inverseTransformPoint(rig.position());
        sweepStartTilt_ = pivot ? pivot->transform().localEulerAngles().x : 0;
        // A move to the stand still under way would pull against the sweep.
        engine::tweens::kill(rig);
        if (pivot) engine::tweens::kill(pivot->transform());
    }
    std::vector<engine::Vec3> feet;
    for (AllyRunner* d : live(defenders))
        feet.push_back(transform().inverseTransformPoint(d->transform().position()));
    Huddle huddle = feet.empty() ? Huddle{localOf(originPos), 0} : huddleOf(feet);
    engine::Vec3 centre{huddle.centre.x, 0, huddle.centre.z};

    engine::Vec3 endOffset = localOf(cameraEndPosition) - localOf(originPos);
    if (engine::Camera* eye = camera->mainCamera.get()) {
        const engine::Screen& screen = engine::Screen::of(engine::Engine::current());
        float aspect = screen.height() > 0 ? float(screen.width()) / float(screen.height()) : 1;
        float halfWidthTan = std::tan(glm::radians(eye->fieldOfView) / 2) * aspect;
        float needed = (huddle.reach + kSweepMargin) / (kSweepFill * halfWidthTan);
        float length = glm::length(endOffset);
        if (length > 0 && needed > length) endOffset *= needed / length;
    }

    auto eased = [](float x) { return x * x * (3 - 2 * x); };  // in and out, no jolt at either end
    float linear = std::clamp((timer - kSweepFrom) / kSweepSeconds, 0.0f, 1.0f);
    float share = eased(linear);
    // The look turns to the survivors in the first half, so they come up from the foot of the
    // screen at once and stay in the middle while the camera circles them.
    float turn = eased(std::min(1.0f, 2 * linear));
    SweepPose pose = sweepPose(*sweepStart_, centre + endOffset, centre, share);
    rig.setPosition(transform().transformPoint(pose.position));
    rig.setRotation(transform().rotation() * engine::quatFromEuler({0, pose.yaw, 0}));
    if (pivot) {
        float across = std::hypot(pose.position.x - centre.x, pose.position.z - centre.z);
        float aim = glm::degrees(std::atan2(pose.position.y - kSweepAimHeight, across));
        float start = std::remainder(sweepStartTilt_, 360.0f);
        pivot->transform().setLocalEulerAngles({start + (aim - start) * turn, 0, 0});
    }
}

void EndingDefend::StepOutcome(float dt) {
    bool noDefenders = live(defenders).empty();
    bool noChasers = live(chasers).empty();
    if (finishState == 0) {
        // When both sides are gone in one frame, the loss counts.
        if (noDefenders) {
            battleState = DefenceBattle::Lost;
            finishState = 1;
        } else if (noChasers) {
            battleState = DefenceBattle::Won;
            finishState = 1;
        }
    }
    if (battleState == DefenceBattle::Lost) {
        timer += dt;
        // Once: a result shown again would cut off the return the first one started.
        if (finishState == 1 && timer >= kLostSeconds) {
            finishState = 2;
            Finish(false);
        }
    } else if (battleState == DefenceBattle::Won) {
        timer += dt;
        if (finishState == 1 && timer >= kSweepFrom) {
            sweepCamera();
            if (timer >= kGunsOff) {
                for (AllyRunner* d : live(defenders))
                    if (auto* gun = d->allyShooter.get()) gun->Deactive();
                finishState = 2;
            }
        }
        if (finishState == 2 && timer >= kWalkFrom) {
            float step = 0.5f * Utilities::CROWDS_STANDARD_MOVING_SPEED * dt;
            for (AllyRunner* d : live(defenders)) {
                engine::Transform& t = d->transform();
                engine::Vec3 p = t.localPosition();
                engine::Vec3 goal{p.x, p.y, p.z - kWalkDistance};
                t.setLocalPosition(engine::moveTowards(p, goal, step));
                face(t, transform().transformDirection({0, 0, -1}));
                if (auto* a = d->animatorHandle.get()) a->SetFloat("MoveAmount", 1);
            }
            if (timer >= kBattleFrom) {
                finishState = 3;
                Finish(true);
            }
        }
    }
}

void EndingDefend::Finish(bool isWin) {
    if (isWin) {
        if (auto* level = LevelController::Instance())
            if (auto* board = level->currentBattleController.get()) board->PrepareBattle();
        return;
    }
    // Through the result screen's one entry: once the crowd's road death has been continued,
    // this later result for the same level is ignored.
    EndGame::ShowResult(false, kLossResultHealth, false);
}

void EndingDefend::OnUnitDie() {
    if (!win) return;
    std::vector<AllyRunner*> standing = live(defenders);
    if (int(standing.size()) == allySurvival) {
        std::vector<EnemyChaser*> pack = live(chasers);
        chasers->clear();
        for (EnemyChaser* c : pack) c->AutoKill();
        for (AllyRunner* d : standing) d->isDead = true;
        win = false;
    }
    int margin = int(live(defenders).size()) - int(live(chasers).size());
    if (margin >= 2 && margin <= allySurvival) {
        for (EnemyChaser* c : live(chasers)) c->invincible = true;
        win = false;
    }
}

}  // namespace muster
