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

void DamageDisplay::Init() {
    isActive = false;
    gameObject().setActive(false);
}

void DamageDisplay::Show(const std::string& content, engine::Colour colour, engine::Vec3 position,
                         engine::GameObject* cam) {
    isActive = true;
    targetLookAt = engine::Handle<engine::GameObject>(cam);
    transform().setPosition(position);
    gameObject().setActive(true);
    if (engine::TextMesh* t = text.get()) {
        t->colour = colour;
        t->text = content;
    }
    lifeTime = 0;
}

void DamageDisplay::update() {
    if (!isActive) return;
    float dt = engine::Engine::current().frameTime().deltaTime;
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
    free->Show(content, colour, position, cameraTarget.get());
    return free;
}

}  // namespace muster
