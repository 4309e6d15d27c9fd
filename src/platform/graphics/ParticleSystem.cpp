/*
 * Simulates the particles of one effect. play and stop only switch emission; animate does the work
 * each step: it ages and moves the particles that are out, removes the expired ones, then advances
 * the clock and has emitOver turn the elapsed span into bursts and rate emission. Each birth goes
 * through emitOne, which enforces the cap. Positions are stored in world or object space depending
 * on worldSpace at birth, and worldPosition reads the same flag, so switching it while particles
 * are out misplaces them.
 */
#include "platform/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace engine {

namespace {
float draw(Random& random, ParticleRange range) {
    // Equal or reversed ends give min without drawing a number, so making a range constant also
    // shifts the later draws of the same seed.
    return range.max > range.min ? random.range(range.min, range.max) : range.min;
}

// A direction spread evenly over the sphere.
Vec3 anyDirection(Random& random) {
    // Equal slices of height on a sphere have equal area, so a uniform y with a uniform turn
    // favours no direction; uniform angles would crowd the poles.
    float y = random.range(-1.0f, 1.0f);
    float around = random.range(0.0f, 2 * kPi);
    float r = std::sqrt(std::max(0.0f, 1 - y * y));
    return {r * std::cos(around), y, r * std::sin(around)};
}
}  // namespace

template <class Visit>
void ParticleSystem::eachSystem(bool withChildren, Visit visit) {
    if (!withChildren) return visit(*this);
    // The list is gathered before any system is visited.
    std::vector<ParticleSystem*> systems;
    gameObject().getComponentsInChildren<ParticleSystem>(systems, true);
    for (ParticleSystem* s : systems) visit(*s);
}

void ParticleSystem::play(bool withChildren) {
    eachSystem(withChildren, [](ParticleSystem& s) {
        // Leaves a running system's clock alone, so a repeated play neither restarts its cycle nor
        // fires its early bursts again.
        if (s.emitting_) return;
        s.emitting_ = true;
        s.time_ = 0;
        s.rateDebt_ = 0;
    });
}

void ParticleSystem::stop(bool withChildren, bool clearParticles) {
    eachSystem(withChildren, [clearParticles](ParticleSystem& s) {
        s.emitting_ = false;
        if (clearParticles) s.particles_.clear();
    });
}

void ParticleSystem::clear(bool withChildren) {
    eachSystem(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) emitOne();
}

void ParticleSystem::emitOne() {
    // At the cap the birth is dropped, not postponed, and no random number is drawn.
    if (int(particles_.size()) >= maxParticles) return;
    Random& random = Engine::current().random();
    Particle p;
    Vec3 direction, start;
    if (shape == ParticleShape::Sphere) {
        direction = anyDirection(random);
        // The cube root spreads starts evenly through the volume: a draw of 0.125 lands at half
        // the radius, which encloses an eighth of the sphere.
        start = direction * (radius * std::cbrt(random.value01()));
    } else {
        // Evenly over the cone's cap, leaving from a disc across its base.
        float cosine = random.range(std::cos(std::clamp(coneAngle, 0.0f, 180.0f) * kDeg2Rad), 1.0f);
        float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
        float around = random.range(0.0f, 2 * kPi);
        direction = {sine * std::cos(around), cosine, sine * std::sin(around)};
        // Square root for a disc, as area grows with the square: a draw of 0.25 lands at half the
        // radius.
        float at = radius * std::sqrt(random.value01());
        float angle = random.range(0.0f, 2 * kPi);
        start = {at * std::cos(angle), 0, at * std::sin(angle)};
    }
    // The floor keeps the division by lifetime in sizeOf and colourOf away from zero.
    p.lifetime = std::max(0.01f, draw(random, startLifetime));
    p.size = draw(random, startSize);
    float speed = draw(random, startSpeed);
    p.colour = glm::mix(startColour, startColourOther, random.value01());
    if (mesh) {
        p.spinAxis = anyDirection(random);
        p.angle = random.range(0.0f, 360.0f);
        p.spinSpeed = draw(random, spinSpeed);
    }
    if (worldSpace) {
        p.position = transform().transformPoint(start);
        p.velocity = transform().transformDirection(direction) * speed;
    } else {
        p.position = start;
        p.velocity = direction * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::emitOver(double from, double to) {
    const double cycle = std::max(0.01f, duration);
    // Bursts due in [from, to), cycle by cycle.
    long first = long(std::floor(from / cycle));
    long last = loop ? long(std::floor(to / cycle)) : 0;
    for (long c = first; c <= last; ++c)
        for (const ParticleBurst& b : bursts)
            for (int k = 0; k < std::max(1, b.cycles); ++k) {
                // With duration 2, time 0.5 and interval 0.1, the second repeat (k = 1) in cycle 3
                // falls at 6 + 0.5 + 0.1 = 6.6 seconds.
                double at = double(c) * cycle + b.time + double(k) * b.interval;
                // The half-open span makes a burst on the boundary of two steps fire in the later
                // one only, not twice.
                if (at >= from && at < to && (loop || at < cycle)) emit(b.count);
            }
    double emittingUntil = loop ? to : std::min(to, cycle);
    if (rateOverTime > 0 && emittingUntil > from) {
        // Carries the fraction between steps: 30 per second at 1/60 s adds 0.5 a step, so one
        // particle leaves every second step.
        rateDebt_ += rateOverTime * (emittingUntil - from);
        int due = int(rateDebt_);
        rateDebt_ -= due;
        emit(due);
    }
}

void ParticleSystem::animate(float deltaTime) {
    if (deltaTime > 0) {
        const Vec3 fall(0, -kGravity * gravity * deltaTime, 0);
        for (Particle& p : particles_) {
            p.age += deltaTime;
            // Velocity changes before position, so the new speed already counts in this step.
            p.velocity += fall;
            p.position += p.velocity * deltaTime;
            p.angle += p.spinSpeed * deltaTime;
        }
        std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    }
    // Comes after the motion, so particles already out finish their lives once emission has
    // stopped. Those born below wait until the next step to move.
    if (!emitting_) return;
    double from = time_;
    time_ += deltaTime;
    emitOver(from, time_);
    if (!loop && time_ >= duration) emitting_ = false;
}

float ParticleSystem::sizeOf(const Particle& p) const {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return p.size * (sizeAtBirth + (sizeAtDeath - sizeAtBirth) * t);
}

Colour ParticleSystem::colourOf(const Particle& p) const {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return p.colour * glm::mix(colourAtBirth, colourAtDeath, t);
}

Vec3 ParticleSystem::worldPosition(const Particle& p) const {
    return worldSpace ? p.position : transform().transformPoint(p.position);
}

void ParticleSystem::onEnable() {
    AnimatedComponent::onEnable();
    if (playOnAwake) play(false);
}

void ParticleSystem::onDisable() {
    AnimatedComponent::onDisable();
    emitting_ = false;
    particles_.clear();
}

}  // namespace engine
