// Component look-ups by class give what a dynamic cast gives, also for a class that is a component
// by a second base and once the answer for a class is remembered.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

using namespace engine;

namespace {
struct Tappable {
    virtual ~Tappable() = default;
    int taps = 0;
};
struct Plain : Component {};
struct Padded {
    virtual ~Padded() = default;
    double pad[3] = {};
};
// The component part sits after another base, so its conversions move the pointer.
struct TapBox : Padded, Component, Tappable {};
struct Special : TapBox {};
}  // namespace

TEST(ComponentCast, LookUpsMatchTheDynamicCastForEveryClassEveryTime) {
    Engine e;
    auto& o = GameObject::create("o");
    auto& plain = o.addComponent<Plain>();
    auto& button = o.addComponent<TapBox>();
    auto& special = o.addComponent<Special>();
    for (int round = 0; round < 2; ++round) {  // the second round answers from what is remembered
        for (auto& owned : o.components()) {
            Component* c = owned.get();
            EXPECT_EQ(componentCast<Tappable>(c), dynamic_cast<Tappable*>(c));
            EXPECT_EQ(componentCast<TapBox>(c), dynamic_cast<TapBox*>(c));
            EXPECT_EQ(componentCast<Plain>(c), dynamic_cast<Plain*>(c));
        }
        EXPECT_EQ(o.getComponent<Tappable>(), static_cast<Tappable*>(&button));
        EXPECT_EQ(o.getComponents<TapBox>(), (std::vector<TapBox*>{&button, &special}));
        EXPECT_EQ(o.getComponent<Plain>(), &plain);
        EXPECT_EQ(o.getComponent<Special>(), &special);
    }
    EXPECT_EQ(componentCast<Tappable>(static_cast<Component*>(nullptr)), nullptr);
}
