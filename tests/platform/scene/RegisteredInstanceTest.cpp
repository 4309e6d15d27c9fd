// The registered instance of a class: which instance a second one leaves registered and alive
// under each policy, and that the place empties only when the registered one goes.
#include "platform/scene/RegisteredInstance.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace {

using engine::SecondInstance;

// Each policy makes a distinct Probe type with its own Registration, so one checkPolicy run does
// not meet the instance another policy registered.
template <SecondInstance policy>
struct Probe : engine::Component {
    using Registration = engine::RegisteredInstance<Probe, policy>;
    static Probe* Instance() { return Registration::get(); }
    // Holds claim's answer from awake, so the test can still read who won the place after
    // addComponent has returned.
    bool registeredAtCreation = false;
    void awake() override { registeredAtCreation = Registration::claim(*this); }
    void onDestroy() override { Registration::release(*this); }
};

struct Outcome {
    bool secondRegistered;
    bool secondComponentLives;
    bool secondObjectLives;
};

// Runs the life of two instances in order: both are created, a frame ends, the unregistered one
// leaves, the registered one leaves, a third claims the place and the engine is replaced. The name
// goes into the messages because the four policies share these lines.
template <SecondInstance policy>
void checkPolicy(const char* name, Outcome expected) {
    using P = Probe<policy>;
    auto engine = std::make_unique<engine::Engine>();
    EXPECT_EQ(P::Instance(), nullptr) << name;
    P& first = engine::GameObject::create("First").addComponent<P>();
    P& second = engine::GameObject::create("Second").addComponent<P>();
    // Handles, because the second component or its object may be gone after the step, when a plain
    // reference would dangle; a handle then tests false.
    engine::Handle<P> firstHandle(&first), secondHandle(&second);
    engine::Handle<engine::GameObject> secondObject(&second.gameObject());
    EXPECT_TRUE(first.registeredAtCreation) << name;
    EXPECT_EQ(second.registeredAtCreation, expected.secondRegistered) << name;
    engine->step();  // destruction waits for the frame's end

    EXPECT_EQ(P::Instance(), expected.secondRegistered ? secondHandle.get() : firstHandle.get()) << name;
    EXPECT_TRUE(firstHandle) << name << ": the first one lives on";
    EXPECT_EQ(bool(secondHandle), expected.secondComponentLives) << name;
    EXPECT_EQ(bool(secondObject), expected.secondObjectLives) << name;

    // Only the registered one leaving empties the place; then the next creation claims it.
    P* registered = P::Instance();
    // After DestroyComponent and DestroyObject the second handle is empty, so other is null and
    // the next block is skipped. TakeOver gives the first one here, StayInert the second.
    P* other = registered == &first ? secondHandle.get() : &first;
    if (other) {
        engine::GameObject::destroyImmediate(&other->gameObject());
        EXPECT_EQ(P::Instance(), registered) << name << ": an unregistered one leaving clears nothing";
    }
    engine::GameObject::destroyImmediate(&registered->gameObject());
    EXPECT_EQ(P::Instance(), nullptr) << name;
    P& third = engine::GameObject::create("Third").addComponent<P>();
    EXPECT_EQ(P::Instance(), &third) << name;

    // The old engine has to go before the new one is built: assigning make_unique directly would
    // construct the second while the first still lived. The third probe is still registered here,
    // so the null below shows that the place does not outlast its engine.
    engine.reset();
    engine = std::make_unique<engine::Engine>();
    EXPECT_EQ(P::Instance(), nullptr) << name << ": a second launch starts with none";
}

TEST(RegisteredInstanceTest, EachPolicyDecidesWhatASecondInstanceDoes) {
    engine::Log::setQuiet(true);
    checkPolicy<SecondInstance::DestroyComponent>("destroy the component", {false, false, true});
    checkPolicy<SecondInstance::DestroyObject>("destroy the object", {false, false, false});
    checkPolicy<SecondInstance::TakeOver>("take over", {true, true, true});
    checkPolicy<SecondInstance::StayInert>("stay inert", {false, true, true});
    engine::Log::reset();
}

}  // namespace
