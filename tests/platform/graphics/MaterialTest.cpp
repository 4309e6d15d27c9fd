// Materials: shared until a renderer asks for its own, brightened by "_intesity", and tweened.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/graphics/MaterialTweens.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace engine {
namespace {

TEST(Material, SharedUntilARendererAsksForItsOwn) {
    Engine engine;
    auto shared = Material::create({0.5f, 0.5f, 1, 1}, "gate");
    shared->setFloat("_Glow", 3);
    MeshRenderer& a = GameObject::create("a").addComponent<MeshRenderer>();
    MeshRenderer& b = GameObject::create("b").addComponent<MeshRenderer>();
    a.sharedMaterial = b.sharedMaterial = shared;
    shared->colour.a = 0.5f;
    EXPECT_EQ(a.drawTint(), b.drawTint()) << "one change shows on both";
    EXPECT_TRUE(shared->translucent());

    Material& own = a.material();
    EXPECT_NE(&own, shared.get());
    EXPECT_EQ(&a.material(), &own) << "the copy is made once";
    EXPECT_EQ(own.name, "gate");
    EXPECT_FLOAT_EQ(own.getFloat("_Glow"), 3);
    own.colour = {1, 0, 0, 1};
    EXPECT_EQ(b.drawTint(), Colour(0.5f, 0.5f, 1, 0.5f)) << "the other renderer keeps the shared one";
    EXPECT_EQ(a.drawTint(), Colour(1, 0, 0, 1));

    // Given a new shared material, the renderer's next own copy is made from that.
    a.sharedMaterial = shared;
    EXPECT_FLOAT_EQ(a.material().colour.a, 0.5f);
    // Without any material a renderer draws with its tint, and its own material starts white.
    MeshRenderer& c = GameObject::create("c").addComponent<MeshRenderer>();
    c.tint = {0.2f, 0.4f, 0.6f, 1};
    EXPECT_EQ(c.drawTint(), c.tint);
    EXPECT_EQ(c.material().colour, Colour(1, 1, 1, 1));
}

TEST(Material, IntensityBrightensColourButNotAlpha) {
    Material m({0.4f, 0.2f, 0.1f, 0.5f});
    EXPECT_EQ(m.drawColour(), m.colour) << "unset, it is neutral";
    m.setFloat(Material::kIntensity, 2);
    EXPECT_EQ(m.drawColour(), Colour(0.8f, 0.4f, 0.2f, 0.5f));
    m.setFloat(Material::kIntensity, -1);
    EXPECT_EQ(m.drawColour(), Colour(0, 0, 0, 0.5f));
    EXPECT_FALSE(m.hasFloat("_Other"));
    EXPECT_FLOAT_EQ(m.getFloat("_Other", 7), 7);
}

TEST(Material, TweensColourFloatsAndAlphaAndEndWithTheMaterial) {
    Engine engine;
    auto m = Material::create({1, 1, 1, 1});
    tweens::colour(*m, {1, 0, 0, 1}, 1).setEase(Ease::Linear);
    tweens::floatProperty(*m, std::string(Material::kIntensity), 2, 0.5f).setEase(Ease::Linear);
    engine.runFrames(15);
    EXPECT_NEAR(m->colour.g, 0.75f, 1e-4f);
    EXPECT_NEAR(m->getFloat(Material::kIntensity), 1.5f, 1e-4f) << "a missing intensity starts at 1";
    engine.runFrames(45);
    EXPECT_EQ(m->colour, Colour(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(m->getFloat(Material::kIntensity), 2);

    tweens::fade(*m, 0, 1);
    tweens::floatProperty(*m, "_Other", 4, 1);
    engine.runFrames(10);
    EXPECT_LT(m->colour.a, 1);
    EXPECT_GT(m->getFloat("_Other"), 0);
    m.reset();  // the last holder lets go: the tweens end without touching it
    engine.runFrames(60);
    EXPECT_EQ(tweens::liveCount(), 0);
}

}  // namespace
}  // namespace engine
