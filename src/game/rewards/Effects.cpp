/*
 * Throws an effect's child objects outward on tweened arcs and hides each one when it has shrunk.
 * The same children are reused for every Play, so nothing is created per burst, and Stop ends a
 * burst early.
 */
#include "game/rewards/Effects.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace muster {

void BurstEffect::awake() {
    for (auto& child : gameObject().children()) child->setActive(false);
}

void BurstEffect::Play() {
    engine::Random& random = engine::Engine::current().random();
    int count = transform().childCount();
    for (int i = 0; i < count; ++i) {
        engine::Transform* piece = transform().child(i);
        if (!piece) continue;
        // Ends an earlier burst's tweens first, or their completion would hide the piece in the
        // middle of its new flight.
        engine::tweens::kill(*piece);
        piece->gameObject().setActive(true);
        piece->setLocalPosition(engine::vec3::zero);
        piece->setLocalScale(engine::vec3::one);
        // Each piece gets its own slice of the circle and strays over at most 0.8 of it. Piece 2
        // of 8 with a draw of 0.4 flies at 2.4 / 8 of a turn, 108 degrees.
        float angle = (float(i) + random.range(0.0f, 0.8f)) / float(count) * 2 * engine::kPi;
        float reach = speed * random.range(0.6f, 1.0f);
        engine::Vec3 end{std::cos(angle) * reach, random.range(-0.3f, 1.0f) * rise, std::sin(angle) * reach};
        engine::tweens::localJump(*piece, end, rise, 1, lifetime).setEase(engine::Ease::OutQuad);
        engine::Handle<engine::GameObject> h(&piece->gameObject());
        engine::tweens::scale(*piece, 0.05f, lifetime).setEase(engine::Ease::InQuad).onComplete([h] {
            if (h) h->setActive(false);
        });
    }
}

void BurstEffect::Stop() {
    for (auto& child : gameObject().children()) {
        engine::tweens::kill(child->transform());
        child->setActive(false);
    }
}

void BurstEffect::destroyAfter(float seconds) {
    invoke([this] { engine::GameObject::destroy(&gameObject()); }, seconds);
}

}  // namespace muster
