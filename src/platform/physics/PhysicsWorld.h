#pragma once
// The trigger world: every collider of the running engine, stepped once a frame in the
// engine's trigger phase, after tweens and animation have moved things. A step finds the
// overlapping pairs in which at least one side is a trigger (colliders of one object never
// pair) and sends enter, stay and exit to the listeners of both sides.
//
// Order and re-entry rules:
// - Events go out pair by pair in the order of the colliders' creation (older first on both
//   places of the pair), first to the older side, then to the younger.
// - They are raised over a snapshot of the step's contacts, so a callback may destroy, hide,
//   spawn or move objects. A collider hidden, disabled or destroyed by an earlier callback
//   gets no more callbacks in that step, nor do its partners about it (their exits come in
//   the next step); an enter that reached neither side is forgotten, so the pair can enter
//   later.
// - A collider switched on while overlapping enters on the next step; one hidden or disabled
//   while overlapping makes its partners exit on the next step (its own listeners hear
//   nothing while it is off); one whose destruction was
//   asked for before the step makes them exit in that step. A collider destroyed from a
//   trigger callback is gone before the next step: its partners get no exit.
// - Colliders on two layers that do not pair (see setLayersPair) never meet in the step.
//
// Queries (rays and sphere overlaps) see the colliders as they stand at the call: they reuse the
// world shapes the step measured and walk a grid over them; a collider moved, turned, resized or
// re-parented since is measured again first. Their results come in a fixed order: overlaps by
// the colliders' creation, ray hits nearest first and, at one distance, by creation.

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/engine/FrameHook.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/QueryGrid.h"

namespace engine {

class Engine;

enum class TriggerQuery { Include, Ignore };

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

class PhysicsWorld {
  public:
    explicit PhysicsWorld(Engine& engine);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The engine's world, made on first use; `current` is the running engine's.
    static PhysicsWorld& of(Engine& engine);
    static PhysicsWorld& current();

    // Called by colliders when they are created.
    void add(Collider& collider);
    void step();

    // The nearest hit along the ray within `maxDistance`; a ray that starts inside a collider
    // does not hit that one. A zero direction hits nothing.
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      LayerMask mask = kAllLayers,
                                      TriggerQuery triggers = TriggerQuery::Include) const;
    // Every hit, nearest first.
    std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction,
                                       float maxDistance = std::numeric_limits<float>::infinity(),
                                       LayerMask mask = kAllLayers,
                                       TriggerQuery triggers = TriggerQuery::Include) const;
    // Colliders that touch the sphere, oldest first.
    std::vector<Collider*> overlapSphere(Vec3 centre, float radius, LayerMask mask = kAllLayers,
                                         TriggerQuery triggers = TriggerQuery::Include) const;
    // The same into `found`, which it replaces: code that asks every frame keeps one list and
    // allocates nothing.
    void overlapSphere(Vec3 centre, float radius, std::vector<Collider*>& found, LayerMask mask = kAllLayers,
                       TriggerQuery triggers = TriggerQuery::Include) const;

    int colliderCount() const;
    // Changes whenever a collider is added to or dropped from the world (cheap, unlike the count).
    size_t entryCount() const { return entries_.size(); }
    // Every collider that still exists, by creation (live or not).
    template <class Visit>
    void forEachCollider(Visit&& visit) const {
        for (auto& e : entries_)
            if (Collider* c = e.collider.get()) visit(*c);
    }
    int contactCount() const { return int(contacts_.size()); }

    // Whether colliders on layers `a` and `b` meet in the trigger step; by default every layer
    // pairs with every layer. A packed crowd on a layer that does not pair with itself costs
    // the step nothing among its members. Queries ignore this: their masks choose layers.
    void setLayersPair(int a, int b, bool pair);
    bool layersPair(int a, int b) const;

  private:
    struct Entry {
        int serial;
        Handle<Collider> collider;
        // The world shape as last measured, and the versions it was measured at.
        int version = -1;
        uint32_t pose = 0;  // the transform's world version
        bool measured = false;
        bool unplaced = true;  // measured since it was last placed in the query grid
        WorldShape shape;
        Bounds bounds;
    };
    struct Proxy {
        Collider* collider;
        int serial;
        int index;  // in the entries
        bool trigger;
        int layer;
        LayerMask bit;  // of its layer
        const GameObject* object;
        const WorldShape* shape;
        Bounds bounds;
    };
    struct Contact {
        uint64_t key;  // older serial in the high half
        Handle<Collider> older, younger;
    };
    // A collider in the sweep's active lists; it carries the bounds, so that most tests never
    // touch the proxies.
    struct Active {
        Bounds bounds;
        const GameObject* object;
        int index;
        LayerMask pairs;  // the layers it pairs with
    };
    enum class Event { Enter, Stay, Exit };
    struct Pending {
        Event event;
        Contact contact;
    };
    void gather();
    void findPairs(std::vector<Contact>& out);
    // Delivers one event to the listeners of `self`'s object, while both sides may take it.
    void deliver(Event event, const Handle<Collider>& self, const Handle<Collider>& partner);
    const std::vector<Collider::Listener>& listenersOf(Collider& collider);
    // Brings the entry's world shape up to its collider's current pose and shape.
    static void measure(Entry& entry, const Collider& collider);
    // Brings every shape and the query grid up to date, when anything may have moved.
    void prepareQueries() const;
    // The collider of entry `index` when a query with these filters may report it.
    Collider* queried(int index, LayerMask mask, TriggerQuery triggers) const;

    Engine& engine_;
    FrameHook hook_;
    // By creation; queries measure them again, so they change under const calls too.
    mutable std::vector<Entry> entries_;
    std::vector<Proxy> proxies_;
    std::vector<int> order_;  // proxies by their lower bound on the sweep axis, last step
    std::vector<int> sortedSerials_;
    int sortAxis_ = -1;
    int64_t stepCount_ = 0;
    std::vector<Contact> contacts_;  // by key
    std::vector<Contact> found_;
    // The step's events, kept between steps so that a step with contacts allocates nothing.
    std::vector<Pending> pending_;
    // The sweep's working lists, kept between steps so that a step allocates nothing.
    std::vector<std::pair<float, int>> sweepKeys_;
    std::vector<Active> activeTriggers_, activeOthers_;
    std::array<LayerMask, 32> layerPairs_;

    // The query side: shapes measured on demand and the grid over them. A query measures only
    // after some transform or collider changed, or the list of colliders did.
    mutable QueryGrid grid_;
    mutable bool gridStale_ = true;
    mutable uint64_t poseStamp_ = 0, colliderStamp_ = 0;
    // What queries test, by entry, side by side. Between two preparations no collider is
    // destroyed, switched or resized (each of those counts as a change), so the pointers hold.
    struct QueryItem {
        Collider* collider = nullptr;
        const GameObject* object = nullptr;
        bool live = false;
        bool trigger = false;
    };
    mutable std::vector<QueryItem> queryItems_;
    // The change counts when the step last gathered its colliders.
    static constexpr uint64_t kNotGathered = std::numeric_limits<uint64_t>::max();
    uint64_t gatheredPoses_ = kNotGathered, gatheredColliders_ = kNotGathered;
    // A build's input and the overlaps found, kept so that queries allocate nothing of their own.
    mutable std::vector<Bounds> gridBounds_;
    mutable std::vector<uint8_t> gridPresent_;
    mutable std::vector<int> moved_;  // entries measured anew or gone since they were placed
    mutable std::vector<int> candidates_;
};

}  // namespace engine
