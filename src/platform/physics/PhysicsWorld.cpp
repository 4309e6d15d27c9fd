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

// Overlaps that find at most this many colliders put them in order by counting.
constexpr size_t kCountedOrderMost = 32;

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

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
    return engine.serviceOrMake<PhysicsWorld>();
}

PhysicsWorld& PhysicsWorld::current() {
    return of(Engine::current());
}

void PhysicsWorld::add(Collider& collider) {
    int serial = collider.instanceId();
    Entry entry{serial, Handle<Collider>(&collider)};
    // Creation order: nearly always the end.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), serial,
                               [](int s, const Entry& e) { return s < e.serial; });
    entries_.insert(at, std::move(entry));
    gridStale_ = true;
    gatheredColliders_ = kNotGathered;  // the step's lists lack it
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
    const Transform& t = c.gameObject().transform();
    uint32_t pose = t.worldVersion();
    if (e.measured && e.pose == pose && e.version == c.shapeVersion()) return;
    e.pose = pose;
    e.version = c.shapeVersion();
    WorldShape shape = c.worldShape(t.localToWorldMatrix());
    // A pose set again to the same values keeps the shape, and the collider its place.
    if (e.measured && shape == e.shape) return;
    e.shape = shape;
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
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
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
        int layer = object.layer();
        proxies_.push_back(
            {c, e.serial, int(i), c->isTrigger(), layer, layerBit(layer), &object, &e.shape, e.bounds});
    }
    // What queries need to know until something changes: every collider taking part is measured.
    // Those left out are off or being destroyed, which queries check for themselves.
    gatheredPoses_ = Transform::changeCount();
    gatheredColliders_ = Collider::changeCount();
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
            // Layers first: a packed crowd on a layer apart overlaps itself everywhere.
            if (!(a.pairs & p.bit) || !a.bounds.overlaps(p.bounds) || a.object == p.object) continue;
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
    uint64_t poses = Transform::changeCount(), colliders = Collider::changeCount();
    if (!gridStale_ && poseStamp_ == poses && colliderStamp_ == colliders) return;
    poseStamp_ = poses;
    colliderStamp_ = colliders;
    // Nothing changed since the step gathered its colliders: their shapes and states stand,
    // and those it left out are off or being destroyed. None is gone, as that is a change.
    bool gathered = gatheredPoses_ == poses && gatheredColliders_ == colliders;
    size_t n = entries_.size();
    queryItems_.resize(n);
    gridBounds_.resize(n);
    gridPresent_.resize(n);
    candidates_.resize(n);
    moved_.clear();
    // One pass over the entries: what queries test, and what the grid needs.
    for (size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        QueryItem& item = queryItems_[i];
        if (gathered) {
            item = {e.collider.rawPointer()};
        } else if (Collider* c = e.collider.get()) {
            // Hidden and disabled colliders are measured too, so that showing one again costs
            // no rebuild; the queries skip them.
            measure(e, *c);
            item = {c, &c->gameObject(), c->live(), c->isTrigger()};
        } else {
            item = {};
        }
        bool present = item.collider != nullptr;
        gridBounds_[i] = e.bounds;
        gridPresent_[i] = present;
        if (e.unplaced || !present) moved_.push_back(int(i));
        e.unplaced = false;
    }
    if (gathered)
        for (const Proxy& p : proxies_)
            queryItems_[size_t(p.index)] = {p.collider, p.object, true, p.trigger};
    if (gridStale_ || moved_.size() > n / 8 + 8 || grid_.wantsBuild()) {
        grid_.build(gridBounds_, gridPresent_);
    } else {
        for (int i : moved_) {
            if (gridPresent_[size_t(i)])
                grid_.move(i, entries_[size_t(i)].bounds);
            else
                grid_.remove(i);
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
    grid_.alongRay(origin, d, limit, [&](int i) {
        auto hit = raycastShape(entries_[size_t(i)].shape, origin, d, maxDistance);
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
    grid_.alongRay(origin, d, limit, [&](int i) {
        // The mask first: rays limited to a few layers pass crowds of others.
        Collider* c = queried(i, mask, triggers);
        if (!c) return;
        if (auto hit = raycastShape(entries_[size_t(i)].shape, origin, d, maxDistance)) {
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
    overlapSphere(centre, radius, found, mask, triggers);
    return found;
}

void PhysicsWorld::overlapSphere(Vec3 centre, float radius, std::vector<Collider*>& found, LayerMask mask,
                                 TriggerQuery triggers) const {
    found.clear();
    radius = std::max(0.0f, radius);
    prepareQueries();
    Bounds box{centre - Vec3(radius), centre + Vec3(radius)};
    bool ignoreTriggers = triggers == TriggerQuery::Ignore;
    // Candidates that touch the sphere, kept without branches: whether one does is a toss-up,
    // which a branch would guess wrong half the time. The list holds every entry at most once.
    int* kept = candidates_.data();
    size_t count = 0;
    grid_.forEachInBox(box, [&](int i) {
        const QueryItem& item = queryItems_[size_t(i)];
        kept[count] = i;
        count += item.live & !(ignoreTriggers & item.trigger) &
                 sphereOverlaps(centre, radius, entries_[size_t(i)].shape);
    });
    // Layers and destruction requests reach the collider from its object: read them now.
    size_t taken = 0;
    for (size_t k = 0; k < count; ++k) {
        const GameObject& object = *queryItems_[size_t(kept[k])].object;
        if (inMask(mask, object.layer()) && !doomedObject(object)) kept[taken++] = kept[k];
    }
    // By creation. A few, nearly always: each one's place is then counted without branches, where
    // a sort would guess its comparisons wrong half the time.
    found.resize(taken);
    if (taken > kCountedOrderMost) {
        std::sort(kept, kept + taken);
        for (size_t k = 0; k < taken; ++k) found[k] = queryItems_[size_t(kept[k])].collider;
        return;
    }
    for (size_t a = 0; a < taken; ++a) {
        size_t place = 0;
        for (size_t b = 0; b < taken; ++b) place += kept[b] < kept[a];
        found[place] = queryItems_[size_t(kept[a])].collider;
    }
}

}  // namespace engine
