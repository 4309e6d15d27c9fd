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
    layerPairs_.fill(kAllLayers);
    hook_ = engine_.addFrameHook(Phase::Triggers, "PhysicsWorld.step", [this] { step(); });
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
    gridStale_ = true;
}

void PhysicsWorld::setLayersPair(int a, int b, bool pair) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    if (pair) {
        layerPairs_[size_t(a)] |= layerBit(b);
        layerPairs_[size_t(b)] |= layerBit(a);
    } else {
        layerPairs_[size_t(a)] &= ~layerBit(b);
        layerPairs_[size_t(b)] &= ~layerBit(a);
    }
}

bool PhysicsWorld::layersPair(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
    return inMask(layerPairs_[size_t(a)], b);
}

void PhysicsWorld::measure(Entry& e, const Collider& c) {
    const Transform& t = c.transform();
    if (e.measured && e.pose == t.worldVersion() && e.version == c.shapeVersion()) return;
    const Mat4& m = t.localToWorldMatrix();
    e.pose = t.worldVersion();
    // A pose set again to the same values keeps the shape.
    if (e.measured && e.version == c.shapeVersion() && m == e.matrix) return;
    e.matrix = m;
    e.version = c.shapeVersion();
    e.shape = c.worldShape(m);
    e.bounds = boundsOf(e.shape);
    e.measured = true;
    e.unplaced = true;
}

int PhysicsWorld::colliderCount() const {
    int n = 0;
    for (auto& e : entries_)
        if (e.collider) ++n;
    return n;
}

void PhysicsWorld::gather() {
    if (std::erase_if(entries_, [](const Entry& e) { return !e.collider; }) > 0) gridStale_ = true;
    proxies_.clear();
    // Whether a parent is being destroyed, remembered for the siblings that follow one another.
    const GameObject* lastParent = nullptr;
    bool lastParentDoomed = false;
    for (auto& e : entries_) {
        Collider* c = e.collider.get();
        if (!c->live()) continue;
        const GameObject& object = c->gameObject();
        if (object.destroyPending()) continue;
        if (const GameObject* parent = object.parent()) {
            if (parent != lastParent) {
                lastParent = parent;
                lastParentDoomed = doomedObject(*parent);
            }
            if (lastParentDoomed) continue;
        }
        // Still colliders keep their shape from the last step.
        measure(e, *c);
        c->seenStep_ = stepCount_;
        proxies_.push_back({c, e.serial, c->isTrigger(), object.layer(), &object, &e.shape, e.bounds});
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
            if (!inMask(a.pairs, p.layer) || a.object == p.object || !a.bounds.overlaps(p.bounds)) continue;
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
        LayerMask pairs = p.layer >= 0 && p.layer < 32 ? layerPairs_[size_t(p.layer)] : kAllLayers;
        (p.trigger ? triggers : others).push_back({p.bounds, p.object, index, pairs});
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

    // The step's events, fixed before any is raised. The list is moved out while they are
    // raised, so a callback that reaches the world finds no half-walked list.
    std::vector<Pending> events = std::move(pending_);
    events.clear();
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
    events.clear();
    pending_ = std::move(events);
}

void PhysicsWorld::prepareQueries() const {
    if (!gridStale_ && poseStamp_ == Transform::changeCount() && colliderStamp_ == Collider::changeCount())
        return;
    poseStamp_ = Transform::changeCount();
    colliderStamp_ = Collider::changeCount();
    // Hidden and disabled colliders are measured and placed too, so that showing one again
    // costs no rebuild; the queries skip them.
    size_t moved = 0;
    queryItems_.resize(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        Collider* c = e.collider.get();
        if (!c) {
            moved += queryItems_[i].collider != nullptr;
            queryItems_[i] = {};
            continue;
        }
        measure(e, *c);
        moved += e.unplaced;
        queryItems_[i] = {c, &c->gameObject(), c->live(), c->isTrigger()};
    }
    queryShapes_.resize(entries_.size());
    if (gridStale_ || moved > entries_.size() / 8 + 8 || grid_.wantsBuild()) {
        std::vector<Bounds> bounds(entries_.size());
        std::vector<uint8_t> present(entries_.size());
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            bounds[i] = e.bounds;
            present[i] = queryItems_[i].collider != nullptr;
            queryShapes_[i] = e.shape;
            e.unplaced = false;
        }
        grid_.build(bounds, present);
    } else {
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            if (!queryItems_[i].collider) {
                grid_.remove(int(i));
            } else if (e.unplaced) {
                grid_.move(int(i), e.bounds);
                queryShapes_[i] = e.shape;
                e.unplaced = false;
            }
        }
    }
    gridStale_ = false;
}

Collider* PhysicsWorld::queried(int index, LayerMask mask, TriggerQuery triggers) const {
    const QueryItem& item = queryItems_[size_t(index)];
    if (!item.live || (triggers == TriggerQuery::Ignore && item.trigger)) return nullptr;
    // Layers and destruction requests reach the collider from its object: read them now.
    if (!inMask(mask, item.object->layer()) || doomedObject(*item.object)) return nullptr;
    return item.collider;
}

namespace {
// Whether the ray meets the box within [0, maxDistance].
bool rayMeetsBounds(Vec3 o, Vec3 d, float maxDistance, const Bounds& b) {
    float t0 = 0, t1 = maxDistance;
    for (int a = 0; a < 3; ++a) {
        if (d[a] == 0) {
            if (o[a] < b.min[a] || o[a] > b.max[a]) return false;
            continue;
        }
        float inv = 1 / d[a];
        float ta = (b.min[a] - o[a]) * inv, tb = (b.max[a] - o[a]) * inv;
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

bool nearerHit(const RaycastHit& a, int aIndex, const RaycastHit& b, int bIndex) {
    return a.distance < b.distance || (a.distance == b.distance && aIndex < bIndex);
}
}  // namespace

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 LayerMask mask, TriggerQuery triggers) const {
    std::vector<RaycastHit> hits;
    Vec3 d = normalizedOrZero(direction);
    if (d == Vec3(0) || !(maxDistance >= 0)) return hits;
    prepareQueries();
    std::vector<std::pair<RaycastHit, int>> found;
    float limit = maxDistance;
    grid_.alongRay(origin, d, limit, [&](int i, const Bounds& b) {
        if (!rayMeetsBounds(origin, d, maxDistance, b)) return;
        auto hit = raycastShape(queryShapes_[size_t(i)], origin, d, maxDistance);
        if (!hit) return;
        if (Collider* c = queried(i, mask, triggers))
            found.push_back({{c, origin + d * hit->distance, hit->normal, hit->distance}, i});
    });
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return nearerHit(a.first, a.second, b.first, b.second); });
    hits.reserve(found.size());
    for (auto& [hit, index] : found) hits.push_back(hit);
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                LayerMask mask, TriggerQuery triggers) const {
    std::optional<RaycastHit> best;
    int bestIndex = -1;
    Vec3 d = normalizedOrZero(direction);
    if (d == Vec3(0) || !(maxDistance >= 0)) return best;
    prepareQueries();
    float limit = maxDistance;
    grid_.alongRay(origin, d, limit, [&](int i, const Bounds& b) {
        if (!rayMeetsBounds(origin, d, limit, b)) return;
        // The mask first: rays limited to a few layers pass crowds of others.
        Collider* c = queried(i, mask, triggers);
        if (!c) return;
        if (auto hit = raycastShape(queryShapes_[size_t(i)], origin, d, maxDistance)) {
            RaycastHit h{c, origin + d * hit->distance, hit->normal, hit->distance};
            if (!best || nearerHit(h, i, *best, bestIndex)) {
                best = h;
                bestIndex = i;
                limit = h.distance;
            }
        }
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
    prepareQueries();
    Bounds box = boundsOf(probe);
    candidates_.clear();
    grid_.forEachInBox(box, [&](int i) {
        if (shapesOverlap(probe, queryShapes_[size_t(i)]) && queried(i, mask, triggers))
            candidates_.push_back(i);
    });
    std::sort(candidates_.begin(), candidates_.end());
    found.reserve(candidates_.size());
    for (int i : candidates_) found.push_back(queryItems_[size_t(i)].collider);
    return found;
}

}  // namespace engine
