#pragma once
// Steps everything that moves by itself once a frame, in the engine's animation phase, on game
// time: animators, clip players and particle systems. Each registers while it is active and
// enabled, and is stepped in the order it registered; one that throws ends only its own step.
// Each engine has one driver, made on first use and gone with the engine.

#include <string>
#include <vector>

#include "platform/engine/FrameHook.h"
#include "platform/scene/Component.h"

namespace engine {

class Engine;

// Something the driver steps. `deltaTime` is the frame's game time in seconds.
class Animated {
  public:
    virtual ~Animated() = default;
    virtual void animate(float deltaTime) = 0;
    // The name its exceptions are reported under.
    virtual std::string animatedName() const = 0;

  private:
    friend class AnimationDriver;
    int driverSlot_ = -1;  // its place in the driver's list while registered
};

// A component the driver steps while it is active and enabled. Subclasses that add to the
// enable and disable steps call these first.
class AnimatedComponent : public Component, public Animated {
  public:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    std::string animatedName() const override { return typeName(); }
};

class AnimationDriver {
  public:
    explicit AnimationDriver(Engine& engine);
    AnimationDriver(const AnimationDriver&) = delete;
    AnimationDriver& operator=(const AnimationDriver&) = delete;

    static AnimationDriver& of(Engine& engine);

    void add(Animated* animated);
    void remove(Animated* animated);
    int count() const;
    void step();

  private:
    Engine& engine_;
    FrameHook hook_;
    // Closes the gaps that left ones leave, keeping the order and each one's place.
    void compact();
    std::vector<Animated*> animated_;  // null where one left
    size_t gaps_ = 0;
    bool stepping_ = false;
};

}  // namespace engine
