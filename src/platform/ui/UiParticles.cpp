/*
 * Keeps a list of sparks that Play appends to, update moves and ages on frame time, and emit turns
 * into round panels. Positions stay in canvas units until emit, so running sparks follow a change
 * of layout.
 */
#include "platform/ui/UiParticles.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace engine {

void UiParticles::Play() {
    Play(burst);
}

void UiParticles::Play(const UiBurst& shape) {
    Engine* engine = Engine::currentOrNull();
    if (!engine || shape.count <= 0) return;
    Random& random = engine->random();
    // One value serves all sparks, so a new burst also changes the fall of those still in flight.
    gravity_ = shape.gravity;
    for (int i = 0; i < shape.count; ++i) {
        Spark s;
        // Evenly round the circle with a little jitter, so that every burst reads as a ring.
        float angle = (float(i) + random.range(0.0f, 0.6f)) / float(shape.count) * 2 * kPi;
        float speed = random.range(shape.speedMin, shape.speedMax);
        s.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        s.size = random.range(shape.sizeMin, shape.sizeMax);
        s.lifetime = shape.lifetime * random.range(0.75f, 1.0f);
        // Colours are dealt in turn; an empty list leaves the spark's default.
        if (!shape.colours.empty()) s.colour = shape.colours[size_t(i) % shape.colours.size()];
        sparks_.push_back(s);
    }
}

void UiParticles::advance(float dt) {
    for (Spark& s : sparks_) {
        s.age += dt;
        s.position += s.velocity * dt;
        s.velocity.y -= gravity_ * dt;
        // A step of 0.1 s keeps 0.75 of the speed; the clamp stops steps above 0.4 s from
        // reversing it.
        s.velocity *= std::max(0.0f, 1 - 2.5f * dt);  // air drag: the ring slows as it spreads
    }
    std::erase_if(sparks_, [](const Spark& s) { return s.age >= s.lifetime; });
}

void UiParticles::update() {
    if (!sparks_.empty()) advance(Engine::current().frameTime().deltaTime);
}

void UiParticles::emit(UiDrawList& out, const LayoutFrame& frame, float alpha, const UiResources&) {
    const Vec2 centre = frame.centre();
    // The smaller scale keeps dots round when the axes scale unevenly.
    const float unit = std::min(frame.unitScale.x, frame.unitScale.y);
    for (const Spark& s : sparks_) {
        float left = 1 - s.age / s.lifetime;
        float size = s.size * unit * (0.4f + 0.6f * left);
        // Stored y points up and screen y down, hence the minus.
        Vec2 at =
            frame.turned(centre + Vec2(s.position.x * frame.unitScale.x, -s.position.y * frame.unitScale.y));
        UiCommand c;
        c.kind = UiCommand::Kind::Panel;
        c.rect = {at.x - size / 2, at.y - size / 2, size, size};
        c.cornerRadius = size / 2;
        Colour colour = s.colour;
        // Opaque until half the life is left, then fading: a quarter left gives half the alpha.
        colour.a *= std::min(1.0f, left * 2);
        c.colour = finalColour(colour, alpha);
        if (c.colour.a > 0) out.commands.push_back(std::move(c));
    }
}

}  // namespace engine
