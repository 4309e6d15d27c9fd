#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/GameObject.h"

namespace engine {

namespace {

// The object's world matrix; `doomed` tells whether it or a parent is being destroyed.
Mat4 worldMatrix(const GameObject& object, bool& doomed) {
    doomed = object.destroyPending();
    Mat4 m = object.transform().localMatrix();
    for (const GameObject* p = object.parent(); p; p = p->parent()) {
        doomed = doomed || p->destroyPending();
        m = p->transform().localMatrix() * m;
    }
    return m;
}

bool doomedObject(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (o->destroyPending()) return true;
    return false;
}

// Able to take part right now.
bool usable(const Handle<Collider>& h) {
    Collider* c = h.get();
    return c && c->live() && !doomedObject(c->gameObject());
}

uint64_t pairKey(int older, int younger) {
    return (uint64_t(uint32_t(older)) << 32) | uint32_t(younger);
}

const char* eventName(int event) {
    static const char* names[] = {".onTriggerEnter", ".onTriggerStay", ".onTriggerExit"};
    return names[event];
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
    hook_ = engine_.addFrameHook(Phase::Triggers, "triggers", [this] { step(); });
}

PhysicsWorld::~PhysicsWorld() {
    if (Engine::currentOrNull() == &engine_) engine_.removeFrameHook(hook_);
}

PhysicsWorld& PhysicsWorld::current() {
    Engine& engine = Engine::current();
    if (auto* world = engine.service<PhysicsWorld>()) return *world;
    auto world = std::make_shared<PhysicsWorld>(engine);
    engine.provide<PhysicsWorld>(world);
    return *world;
}

void PhysicsWorld::add(Collider& collider) {
    int serial = collider.instanceId();
    Entry entry{serial, Handle<Collider>(&collider)};
    // Creation order: nearly always the end.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), serial,
                               [](int s, const Entry& e) { return s < e.serial; });
    entries_.insert(at, std::move(entry));
}

int PhysicsWorld::colliderCount() const {
    int n = 0;
    for (auto& e : entries_)
        if (e.collider) ++n;
    return n;
}

void PhysicsWorld::gather() {
    std::erase_if(entries_, [](const Entry& e) { return !e.collider; });
    proxies_.clear();
    for (auto& e : entries_) {
        Collider* c = e.collider.get();
        if (!c->live()) continue;
        bool doomed = false;
        Mat4 m = worldMatrix(c->gameObject(), doomed);
        if (doomed) continue;
        Proxy p{c, e.serial, c->isTrigger(), &c->gameObject(), c->worldShape(m), {}};
        p.bounds = boundsOf(p.shape);
        proxies_.push_back(p);
    }
}

void PhysicsWorld::findPairs(std::vector<Contact>& out) {
    size_t n = proxies_.size();
    if (n < 2) return;
    // Sweep along the axis on which the colliders spread most.
    Vec3 sum{0}, sum2{0};
    for (auto& p : proxies_) {
        Vec3 c = (p.bounds.min + p.bounds.max) * 0.5f;
        sum += c;
        sum2 += c * c;
    }
    Vec3 variance = sum2 / float(n) - (sum / float(n)) * (sum / float(n));
    int axis =
        variance.x >= variance.y ? (variance.x >= variance.z ? 0 : 2) : (variance.y >= variance.z ? 1 : 2);

    std::vector<std::pair<float, int>> keys(n);
    for (size_t i = 0; i < n; ++i) keys[i] = {proxies_[i].bounds.min[axis], int(i)};
    std::sort(keys.begin(), keys.end());

    std::vector<int> triggers, others;
    auto test = [&](const Proxy& p, const Proxy& q) {
        if (p.object == q.object || !p.bounds.overlaps(q.bounds) || !shapesOverlap(p.shape, q.shape)) return;
        const Proxy& older = p.serial < q.serial ? p : q;
        const Proxy& younger = p.serial < q.serial ? q : p;
        out.push_back({pairKey(older.serial, younger.serial), Handle<Collider>(older.collider),
                       Handle<Collider>(younger.collider)});
    };
    auto sweep = [&](std::vector<int>& active, const Proxy& p, float lo) {
        for (size_t k = 0; k < active.size();) {
            const Proxy& q = proxies_[size_t(active[k])];
            if (q.bounds.max[axis] < lo) {
                active[k] = active.back();
                active.pop_back();
                continue;
            }
            test(p, q);
            ++k;
        }
    };
    for (auto& [lo, index] : keys) {
        const Proxy& p = proxies_[size_t(index)];
        sweep(triggers, p, lo);
        if (p.trigger) sweep(others, p, lo);
        (p.trigger ? triggers : others).push_back(index);
    }
}

bool PhysicsWorld::deliver(Event event, Collider* to, Collider* other) {
    Handle<Collider> self(to), partner(other);
    std::vector<Handle<Component>> listeners;
    for (auto& c : to->gameObject().components())
        if (dynamic_cast<TriggerListener*>(c.get()) && c->isActiveAndEnabled())
            listeners.emplace_back(c.get());
    bool reached = false;
    for (auto& h : listeners) {
        Component* c = h.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (!usable(self) || !partner) break;
        if (event != Event::Exit && !usable(partner)) break;
        auto* listener = dynamic_cast<TriggerListener*>(c);
        Collider& o = *partner.get();
        try {
            switch (event) {
                case Event::Enter:
                    listener->onTriggerEnter(o);
                    break;
                case Event::Stay:
                    listener->onTriggerStay(o);
                    break;
                case Event::Exit:
                    listener->onTriggerExit(o);
                    break;
            }
        } catch (const std::exception& e) {
            Log::exception(c->typeName() + eventName(int(event)), e.what());
        } catch (...) {
            Log::exception(c->typeName() + eventName(int(event)), "unknown exception");
        }
        reached = true;
    }
    return reached || usable(self);
}

void PhysicsWorld::step() {
    gather();
    found_.clear();
    findPairs(found_);
    std::sort(found_.begin(), found_.end(), [](const Contact& a, const Contact& b) { return a.key < b.key; });

    // The step's events, fixed before any is raised.
    struct Pending {
        Event event;
        Contact contact;
    };
    std::vector<Pending> events;
    events.reserve(found_.size() + contacts_.size());
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < found_.size()) {
        if (j == found_.size() || (i < contacts_.size() && contacts_[i].key < found_[j].key)) {
            events.push_back({Event::Exit, contacts_[i++]});
        } else if (i == contacts_.size() || found_[j].key < contacts_[i].key) {
            events.push_back({Event::Enter, found_[j++]});
        } else {
            events.push_back({Event::Stay, found_[j++]});
            ++i;
        }
    }
    contacts_.swap(found_);

    std::vector<uint64_t> forgotten;
    for (auto& pending : events) {
        Contact& c = pending.contact;
        if (pending.event == Event::Exit) {
            if (c.younger && usable(c.older)) deliver(Event::Exit, c.older.get(), c.younger.get());
            if (c.older && usable(c.younger)) deliver(Event::Exit, c.younger.get(), c.older.get());
            continue;
        }
        if (!usable(c.older) || !usable(c.younger)) {
            if (pending.event == Event::Enter) forgotten.push_back(c.key);
            continue;
        }
        deliver(pending.event, c.older.get(), c.younger.get());
        if (usable(c.older) && usable(c.younger)) deliver(pending.event, c.younger.get(), c.older.get());
    }
    if (!forgotten.empty())
        std::erase_if(contacts_, [&](const Contact& c) {
            return std::binary_search(forgotten.begin(), forgotten.end(), c.key);
        });
}

template <class Visit>
void PhysicsWorld::forEachQueried(LayerMask mask, TriggerQuery triggers, Visit visit) const {
    for (auto& e : entries_) {
        Collider* c = e.collider.get();
        if (!c || !c->live() || !inMask(mask, c->layer())) continue;
        if (triggers == TriggerQuery::Ignore && c->isTrigger()) continue;
        if (doomedObject(c->gameObject())) continue;
        visit(*c, c->worldShape());
    }
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 LayerMask mask, TriggerQuery triggers) const {
    std::vector<RaycastHit> hits;
    Vec3 d = normalizedOrZero(direction);
    if (d == Vec3(0) || !(maxDistance >= 0)) return hits;
    forEachQueried(mask, triggers, [&](Collider& c, const WorldShape& shape) {
        if (auto hit = raycastShape(shape, origin, d, maxDistance))
            hits.push_back({&c, origin + d * hit->distance, hit->normal, hit->distance});
    });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                LayerMask mask, TriggerQuery triggers) const {
    std::optional<RaycastHit> best;
    Vec3 d = normalizedOrZero(direction);
    if (d == Vec3(0) || !(maxDistance >= 0)) return best;
    forEachQueried(mask, triggers, [&](Collider& c, const WorldShape& shape) {
        if (auto hit = raycastShape(shape, origin, d, maxDistance))
            if (!best || hit->distance < best->distance)
                best = RaycastHit{&c, origin + d * hit->distance, hit->normal, hit->distance};
    });
    return best;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 centre, float radius, LayerMask mask,
                                                   TriggerQuery triggers) const {
    std::vector<Collider*> found;
    WorldShape probe;
    probe.kind = ShapeKind::Sphere;
    probe.a = probe.b = centre;
    probe.radius = std::max(0.0f, radius);
    forEachQueried(mask, triggers, [&](Collider& c, const WorldShape& shape) {
        if (shapesOverlap(probe, shape)) found.push_back(&c);
    });
    return found;
}

}  // namespace engine
