#pragma once
// Steps every agent once a frame in the engine's navigation phase, after the frame steps, on
// game time. Agents step in the order they were created, each against a snapshot of where all
// agents stood at the phase's start, so that no agent sees another's move of the same frame and
// the order changes nothing but ties. Each engine has one world, made on first use.

#include <vector>

#include "platform/engine/FrameHook.h"
#include "platform/math/Math.h"

namespace engine {

class Engine;
class NavMeshAgent;

class NavigationWorld {
  public:
    explicit NavigationWorld(Engine& engine);
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    static NavigationWorld& of(Engine& engine);

    void add(NavMeshAgent& agent);
    void remove(NavMeshAgent& agent);
    int agentCount() const { return int(agents_.size()); }
    void step();

  private:
    // Where an agent stood when the phase began.
    struct Standing {
        Vec2 position;
        float radius;
        bool pushable;  // switched on: it gives way to half of an overlap
    };
    // The way the agent wants to go, its wanted speed and the distance `left` to its stop.
    Vec2 steer(const NavMeshAgent& agent, size_t self, Vec2 position, float& wantedSpeed, float& left) const;
    Vec2 separate(size_t self, Vec2 position, float radius) const;

    Engine& engine_;
    FrameHook hook_;
    int created_ = 0;
    std::vector<NavMeshAgent*> agents_;  // by creation
    std::vector<Standing> snapshot_;     // by agent, for the step in progress
    std::vector<bool> present_;          // by agent: its object is active
};

}  // namespace engine
