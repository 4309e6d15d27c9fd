/*
 * Moves ball-shaped bodies once per fixed update and pushes them out of solid boxes; bodies do not
 * collide with each other. Enabling a body lists it in the engine's world, and disabling or
 * destroying it takes it off, with index_ as the link both sides must keep true. A step first
 * renews the list of boxes when due, then measures those that some body's layer pairs with, and
 * last moves each awake body and resolves its contacts one box after another.
 */
#include "platform/physics/RigidBody.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

namespace engine {

namespace {
// Below these speeds, for this many steps in a row while touching, a body falls asleep.
constexpr float kSleepSpeed = 0.15f;
// In degrees per second, like angularVelocity.
constexpr float kSleepSpin = 10;
constexpr int kSleepSteps = 10;
// A contact speed below this does not bounce: it settles.
constexpr float kBounceThreshold = 1;
// The spin a rolling contact keeps per step.
constexpr float kContactSpinKeep = 0.9f;

// The point of an oriented box nearest to `p`, and whether `p` lies inside.
Vec3 closestOnBox(const WorldShape& box, Vec3 p, bool& inside) {
    Vec3 d = p - box.center;
    Vec3 out = box.center;
    inside = true;
    for (int i = 0; i < 3; ++i) {
        // The offset is rebuilt axis by axis, each part clamped to the box: with a half size of 2,
        // a part of 5 becomes 2 and marks the point as outside, while 1 stays. If nothing is
        // clamped the result is p itself, which gives no direction to push along; hence the flag.
        float t = glm::dot(d, box.axes[i]);
        if (t > box.half[i]) t = box.half[i], inside = false;
        if (t < -box.half[i]) t = -box.half[i], inside = false;
        out += box.axes[i] * t;
    }
    return out;
}

// Where a ball at `p` leaves a box it sits in: through the nearest face.
Vec3 exitNormal(const WorldShape& box, Vec3 p, float& depth) {
    Vec3 d = p - box.center;
    int best = 0;
    float bestGap = 1e30f, sign = 1;
    for (int i = 0; i < 3; ++i) {
        float t = glm::dot(d, box.axes[i]);
        // Expects p inside, so that gaps are not negative. With a half size of 1 and t = -0.8 the
        // gap is 0.2 and the way out is the negative face. The depth brings only the centre to the
        // face.
        float gap = box.half[i] - std::fabs(t);
        if (gap < bestGap) bestGap = gap, best = i, sign = t >= 0 ? 1.0f : -1.0f;
    }
    depth = bestGap;
    return box.axes[best] * sign;
}
}  // namespace

void RigidBody::setKinematic(bool kinematic) {
    kinematic_ = kinematic;
    if (kinematic) velocity = angularVelocity = Vec3(0);
    wakeUp();
}

void RigidBody::addImpulse(Vec3 impulse) {
    if (kinematic_ || mass <= 0) return;
    velocity += impulse / mass;
    wakeUp();
}

void RigidBody::addImpulseAtPosition(Vec3 impulse, Vec3 worldPoint) {
    // Tested here too, since the return inside addImpulse would not stop the division by mass
    // below.
    if (kinematic_ || mass <= 0) return;
    addImpulse(impulse);
    // A ball's inertia is 2/5 m r²; the spin is in degrees per second.
    float inertia = 0.4f * mass * std::max(radius * radius, 1e-4f);
    // An impulse through the centre adds no spin. With mass 1, radius 0.5 and an impulse of 1
    // square to an arm of 0.5, the inertia is 0.1 and the spin grows by 5 radians, about 286
    // degrees, per second.
    Vec3 arm = worldPoint - transform().position();
    angularVelocity += glm::cross(arm, impulse) / inertia * kRad2Deg;
}

void RigidBody::onEnable() {
    RigidBodyWorld::current().add(*this);
}

void RigidBody::onDisable() {
    velocity = angularVelocity = Vec3(0);
    wakeUp();
    // Looks the world up without making one, unlike onEnable, as the engine or its world may
    // already be gone.
    if (auto* world = Engine::currentOrNull() ? Engine::current().service<RigidBodyWorld>() : nullptr)
        world->remove(*this);
}

RigidBody::~RigidBody() {
    // The world holds plain pointers, so a body still listed must leave before its memory goes.
    if (index_ >= 0)
        if (auto* world = Engine::currentOrNull() ? Engine::current().service<RigidBodyWorld>() : nullptr)
            world->remove(*this);
}

RigidBodyWorld::RigidBodyWorld(Engine& engine) : engine_(engine) {
    hook_ = engine_.addFrameHook(Phase::FixedUpdate, "RigidBodyWorld.step",
                                 [this] { step(engine_.frameTime().deltaTime); });
}

RigidBodyWorld::~RigidBodyWorld() {
    // Bodies may outlive the world: marked as unlisted, they will not look for it when destroyed.
    for (RigidBody* b : bodies_) b->index_ = -1;
}

RigidBodyWorld& RigidBodyWorld::of(Engine& engine) {
    return engine.serviceOrMake<RigidBodyWorld>();
}

RigidBodyWorld& RigidBodyWorld::current() {
    return of(Engine::current());
}

void RigidBodyWorld::add(RigidBody& body) {
    if (body.index_ >= 0) return;
    body.index_ = int(bodies_.size());
    bodies_.push_back(&body);
}

void RigidBodyWorld::remove(RigidBody& body) {
    int i = body.index_;
    if (i < 0 || i >= int(bodies_.size()) || bodies_[size_t(i)] != &body) return;
    // The last body fills the gap, so removal is quick but changes the order. The removed body's
    // index is cleared last, because it may itself be the last one and has then just been given
    // its index again.
    bodies_[size_t(i)] = bodies_.back();
    bodies_[size_t(i)]->index_ = i;
    bodies_.pop_back();
    body.index_ = -1;
}

int RigidBodyWorld::awakeCount() const {
    int n = 0;
    for (RigidBody* b : bodies_)
        if (!b->kinematic_ && !b->sleeping_) ++n;
    return n;
}

void RigidBodyWorld::refreshStatics() {
    PhysicsWorld& physics = PhysicsWorld::current();
    // Colliders come and go with tracks, not with every shot switched off: the list is gathered
    // again only when the world's list of colliders changed or a while has passed.
    if (staticsStamp_ == physics.entryCount() && ++staticsAge_ < kStaticsRefreshSteps) return;
    staticsStamp_ = physics.entryCount();
    staticsAge_ = 0;
    statics_.clear();
    physics.forEachCollider([&](Collider& c) {
        // The kind test is what makes the cast below valid. Boxes that are switched off are listed
        // too, as the step checks that itself; a changed layer or trigger flag counts from the
        // next gathering.
        if (c.isTrigger() || c.kind() != ShapeKind::Box) return;
        statics_.push_back({Handle<BoxCollider>(static_cast<BoxCollider*>(&c)), c.layer()});
    });
}

void RigidBodyWorld::step(float dt) {
    if (dt <= 0 || bodies_.empty()) return;
    refreshStatics();
    PhysicsWorld& physics = PhysicsWorld::current();
    // The layers of the bodies, so that statics no body can lie on are left out at once.
    LayerMask bodyLayers = 0;
    for (RigidBody* body : bodies_) bodyLayers |= layerBit(body->gameObject().layer());
    std::vector<Placed>& placed = placed_;
    placed.clear();
    for (auto& s : statics_) {
        BoxCollider* box = s.box.get();
        // A listed box may have been destroyed or switched off since the list was gathered.
        if (!box || !box->live()) continue;
        bool reachable = false;
        for (int layer = 0; layer < 32 && !reachable; ++layer)
            reachable = inMask(bodyLayers, layer) && physics.layersPair(layer, s.layer);
        if (!reachable) continue;
        WorldShape shape = box->worldShape();
        placed.push_back({shape, boundsOf(shape), s.layer});
    }
    for (RigidBody* body : bodies_) {
        if (body->kinematic_ || body->sleeping_) continue;
        Transform& t = body->transform();
        Vec3 p = t.position();
        if (body->useGravity) body->velocity += gravity * dt;
        // Clamped so that a large drag or a long step stops the body instead of reversing it: drag
        // 3 at 0.02 s keeps 0.94 of the speed.
        body->velocity *= std::max(0.0f, 1 - body->drag * dt);
        body->angularVelocity *= std::max(0.0f, 1 - body->angularDrag * dt);
        p += body->velocity * dt;
        bool touching = false;
        int layer = body->gameObject().layer();
        float r = body->radius;
        Bounds mine{p - Vec3(r), p + Vec3(r)};
        for (const Placed& s : placed) {
            if (!physics.layersPair(layer, s.layer) || !mine.overlaps(s.bounds)) continue;
            bool inside = false;
            Vec3 q = closestOnBox(s.shape, p, inside);
            Vec3 normal;
            float depth;
            if (inside) {
                normal = exitNormal(s.shape, p, depth);
                // From the centre's gap to the full way out: 0.2 below the face with radius 0.5
                // moves the ball 0.7.
                depth += r;
            } else {
                Vec3 d = p - q;
                float len = glm::length(d);
                // Merely touching is no contact, and a zero length would leave no direction to
                // divide out.
                if (len >= r || len <= 0) continue;
                normal = d / len;
                depth = r - len;
            }
            touching = true;
            // Moved at once, so that the next box is tested against the corrected position.
            p += normal * depth;
            float into = glm::dot(body->velocity, normal);
            // A body already moving away keeps its velocity; only the part going into the face is
            // replaced.
            if (into < 0) {
                Vec3 along = body->velocity - normal * into;
                // Hitting at 4 with bounce 0.5 leaves at 2; hitting at 0.5 is under the threshold
                // and leaves at 0, so a resting ball does not jitter.
                float back = -into > kBounceThreshold ? -into * body->bounce : 0;
                along *= std::max(0.0f, 1 - body->friction);
                body->velocity = along + normal * back;
                body->angularVelocity *= kContactSpinKeep;
            }
        }
        t.setPosition(p);
        float spin = glm::length(body->angularVelocity);
        // The guard keeps a still body from dividing by zero.
        if (spin > 1e-3f) t.setRotation(angleAxis(spin * dt, body->angularVelocity / spin) * t.rotation());
        // Contact is required, or a ball slow at the top of its flight could fall asleep in the
        // air. One step that fails the test starts the count again.
        if (touching && glm::length(body->velocity) < kSleepSpeed && spin < kSleepSpin) {
            if (++body->stillSteps_ >= kSleepSteps) {
                body->sleeping_ = true;
                body->velocity = body->angularVelocity = Vec3(0);
            }
        } else {
            body->stillSteps_ = 0;
        }
    }
}

}  // namespace engine
