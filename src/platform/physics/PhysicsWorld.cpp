#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/GameObject.h"

namespace engine {

namespace {

// The product of two affine matrices (the last row of each is 0, 0, 0, 1).
Mat4 affineProduct(const Mat4& a, const Mat4& b) {
    Mat4 m(1);
    for (int c = 0; c < 4; ++c) {
        Vec3 col = Vec3(a[0]) * b[c][0] + Vec3(a[1]) * b[c][1] + Vec3(a[2]) * b[c][2];
        if (c == 3) col += Vec3(a[3]);
        m[c] = Vec4(col, c == 3 ? 1.0f : 0.0f);
    }
    return m;
}

// World matrices of parents, remembered for the siblings that follow one another in a step.
struct ParentMemo {
    const GameObject* parent = nullptr;
    Mat4 matrix{1};
    bool doomed = false;
};

Mat4 chainMatrix(const GameObject* object, bool& doomed) {
    doomed = false;
    Mat4 m(1);
    bool first = true;
    for (const GameObject* o = object; o; o = o->parent()) {
        doomed = doomed || o->destroyPending();
        Mat4 local = o->transform().localMatrix();
        m = first ? local : affineProduct(local, m);
        first = false;
    }
    return m;
}

// The object's world matrix; `doomed` tells whether it or a parent is being destroyed.
Mat4 worldMatrix(const GameObject& object, bool& doomed, ParentMemo& memo) {
    const GameObject* parent = object.parent();
    if (parent && parent != memo.parent) {
        memo.parent = parent;
        memo.matrix = chainMatrix(parent, memo.doomed);
    }
    Mat4 local = object.transform().localMatrix();
    if (!parent) {
        doomed = object.destroyPending();
        return local;
    }
    doomed = memo.doomed || object.destroyPending();
    return affineProduct(memo.matrix, local);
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
    Entry entry{serial, Handle<Collider>(&collider), Mat4(0), -1, {}, {}};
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
    ParentMemo memo;
    for (auto& e : entries_) {
        Collider* c = e.collider.get();
        if (!c->live()) continue;
        bool doomed = false;
        Mat4 m = worldMatrix(c->gameObject(), doomed, memo);
        if (doomed) continue;
        // Still colliders keep their shape from the last step.
        if (e.version != c->shapeVersion() || m != e.matrix) {
            e.matrix = m;
            e.version = c->shapeVersion();
            e.shape = c->worldShape(m);
            e.bounds = boundsOf(e.shape);
        }
        c->seenStep_ = stepCount_;
        proxies_.push_back({c, e.serial, c->isTrigger(), &c->gameObject(), &e.shape, e.bounds});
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

    // Last step's order, when the same colliders take part on the same axis, is nearly
    // sorted still: an insertion sort finishes it in about linear time.
    bool same = axis == sortAxis_ && sortedSerials_.size() == n;
    for (size_t i = 0; same && i < n; ++i) same = sortedSerials_[i] == proxies_[i].serial;
    if (!same) {
        order_.resize(n);
        for (size_t i = 0; i < n; ++i) order_[i] = int(i);
        sortedSerials_.resize(n);
        for (size_t i = 0; i < n; ++i) sortedSerials_[i] = proxies_[i].serial;
        sortAxis_ = axis;
    }
    std::vector<std::pair<float, int>>& keys = sweepKeys_;
    keys.resize(n);
    for (size_t i = 0; i < n; ++i) keys[i] = {proxies_[size_t(order_[i])].bounds.min[axis], order_[i]};
    if (same) {
        for (size_t i = 1; i < n; ++i)
            for (size_t k = i; k > 0 && keys[k] < keys[k - 1]; --k) std::swap(keys[k], keys[k - 1]);
    } else {
        std::sort(keys.begin(), keys.end());
    }
    for (size_t i = 0; i < n; ++i) order_[i] = keys[i].second;

    std::vector<Active>& triggers = activeTriggers_;
    std::vector<Active>& others = activeOthers_;
    triggers.clear();
    others.clear();
    auto sweep = [&](std::vector<Active>& active, const Proxy& p, float lo) {
        for (size_t k = 0; k < active.size();) {
            const Active& a = active[k];
            if (a.bounds.max[axis] < lo) {
                active[k] = active.back();
                active.pop_back();
                continue;
            }
            ++k;
            if (a.object == p.object || !a.bounds.overlaps(p.bounds)) continue;
            const Proxy& q = proxies_[size_t(a.index)];
            if (!shapesOverlap(*p.shape, *q.shape)) continue;
            const Proxy& older = p.serial < q.serial ? p : q;
            const Proxy& younger = p.serial < q.serial ? q : p;
            out.push_back({pairKey(older.serial, younger.serial), Handle<Collider>(older.collider),
                           Handle<Collider>(younger.collider)});
        }
    };
    for (auto& [lo, index] : keys) {
        const Proxy& p = proxies_[size_t(index)];
        sweep(triggers, p, lo);
        if (p.trigger) sweep(others, p, lo);
        (p.trigger ? triggers : others).push_back({p.bounds, p.object, index});
    }
}

void PhysicsWorld::deliver(Event event, const Handle<Collider>& self, const Handle<Collider>& partner) {
    auto call = [&](Component* c, TriggerListener* listener) {
        if (!c->isActiveAndEnabled()) return true;
        if (!usable(self) || !partner) return false;
        if (event != Event::Exit && !usable(partner)) return false;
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
        return true;
    };
    const auto& all = listenersOf(*self.get());
    if (all.size() == 1) {
        call(all[0].component, all[0].listener);
        return;
    }
    // A snapshot: a listener may add or destroy components.
    std::vector<std::pair<Handle<Component>, TriggerListener*>> listeners;
    listeners.reserve(all.size());
    for (const Collider::Listener& entry : all) listeners.emplace_back(entry.component, entry.listener);
    for (auto& [h, listener] : listeners)
        if (Component* c = h.get())
            if (!call(c, listener)) break;
}

const std::vector<Collider::Listener>& PhysicsWorld::listenersOf(Collider& collider) {
    // Components come and go rarely: check the ids, cast only when they changed.
    const auto& components = collider.gameObject().components();
    bool same = collider.componentIds_.size() == components.size();
    for (size_t i = 0; same && i < components.size(); ++i)
        same = collider.componentIds_[i] == components[i]->instanceId();
    if (!same) {
        collider.componentIds_.clear();
        collider.listeners_.clear();
        for (auto& c : components) {
            collider.componentIds_.push_back(c->instanceId());
            if (auto* l = dynamic_cast<TriggerListener*>(c.get()))
                collider.listeners_.push_back({c.get(), l});
        }
    }
    return collider.listeners_;
}

void PhysicsWorld::step() {
    ++stepCount_;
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

    // Switched off by a callback of this step: taking part at its start, not now.
    auto switchedOff = [this](const Handle<Collider>& h) {
        return h && h->seenStep_ == stepCount_ && !usable(h);
    };
    std::vector<uint64_t> forgotten;
    std::vector<Contact> deferred;
    for (auto& pending : events) {
        Contact& c = pending.contact;
        if (pending.event == Event::Exit) {
            // Partners hear of a collider switched off in this step only in the next one.
            if (switchedOff(c.older) || switchedOff(c.younger)) {
                deferred.push_back(c);
                continue;
            }
            if (c.younger && usable(c.older)) deliver(Event::Exit, c.older, c.younger);
            if (c.older && usable(c.younger) && !switchedOff(c.older))
                deliver(Event::Exit, c.younger, c.older);
            continue;
        }
        if (!usable(c.older) || !usable(c.younger)) {
            if (pending.event == Event::Enter) forgotten.push_back(c.key);
            continue;
        }
        deliver(pending.event, c.older, c.younger);
        if (usable(c.older) && usable(c.younger)) deliver(pending.event, c.younger, c.older);
    }
    if (!forgotten.empty())
        std::erase_if(contacts_, [&](const Contact& c) {
            return std::binary_search(forgotten.begin(), forgotten.end(), c.key);
        });
    if (!deferred.empty()) {
        for (auto& c : deferred) contacts_.push_back(std::move(c));
        std::sort(contacts_.begin(), contacts_.end(),
                  [](const Contact& a, const Contact& b) { return a.key < b.key; });
    }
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
