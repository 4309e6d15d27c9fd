// Particle systems: emission by bursts and rate, motion, shapes, changes over life, the engine's
// random source, and what the world draws of them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/NullRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/TextMesh.h"
#include "platform/graphics/WorldDraw.h"
#include "platform/scene/GameObject.h"

namespace engine {
namespace {

// Drives particle systems through an engine with a fixed random seed, then checks how many
// particles are out, where they are and what the draw list makes of them. Time passes through
// engine.runFrames at 60 frames a second, so 15 frames stand for 0.25 s. A system gives off
// particles through play(), which follows its bursts and rate, or through emit(), which adds a
// number at once. The last test hands the systems to buildWorldDrawList, where sprites and mesh
// particles share one cap per frame. The seed test builds engines of its own, since it compares
// one seed with another.
class ParticleTest : public ::testing::Test {
  protected:
    // The range {10, 10} pins the lifetime to 10 s, longer than the runs that keep it, so counts
    // there change by emission and not by particles dying. A test about dying sets its own
    // lifetime.
    ParticleSystem& make(const char* name = "fx") {
        ParticleSystem& s = GameObject::create(name).addComponent<ParticleSystem>();
        s.startLifetime = {10, 10};
        return s;
    }
    Engine engine{Engine::Options{.seed = 7}};
};

TEST_F(ParticleTest, BurstsAndRateEmitOnTheirTimeAndTheSystemEnds) {
    ParticleSystem& s = make();
    s.duration = 1;
    // The second entry fires 5 particles at 0.5 s and 5 more 0.1 s later: two rounds in all.
    s.bursts = {{0, 10}, {0.5f, 5, 2, 0.1f}};
    s.rateOverTime = 30;
    s.startLifetime = {1.5f, 1.5f};
    s.play();
    struct Step {
        int frames, count;
    };
    // 0.25 s: the first burst and about 7 from the rate; 0.55 s: one of the later pair; 1 s:
    // both and the whole second of rate; then nothing new while the first ones die at 1.5 s.
    for (Step step : {Step{15, 10 + 7}, Step{18, 10 + 5 + 16}, Step{27, 10 + 10 + 30}}) {
        // The steps add up to 15, 33 and 60 frames. At 33 frames the rate has given 0.55 * 30 =
        // 16.5 particles, hence the tolerance of one.
        engine.runFrames(step.frames);
        EXPECT_NEAR(s.particleCount(), step.count, 1) << "after " << step.frames;
    }
    EXPECT_FALSE(s.isEmitting());
    EXPECT_TRUE(s.isAlive());
    // 60 + 95 frames is about 2.58 s, just past the last death.
    engine.runFrames(95);  // the last of the rate's particles, born near 1 s, die near 2.5 s
    EXPECT_EQ(s.particleCount(), 0);
    EXPECT_FALSE(s.isAlive());

    // A looping system bursts again every cycle, up to its cap.
    ParticleSystem& looping = make("loop");
    looping.loop = true;
    looping.duration = 0.5f;
    looping.bursts = {{0, 4}};
    looping.maxParticles = 14;
    looping.play();
    engine.runFrames(61);
    EXPECT_EQ(looping.particleCount(), 4 * 3) << "cycles start at 0, 0.5 and 1 s";
    // Bursts at 1.5 and 2 s would bring 12 up to 20, but maxParticles holds the count at 14.
    engine.runFrames(60);
    EXPECT_EQ(looping.particleCount(), 14);
}

TEST_F(ParticleTest, ParticlesFlyFallAndChangeOverTheirLife) {
    ParticleSystem& s = make();
    s.startSpeed = {0, 0};
    // With no radius the particle is born exactly at the object's position, so its x can be
    // compared with 3 directly.
    s.radius = 0;
    s.gravity = 1;
    s.startSize = {2, 2};
    s.sizeAtBirth = 1;
    s.sizeAtDeath = 0;
    s.startColour = s.startColourOther = {1, 0.5f, 0, 1};
    s.colourAtDeath = {1, 1, 1, 0};
    s.startLifetime = {2, 2};
    s.gameObject().transform().setPosition({3, 10, 0});
    s.emit(1);
    engine.runFrames(60);
    ASSERT_EQ(s.particleCount(), 1);
    const Particle& p = s.particles()[0];
    // After 1 s the closed form gives half of kGravity. The tolerance leaves room for a fall that
    // is added up frame by frame.
    EXPECT_NEAR(p.position.y, 10 - 0.5f * ParticleSystem::kGravity, 0.1f);
    EXPECT_FLOAT_EQ(p.position.x, 3);
    EXPECT_NEAR(s.sizeOf(p), 1, 1e-4f) << "half its life: half its size";
    EXPECT_NEAR(s.colourOf(p).a, 0.5f, 1e-4f);
    // The colour at death multiplies the starting one: green stays 0.5 * 1. A plain blend from 0.5
    // to 1 would give 0.75 here.
    EXPECT_NEAR(s.colourOf(p).g, 0.5f, 1e-4f);
    // World particles stay where they are when the system moves; local ones go with it.
    s.gameObject().transform().setPosition({0, 10, 0});
    EXPECT_FLOAT_EQ(s.worldPosition(p).x, 3);
    s.worldSpace = false;
    EXPECT_FLOAT_EQ(s.worldPosition(p).x, p.position.x);
}

TEST_F(ParticleTest, ShapesStartInsideAndLeaveOutwardsOrAlongTheCone) {
    ParticleSystem& sphere = make("sphere");
    sphere.radius = 0.5f;
    sphere.startSpeed = {2, 2};
    sphere.emit(100);
    for (const Particle& p : sphere.particles()) {
        EXPECT_LE(glm::length(p.position), 0.5f + 1e-4f);
        EXPECT_NEAR(glm::length(p.velocity), 2, 1e-3f);
        EXPECT_GE(glm::dot(p.velocity, p.position), -1e-4f) << "outwards";
    }
    ParticleSystem& cone = make("cone");
    cone.shape = ParticleShape::Cone;
    cone.coneAngle = 20;
    cone.radius = 0.3f;
    // Turned so that its +y points along world +x.
    cone.gameObject().transform().setEulerAngles({0, 0, -90});
    cone.emit(100);
    for (const Particle& p : cone.particles()) {
        Vec3 direction = glm::normalize(p.velocity);
        // A direction within 20 degrees of the axis has at least cos 20, about 0.94, along it.
        EXPECT_GE(direction.x, std::cos(20 * kDeg2Rad) - 1e-4f);
        EXPECT_NEAR(p.position.x, 0, 1e-4f) << "from the disc across the cone's base";
    }
}

TEST(Particles, OneSeedGivesOneEffect) {
    auto run = [](uint64_t seed) {
        Engine engine(Engine::Options{.seed = seed});
        ParticleSystem& s = GameObject::create("fx").addComponent<ParticleSystem>();
        s.startSpeed = {1, 4};
        s.startLifetime = {0.5f, 2};
        s.bursts = {{0, 20}};
        s.play();
        engine.runFrames(10);
        // The position is returned by value, because the engine and its particles go when the
        // lambda ends. Index 13 exists: the burst makes 20, and the shortest life, 0.5 s, outlasts
        // 10 frames.
        return s.particles()[13].position;
    };
    EXPECT_EQ(run(3), run(3));
    EXPECT_NE(run(3), run(4));
}

TEST_F(ParticleTest, PlayAndStopReachChildrenAndHidingClears) {
    ParticleSystem& parent = make("parent");
    GameObject& child = GameObject::create("child", &parent.gameObject());
    ParticleSystem& inner = child.addComponent<ParticleSystem>();
    parent.bursts = inner.bursts = {{0, 3}};
    parent.play();  // children too
    engine.runFrames(1);
    EXPECT_EQ(inner.particleCount(), 3);
    parent.stop();
    EXPECT_FALSE(inner.isEmitting());
    EXPECT_EQ(inner.particleCount(), 3) << "stopped, the particles out live on";
    parent.gameObject().setActive(false);
    EXPECT_EQ(parent.particleCount(), 0);
    EXPECT_EQ(inner.particleCount(), 0);
    // Shown again, one that plays on awake starts over.
    inner.playOnAwake = true;
    parent.gameObject().setActive(true);
    engine.runFrames(1);
    EXPECT_EQ(inner.particleCount(), 3);
    // The parent still has its burst, but showing it again does not play it, nor does the child's
    // start spread upwards.
    EXPECT_EQ(parent.particleCount(), 0);
}

TEST_F(ParticleTest, TheWorldDrawsSpritesMeshParticlesAndTextWithinTheCap) {
    GameObject::create("eye").addComponent<Camera>();
    ParticleSystem& sprites = make("sprites");
    sprites.startColour = sprites.startColourOther = {1, 0, 0, 1};
    // The system's own limit is raised to the frame's cap, so that it does not cut the emission
    // below short.
    sprites.maxParticles = kMaxParticlesPerFrame;
    sprites.emit(kMaxParticlesPerFrame - 5);
    ParticleSystem& coins = make("coins");
    coins.mesh = std::make_shared<const MeshData>(mesh::box({1, 1, 1}, {1, 1, 0, 1}));
    coins.startSize = {0.5f, 0.5f};
    coins.emit(10);
    GameObject& label = GameObject::create("label");
    label.transform().setPosition({0, 2, 5});
    TextMesh& text = label.addComponent<TextMesh>();
    text.text = "X3";
    text.size = 2;
    GameObject::create("blank").addComponent<TextMesh>();  // no text: nothing drawn

    WorldDrawList list;
    NullRenderer renderer;
    MeshCache meshes(renderer);
    buildWorldDrawList(engine, list, meshes);
    EXPECT_EQ(list.particles.size(), size_t(kMaxParticlesPerFrame - 5));
    EXPECT_EQ(list.particles[0].colour, Colour(1, 0, 0, 1));
    ASSERT_EQ(list.instances.size(), 5u) << "the cap leaves room for five of the coins";
    // The first column of the model matrix is the particle's x axis, so its length is the
    // particle's size.
    EXPECT_NEAR(glm::length(Vec3(list.instances[0].model[0])), 0.5f, 1e-4f);
    ASSERT_EQ(list.texts.size(), 1u);
    EXPECT_EQ(list.texts[0].text, "X3");
    EXPECT_FLOAT_EQ(list.texts[0].size, 2);
    EXPECT_EQ(Vec3(list.texts[0].model[3]), Vec3(0, 2, 5));
}

}  // namespace
}  // namespace engine
