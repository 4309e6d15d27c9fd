/*
 * Shows numbers from a reused stock and keeps them apart on the screen. `Add` takes an idle number
 * or makes one, gives it a random offset and a wait that grows with its place in the frame, and
 * then lifts it clear of the others. `Show` has to come before `clearOfOthers`, which measures the
 * text that `Show` has just written. From then on the number runs itself in `update`, and clearing
 * `isActive` at the end of its life is what makes it free for `Add` again.
 */
#include "game/units/DamageDisplayManager.h"

#include <algorithm>

#include "game/flow/CameraController.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Screen.h"

namespace muster {

namespace {
constexpr float kSamePoint = 0.00001f;
constexpr float kHalfTurn = 180;
// A glyph of the world text's face is about this share of its size wide (digits, outline
// included), and a lift steps up by this share of the size, a little more than a line.
constexpr float kGlyphWidth = 0.62f;
constexpr float kLiftStep = 1.1f;
// The most lifts a number takes; a pile higher than that is left as it lands.
constexpr int kMostLifts = 12;
constexpr float kRoom = 0.15f;  // of a number's height
}  // namespace

engine::Quat facingNumber(engine::Vec3 position, engine::Vec3 camera) {
    engine::Vec3 look = camera - position;
    // A number at the camera's own place has no direction to look in, so it gets the half turn
    // alone.
    engine::Quat toward =
        glm::length(look) <= kSamePoint ? engine::identityQuat() : engine::lookRotation(look);
    return toward * engine::angleAxis(kHalfTurn, engine::vec3::up);
}

NumberPlacement placeNumber(engine::Random& random, int indexInFrame) {
    NumberPlacement p;
    p.offset = {random.range(-NumberPlacement::kSpread, NumberPlacement::kSpread),
                random.range(0.0f, NumberPlacement::kLift),
                random.range(-NumberPlacement::kSpread, NumberPlacement::kSpread)};
    // The first number of a frame shows at once; the third, index 2, waits 2 * 0.08 = 0.16 s.
    p.delay = float(indexInFrame) * NumberPlacement::kStagger;
    return p;
}

// Projects the centre, a point half the width to its right and a point half the height above it,
// both along the camera's own axes, and takes the pixel distances as half sizes. Three characters
// at size 1 are 3 * 0.62 = 1.86 units wide, so the side point lies 0.93 from the centre.
NumberBox numberBox(const engine::Camera& camera, int width, int height, engine::Vec3 position,
                    size_t characters, float size) {
    engine::Transform& eye = camera.transform();
    engine::Vec3 right = eye.rotation() * engine::Vec3(1, 0, 0);
    engine::Vec3 up = eye.rotation() * engine::Vec3(0, 1, 0);
    float halfWidth = 0.5f * (float(characters) * kGlyphWidth) * size;
    float halfHeight = 0.5f * size;
    engine::Vec3 centre = camera.worldToScreenPoint(position, width, height);
    // A zero box overlaps nothing, so a number behind the camera neither pushes others up nor is
    // lifted itself.
    if (centre.z <= 0) return {};
    engine::Vec3 side = camera.worldToScreenPoint(position + right * halfWidth, width, height);
    engine::Vec3 top = camera.worldToScreenPoint(position + up * halfHeight, width, height);
    float w = glm::length(engine::Vec2(side) - engine::Vec2(centre));
    float h = glm::length(engine::Vec2(top) - engine::Vec2(centre));
    return {centre.x - w, centre.y - h, centre.x + w, centre.y + h};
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
        // While it waits only the text is off; `isActive` is already true, so `Add` cannot give
        // the same number out again.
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
        // With 0.010 s of wait left and a frame of 0.016 s, `delay` falls to -0.006 and 0.006 s
        // count as life and rise. Dropping that rest would start each number up to a frame late
        // and upset the spacing.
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
    // Without a usable template nothing is shown, and the number is not counted in its frame.
    if (!free) return nullptr;
    // The camera is looked up when the handle is empty and then kept. If none is found the number
    // still shows and rises, but is neither turned nor lifted.
    if (!cameraTarget)
        if (auto* rig = CameraController::Instance())
            if (engine::Camera* cam = rig->mainCamera.get())
                cameraTarget = engine::Handle<engine::GameObject>(&cam->gameObject());
    int64_t frame = engine::Engine::current().frameTime().frameCount;
    // Three numbers in one frame get 0, 1 and 2; the first of a later frame gets 0 again and so
    // has no wait.
    inFrame_ = frame == frame_ ? inFrame_ + 1 : 0;
    frame_ = frame;
    NumberPlacement at = placeNumber(spread_, inFrame_);
    free->Show(content, colour, position + at.offset, cameraTarget.get(), at.delay);
    free->transform().setPosition(clearOfOthers(*free, position + at.offset, at.delay));
    return free;
}

engine::Vec3 DamageDisplayManager::clearOfOthers(const DamageDisplay& number, engine::Vec3 position,
                                                 float wait) const {
    engine::GameObject* eye = cameraTarget.get();
    engine::Camera* camera = eye ? eye->getComponent<engine::Camera>() : nullptr;
    const engine::TextMesh* text = number.text.get();
    const engine::Screen& screen = engine::Screen::of(engine::Engine::current());
    if (!camera || !text || screen.width() <= 0 || screen.height() <= 0) return position;
    int w = screen.width(), h = screen.height();
    // The others' boxes when this one comes out: each has risen for the part of the wait after
    // its own; one gone by then is left out. From then on all rise alike and stay apart.
    std::vector<NumberBox> others;
    for (const auto& handle : container) {
        const DamageDisplay* o = handle.get();
        if (!o || o == &number || !o->isActive || !o->text) continue;
        // Seconds until the other one is gone, its own wait included: one that has lived 0.4 s
        // with no wait left has 0.6 s to go, so it counts for a newcomer that waits 0.16 s.
        float left = o->delay + (DamageDisplay::kLifeSeconds - o->lifeTime);
        if (left <= wait) continue;
        // At speed 3, one that shows already rises 3 * 0.16 = 0.48 units during a wait of 0.16 s;
        // one that still waits 0.08 s rises for the other 0.08 s only, 0.24 units.
        float risen = o->speed * std::max(0.0f, wait - o->delay);
        engine::Vec3 at = o->transform().position() + engine::vec3::up * risen;
        others.push_back(numberBox(*camera, w, h, at, o->text->text.size(), o->text->size));
    }
    // Every step tests against all the others again, since a lift that clears one number may run
    // into the next. At size 1 a step is 1.1 units, so twelve of them raise a number by 13.2 at
    // the most.
    for (int lift = 0; lift < kMostLifts; ++lift) {
        NumberBox box = numberBox(*camera, w, h, position, text->text.size(), text->size);
        // A little room between them, so that the view's perspective, which changes as they
        // rise, never closes the gap.
        float room = kRoom * (box.bottom - box.top);
        box = {box.left - room, box.top - room, box.right + room, box.bottom + room};
        bool covered =
            std::any_of(others.begin(), others.end(), [&](const NumberBox& o) { return box.overlaps(o); });
        if (!covered) break;
        position += engine::vec3::up * (kLiftStep * text->size);
    }
    return position;
}

}  // namespace muster
