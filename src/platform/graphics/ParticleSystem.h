#pragma once
// A particle effect: bursts and a steady rate of short-lived particles, each flying off with a
// speed, falling by gravity, growing or shrinking and changing colour over its life. They start
// in a sphere (flying outwards) or a cone (opening along the object's +y), in the object's
// space. By default particles live in the world, so that a moving effect leaves a trail; in local
// space they move with the object. Particles are soft round sprites, or a mesh of their own
// (coins, sparks, debris) turned at random and spinning. Everything runs on game time and draws
// from the engine's random source, so one seed gives one effect; the world draws particles
// instanced, capped per frame. Hiding the object clears its particles.
// Units: seconds, world units, world units per second; gravity is a share of 9.81 units/s².

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationDriver.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/WorldRegistry.h"

namespace engine {

// A value drawn uniformly between two ends (equal ends: a constant).
struct ParticleRange {
    float min = 0;
    float max = 0;
};

// `count` particles at `time` seconds into each cycle of the system, `cycles` times,
// `interval` seconds apart.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    int cycles = 1;
    float interval = 0.05f;
};

enum class ParticleShape { Sphere, Cone };

struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Colour colour{1, 1, 1, 1};
    Vec3 spinAxis{0, 1, 0};
    float angle = 0;      // degrees about the spin axis
    float spinSpeed = 0;  // degrees per second
};

class ParticleSystem : public AnimatedComponent {
  public:
    ParticleSystem() { setListedKind(int(DrawableKind::Particles)); }
    static constexpr float kGravity = 9.81f;

    // ---- the system ----
    float duration = 1;  // seconds of one cycle
    bool loop = false;
    bool playOnAwake = false;  // starts whenever the object is shown
    bool worldSpace = true;
    int maxParticles = 200;
    // ---- emission ----
    float rateOverTime = 0;  // particles per second
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Sphere;
    float radius = 0.2f;
    float coneAngle = 25;  // degrees from the cone's axis
    // ---- each particle ----
    ParticleRange startLifetime{1, 1};
    ParticleRange startSpeed{3, 3};
    ParticleRange startSize{0.3f, 0.3f};
    ParticleRange spinSpeed{0, 0};
    // The start colour is drawn between the two.
    Colour startColour{1, 1, 1, 1};
    Colour startColourOther{1, 1, 1, 1};
    float gravity = 0;
    // ---- over its life: multipliers from birth to death, linear in between ----
    float sizeAtBirth = 1;
    float sizeAtDeath = 1;
    Colour colourAtBirth{1, 1, 1, 1};
    Colour colourAtDeath{1, 1, 1, 1};
    // Null: soft round sprites.
    std::shared_ptr<const MeshData> mesh;

    // Starts emitting from the cycle's start (this system and those below it); does nothing to
    // one already emitting.
    void play(bool withChildren = true);
    // Stops emitting; the particles out live on, unless `clear`.
    void stop(bool withChildren = true, bool clearParticles = false);
    void clear(bool withChildren = true);
    // Emits `count` particles at once, playing or not.
    void emit(int count);

    bool isEmitting() const { return emitting_; }
    // Emitting, or particles still out.
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // A particle's present size and colour.
    float sizeOf(const Particle& p) const;
    Colour colourOf(const Particle& p) const;
    // A particle's position in the world.
    Vec3 worldPosition(const Particle& p) const;

    void onEnable() override;
    void onDisable() override;
    void animate(float deltaTime) override;

  private:
    template <class Visit>
    void eachSystem(bool withChildren, Visit visit);
    void emitOne();
    void emitOver(double from, double to);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    double time_ = 0;      // seconds since play, over all cycles
    double rateDebt_ = 0;  // particles owed to the rate, below one
};

}  // namespace engine
