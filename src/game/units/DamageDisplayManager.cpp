#include "game/units/DamageDisplayManager.h"

#include "game/flow/CameraController.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/TextMesh.h"
#include "platform/scene/GameObject.h"

namespace muster {

namespace {
constexpr float kSamePoint = 0.00001f;
constexpr float kHalfTurn = 180;
}  // namespace

engine::Quat facingNumber(engine::Vec3 position, engine::Vec3 camera) {
    engine::Vec3 look = camera - position;
    engine::Quat toward =
        glm::length(look) <= kSamePoint ? engine::identityQuat() : engine::lookRotation(look);
    return toward * engine::angleAxis(kHalfTurn, engine::vec3::up);
}

NumberPlacement placeNumber(engine::Random& random, int indexInFrame) {
    NumberPlacement p;
    p.offset = {random.range(-NumberPlacement::kSpread, NumberPlacement::kSpread),
                random.range(0.0f, NumberPlacement::kLift),
                random.range(-NumberPlacement::kSpread, NumberPlacement::kSpread)};
    p.delay = float(indexInFrame) * NumberPlacement::kStagger;
    return p;
}

void DamageDisplay::Init() {
    isActive = false;
    gameObject().setActive(false);
}

void DamageDisplay::Show(const std::string& content, engine::Colour colour, engine::Vec3 position,
                         engine::GameObject* cam, float wait) {
    isActive = true;
    delay = wait;
    targetLookAt = engine::Handle<engine::GameObject>(cam);
    transform().setPosition(position);
    gameObject().setActive(true);
    if (engine::TextMesh* t = text.get()) {
        t->colour = colour;
        t->text = content;
        t->setEnabled(delay <= 0);
    }
    lifeTime = 0;
}

void DamageDisplay::update() {
    if (!isActive) return;
    float dt = engine::Engine::current().frameTime().deltaTime;
    if (delay > 0) {
        delay -= dt;
        if (delay > 0) return;
        if (engine::TextMesh* t = text.get()) t->setEnabled(true);
        dt = -delay;  // the part of the frame after the wait
        delay = 0;
    }
    lifeTime += dt;
    transform().setPosition(transform().position() + engine::vec3::up * (speed * dt));
    if (lifeTime >= kLifeSeconds) {
        isActive = false;
        gameObject().setActive(false);
    }
    if (engine::GameObject* cam = targetLookAt.get())
        transform().setRotation(facingNumber(transform().position(), cam->transform().position()));
}

void DamageDisplayManager::Initialize() {
    container.clear();
    for (int i = 0; i < kStartCount; ++i) make();
}

DamageDisplay* DamageDisplayManager::make() {
    engine::GameObject* copy = engine::Engine::current().instantiate(damageDisplay, &gameObject());
    auto* number = copy ? copy->getComponent<DamageDisplay>() : nullptr;
    if (!number) return nullptr;
    number->Init();
    container.emplace_back(number);
    return number;
}

DamageDisplay* DamageDisplayManager::Add(const std::string& content, engine::Colour colour,
                                         engine::Vec3 position) {
    DamageDisplay* free = nullptr;
    for (auto& h : container)
        if (DamageDisplay* d = h.get(); d && !d->isActive) {
            free = d;
            break;
        }
    if (!free) free = make();
    if (!free) return nullptr;
    if (!cameraTarget)
        if (auto* rig = CameraController::Instance())
            if (engine::Camera* cam = rig->mainCamera.get())
                cameraTarget = engine::Handle<engine::GameObject>(&cam->gameObject());
    int64_t frame = engine::Engine::current().frameTime().frameCount;
    inFrame_ = frame == frame_ ? inFrame_ + 1 : 0;
    frame_ = frame;
    NumberPlacement at = placeNumber(spread_, inFrame_);
    free->Show(content, colour, position + at.offset, cameraTarget.get(), at.delay);
    return free;
}

}  // namespace muster
