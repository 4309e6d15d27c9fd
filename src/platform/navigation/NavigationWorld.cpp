#include "platform/navigation/NavigationWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"

namespace engine {

namespace {
// How far ahead, beyond touching, an agent looks for others standing in its way: the distance
// it covers in this time at full speed.
constexpr float kLookAheadSeconds = 0.6f;
// How hard an agent in the way turns the walker aside, against 1 for the way ahead.
constexpr float kSidestepGain = 1.5f;
constexpr float kTiny = 1e-5f;
// Spreads agents that stand exactly on one point apart, each its own way: the golden angle.
constexpr float kSpreadDegrees = 137.5f;

Vec2 flat(Vec3 v) {
    return {v.x, v.z};
}

// The yaw, in degrees, of a direction on the board (0 along +z, 90 along +x).
float yawOf(Vec2 direction) {
    return std::atan2(direction.x, direction.y) * kRad2Deg;
}
}  // namespace

NavigationWorld::NavigationWorld(Engine& engine) : engine_(engine) {
    hook_ = engine_.addFrameHook(Phase::Navigation, "NavigationWorld.step", [this] { step(); });
}

NavigationWorld& NavigationWorld::of(Engine& engine) {
    return engine.serviceOrMake<NavigationWorld>();
}

void NavigationWorld::add(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) != agents_.end()) return;
    agent.order_ = created_++;
    agents_.push_back(&agent);
}

void NavigationWorld::remove(NavMeshAgent& agent) {
    // Agents call nothing while the world steps, so none can go during a step.
    std::erase(agents_, &agent);
}

Vec2 NavigationWorld::steer(const NavMeshAgent& agent, size_t self, Vec2 position, float& wantedSpeed,
                            float& left) const {
    wantedSpeed = 0;
    left = std::numeric_limits<float>::infinity();
    if (!agent.hasPath_ || agent.isStopped) return Vec2(0);
    Vec2 goal = flat(agent.destination_);
    Vec2 toGoal = goal - position;
    float distance = glm::length(toGoal);
    left = std::max(0.0f, distance - agent.stoppingDistance);
    if (left <= kTiny) return Vec2(0);
    Vec2 ahead = toGoal / distance;
    // Brakes so as to stand still where it should stop.
    wantedSpeed = std::min(agent.speed, std::sqrt(2 * std::max(agent.acceleration, kTiny) * left));
    Vec2 rightSide(ahead.y, -ahead.x);
    Vec2 aside(0);
    const float lookAhead = agent.speed * kLookAheadSeconds;
    for (size_t j = 0; j < snapshot_.size(); ++j) {
        if (j == self || !present_[j]) continue;
        const Standing& other = snapshot_[j];
        // The one standing on the destination is what the agent walks to, not round.
        if (glm::length(other.position - goal) < other.radius) continue;
        Vec2 offset = other.position - position;
        float along = glm::dot(offset, ahead);
        float reach = agent.radius + other.radius;
        if (along <= 0 || along > reach + lookAhead || along > distance) continue;
        float lateral = glm::dot(offset, rightSide);
        if (std::abs(lateral) >= reach) continue;
        // Away from the side it stands on. One dead ahead that walks too is passed on the left,
        // as both of them do; one that stands is passed on either hand, by turns, so that a
        // file of walkers spreads round it.
        float side = lateral > kTiny    ? -1.0f
                     : lateral < -kTiny ? 1.0f
                     : other.pushable   ? -1.0f
                                        : (agent.order_ % 2 ? 1.0f : -1.0f);
        float weight = (reach - std::abs(lateral)) / reach * (1 - 0.5f * along / (reach + lookAhead));
        aside += rightSide * side * weight;
    }
    Vec2 way = ahead + aside * kSidestepGain;
    float length = glm::length(way);
    return length > kTiny ? way / length : ahead;
}

Vec2 NavigationWorld::separate(size_t self, Vec2 position, float radius) const {
    Vec2 push(0);
    for (size_t j = 0; j < snapshot_.size(); ++j) {
        if (j == self || !present_[j]) continue;
        const Standing& other = snapshot_[j];
        Vec2 away = position - other.position;
        float distance = glm::length(away);
        float reach = radius + other.radius;
        if (distance >= reach) continue;
        Vec2 normal;
        if (distance > kTiny) {
            normal = away / distance;
        } else {
            float angle = float(agents_[self]->order_) * kSpreadDegrees * kDeg2Rad;
            normal = Vec2(std::sin(angle), std::cos(angle));
        }
        // Two that both give way share the overlap; one switched off yields nothing.
        push += normal * (reach - distance) * (other.pushable ? 0.5f : 1.0f);
    }
    return push;
}

void NavigationWorld::step() {
    const float dt = engine_.frameTime().deltaTime;
    snapshot_.clear();
    present_.clear();
    for (NavMeshAgent* agent : agents_) {
        bool here = agent->alive() && agent->gameObject().activeInHierarchy();
        present_.push_back(here);
        snapshot_.push_back({here ? flat(agent->transform().position()) : Vec2(0),
                             std::max(0.0f, agent->radius), here && agent->enabled()});
    }
    if (dt <= 0) return;
    for (size_t i = 0; i < agents_.size(); ++i) {
        if (!snapshot_[i].pushable) continue;
        NavMeshAgent& agent = *agents_[i];
        Vec2 position = snapshot_[i].position;
        float wantedSpeed = 0, left = 0;
        Vec2 direction = steer(agent, i, position, wantedSpeed, left);
        Vec2 wanted = direction * wantedSpeed;
        Vec2 change = wanted - agent.velocity_;
        float maxChange = std::max(agent.acceleration, 0.0f) * dt;
        float changeLength = glm::length(change);
        agent.velocity_ =
            changeLength <= maxChange ? wanted : agent.velocity_ + change * (maxChange / changeLength);
        // The braking curve is followed a frame late; the last frame of a walk ends at its stop.
        if (float moving = glm::length(agent.velocity_); moving * dt > left)
            agent.velocity_ *= left / (moving * dt);
        position += agent.velocity_ * dt;
        position += separate(i, position, snapshot_[i].radius);

        Transform& t = agent.transform();
        Vec3 world = t.position();
        if (position != snapshot_[i].position) t.setPosition({position.x, world.y, position.y});
        if (agent.updateRotation && glm::length(agent.velocity_) > kTiny) {
            Vec3 facing = t.forward();
            float yaw = glm::length(flat(facing)) > kTiny ? yawOf(flat(facing)) : 0;
            float turned = yaw + std::clamp(deltaAngle(yaw, yawOf(agent.velocity_)), -agent.angularSpeed * dt,
                                            agent.angularSpeed * dt);
            t.setRotation(angleAxis(turned, vec3::up));
        }
    }
}

}  // namespace engine
