#include "game/screens/TutorialHands.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace muster {

using engine::Vec2;
using engine::Vec3;

namespace {
void setShown(const engine::Handle<engine::RectTransform>& rect, bool shown) {
    if (engine::RectTransform* r = rect.get()) r->gameObject().setActive(shown);
}
void placeAt(const engine::Handle<engine::RectTransform>& rect, Vec3 at) {
    if (engine::RectTransform* r = rect.get()) r->setAnchoredPosition({at.x, at.y});
}
}  // namespace

Vec3 BattleTutorial::WorldToScreenSpace(engine::Camera* camera, engine::RectTransform* area, Vec3 worldPos) {
    if (!camera) return Vec3(0);
    Vec3 screen = engine::Screen::of(engine::Engine::current()).worldToScreenPoint(*camera, worldPos);
    Vec3 raw{screen.x, screen.y, 0};
    if (!area) return raw;
    engine::LayoutFrame frame = area->screenFrame();
    if (frame.unitScale.x <= 0 || frame.unitScale.y <= 0 || frame.rect.w <= 0 || frame.rect.h <= 0)
        return raw;
    // From the rectangle's pivot, in its units, y up.
    float pivotX = frame.rect.x + frame.rect.w * area->pivot.x;
    float pivotY = frame.rect.y + frame.rect.h * (1 - area->pivot.y);
    return {(screen.x - pivotX) / frame.unitScale.x, (pivotY - screen.y) / frame.unitScale.y, 0};
}

void BattleTutorial::Show(int step, Vec3 worldPos1, Vec3 worldPos2) {
    tween.kill();
    leg_ = 0;
    step_ = (step == 1 || step == 2) ? step : 0;
    if (!step_) return;
    world1_ = worldPos1;
    world2_ = worldPos2;
    setShown(arrowT, step_ == 2);
    setShown(arrowR, step_ == 1);
    follow();
    if (step_ == 1) {
        along_ = 1;  // starts on the second point
        placeHand();
        HandMovePos1();
    } else {
        along_ = 0;
        placeHand();
        HandMovePos2();
    }
}

void BattleTutorial::follow() {
    // Without a camera of its own the hand follows the one the board is seen through.
    engine::Camera* camera = mainCamera ? mainCamera.get() : engine::Camera::main(engine::Engine::current());
    engine::RectTransform* space = area.get();
    Vec3 offset = step_ == 1 ? offsetHand : Vec3(0);
    pos1 = WorldToScreenSpace(camera, space, world1_) + offset;
    pos2 = WorldToScreenSpace(camera, space, world2_) + offset;
    if (step_ == 1) {
        // The arrow lies between the two units, pointing from the first to the second.
        placeAt(arrowR, (pos1 + pos2) * 0.5f - offset);
        turnAlong(arrowR, pos2 - pos1, 0);
    } else {
        pointAtTarget();
    }
}

void BattleTutorial::turnAlong(const engine::Handle<engine::RectTransform>& arrow, Vec3 direction,
                               float drawnDegrees) {
    engine::RectTransform* r = arrow.get();
    if (!r) return;
    float degrees = (direction.x == 0 && direction.y == 0)
                        ? drawnDegrees
                        : std::atan2(direction.y, direction.x) * engine::kRad2Deg;
    r->transform().setLocalRotation(engine::angleAxis(drawnDegrees - degrees, engine::vec3::forward));
}

void BattleTutorial::pointAtTarget() {
    engine::RectTransform* r = arrowT.get();
    if (!r) return;
    // The arrow's tip lies on the free tile and its tail towards the new unit: placed between
    // the two, a long way between rows would leave its tip on the tile in the middle, which may
    // be taken. Closer than its length, it shrinks to fit between them.
    Vec3 d = pos2 - pos1;
    float distance = glm::length(Vec2(d.x, d.y));
    float length = r->sizeDelta.y;
    float scale = length > 0 && distance < length ? distance / length : 1;
    r->transform().setLocalScale(Vec3(scale, scale, 1));
    Vec3 along = distance > 0 ? d / distance : Vec3(0, 1, 0);
    placeAt(arrowT, pos2 - along * (length * scale * (1 - r->pivot.y)));
    turnAlong(arrowT, d, kUpDegrees);
}

void BattleTutorial::placeHand() {
    placeAt(hand, pos1 + (pos2 - pos1) * along_);
}

void BattleTutorial::update() {
    if (!step_) return;
    follow();
    placeHand();
}

void BattleTutorial::glideTo(float end, float seconds, int leg) {
    engine::RectTransform* h = hand.get();
    if (!h) return;
    leg_ = leg;
    engine::Handle<BattleTutorial> self(this);
    tween = engine::tweens::to(
                *h, [self] { return self ? self->along_ : 0.0f; },
                [self](float t) {
                    if (!self) return;
                    self->along_ = t;
                    self->placeHand();
                },
                end, seconds)
                .onComplete([self, leg] {
                    if (!self) return;
                    if (leg == 1)
                        self->HandMovePos2();
                    else
                        self->HandMovePos1();
                });
}

void BattleTutorial::HandMovePos1() {
    glideTo(0, kTowardsFirstSeconds, 1);
}

void BattleTutorial::HandMovePos2() {
    glideTo(1, kTowardsSecondSeconds, 2);
}

void BattleTutorial::onEnable() {
    if (tween) return;
    if (leg_ == 1) HandMovePos1();
    if (leg_ == 2) HandMovePos2();
}

void BattleTutorial::onDisable() {
    tween.kill();
}

void BuyAllyTutorial::ShowTutorial() {
    gameObject().setActive(true);
    engine::Transform* h = hand ? &hand->transform() : nullptr;
    if (!h) return;
    bob_.kill();
    if (!rested_) {
        restY_ = h->localPosition().y;
        rested_ = true;
    }
    bob();
}

void BuyAllyTutorial::bob() {
    engine::Transform* h = hand ? &hand->transform() : nullptr;
    if (!h || !rested_) return;
    bob_.kill();
    Vec3 p = h->localPosition();
    h->setLocalPosition({p.x, restY_, p.z});
    bob_ = engine::tweens::localMoveY(*h, restY_ - kBob, kBobSeconds).setLoops(-1, engine::LoopType::Yoyo);
}

void BuyAllyTutorial::HideObj() {
    gameObject().setActive(false);
}

void BuyAllyTutorial::onEnable() {
    if (!bob_) bob();
}

void BuyAllyTutorial::onDisable() {
    bob_.kill();
}

}  // namespace muster
