/*
 * Hands out game objects by template path and takes them back for reuse instead of destroying
 * them. Members are kept by instance id, and each path has a stack of the ids now resting. Both
 * spawns go through one routine that reuses a resting object or instantiates a new one; a despawn
 * deactivates the object and parks it under a holder object. Each return raises the member's
 * generation, which is how a delayed return finds out that it is out of date.
 */
#include "platform/pool/Pool.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/pool/PoolManager.h"
#include "platform/scene/GameObject.h"

namespace engine {

namespace {
// How many spawns and returns pass between sweeps for destroyed members.
constexpr int kSweepInterval = 64;
}  // namespace

Pool::Pool(PoolManager& manager, std::string name) : manager_(manager), name_(std::move(name)) {}

GameObject& Pool::holder() {
    // The holder can be destroyed from outside the pool, so a dead or dying one is replaced on the
    // next call.
    if (GameObject* h = holder_.get(); h && !h->destroyPending()) return *h;
    GameObject& made = GameObject::create("Pool " + name_);
    holder_ = Handle<GameObject>(&made);
    return made;
}

Pool::Member* Pool::find(const GameObject* object) {
    if (!object) return nullptr;
    auto it = members_.find(object->instanceId());
    // A matching id is not enough: the stored handle must still lead to this very object. The id
    // is read from the pointer, so callers must pass null or a live object.
    if (it == members_.end() || it->second.object.get() != object) return nullptr;
    return &it->second;
}

const Pool::Member* Pool::find(const GameObject* object) const {
    return const_cast<Pool*>(this)->find(object);
}

void Pool::forgetDestroyed() {
    if (++sinceSweep_ < kSweepInterval) return;
    sinceSweep_ = 0;
    // Members go first, because the stacks are then cleared of ids that no longer have a member.
    std::erase_if(members_, [](const auto& entry) { return !entry.second.object; });
    for (auto& [path, ids] : resting_) std::erase_if(ids, [this](int id) { return !members_.count(id); });
}

GameObject* Pool::take(std::string_view path, GameObject* parent, const Vec3* position,
                       const Quat* rotation) {
    forgetDestroyed();
    auto list = resting_.find(std::string(path));
    while (list != resting_.end() && !list->second.empty()) {
        int id = list->second.back();
        list->second.pop_back();
        auto it = members_.find(id);
        if (it == members_.end()) continue;
        Member& m = it->second;
        GameObject* o = m.object.get();
        // Ids can outlive their objects between sweeps, so an unusable one is dropped and the next
        // is tried.
        if (!o || m.spawned || o->destroyPending()) continue;
        m.spawned = true;
        o->transform().setParent(parent ? &parent->transform() : nullptr, false);
        // The pose is set after the parent and before activation, so the object is already in
        // place when it becomes active.
        if (position) o->transform().setPosition(*position);
        if (rotation) o->transform().setRotation(*rotation);
        o->setActive(true);
        return o;
    }
    GameObject* made = Engine::current().instantiate(path, parent);
    // A failed instantiation records nothing, and the caller receives null.
    if (!made) return nullptr;
    members_[made->instanceId()] = Member{Handle<GameObject>(made), std::string(path)};
    if (position) made->transform().setPosition(*position);
    if (rotation) made->transform().setRotation(*rotation);
    made->setActive(true);
    return made;
}

GameObject* Pool::spawn(std::string_view path, GameObject* parent) {
    return take(path, parent, nullptr, nullptr);
}

GameObject* Pool::spawn(std::string_view path, Vec3 position, Quat rotation, GameObject* parent) {
    return take(path, parent, &position, &rotation);
}

void Pool::despawn(GameObject* object) {
    if (!object) return;
    Member* m = find(object);
    if (!m) {
        Log::warning("pool " + name_ + " did not spawn " + object->name());
        return;
    }
    if (!m->spawned) return;
    // The books are settled before the object is deactivated. If deactivation leads to another
    // despawn of the same object, that call stops at the check above and the id is not stacked
    // twice.
    m->spawned = false;
    ++m->generation;
    resting_[m->path].push_back(object->instanceId());
    object->setActive(false);
    object->transform().setParent(&holder().transform(), true);
    forgetDestroyed();
}

void Pool::despawn(GameObject* object, float seconds) {
    if (seconds <= 0) return despawn(object);
    Member* m = find(object);
    if (!m) {
        if (object) Log::warning("pool " + name_ + " did not spawn " + object->name());
        return;
    }
    if (!m->spawned) return;
    int id = object->instanceId();
    int generation = m->generation;
    // The callback carries an id and a generation, not the object pointer, since the object may be
    // destroyed while it waits. It does hold this pool, which must still exist when it runs.
    manager_.later(seconds, [this, id, generation] { returnLater(id, generation); });
}

void Pool::returnLater(int instanceId, int generation) {
    auto it = members_.find(instanceId);
    // If a return was scheduled at generation 3 and the object was despawned early, the generation
    // is now 4. The late call then does nothing, even if the object is in use again.
    if (it == members_.end() || it->second.generation != generation) return;
    if (GameObject* o = it->second.object.get()) despawn(o);
}

void Pool::despawnAll() {
    // Objects are collected first because a despawn may sweep members_, which must not change
    // while it is being walked.
    std::vector<GameObject*> out;
    for (auto& [id, m] : members_)
        if (m.spawned)
            if (GameObject* o = m.object.get()) out.push_back(o);
    // Stable order for the hide steps: oldest member first.
    std::sort(out.begin(), out.end(),
              [](GameObject* a, GameObject* b) { return a->instanceId() < b->instanceId(); });
    for (GameObject* o : out) despawn(o);
}

void Pool::trimResting(int keepPerTemplate, const std::unordered_map<std::string, int>& keepFor) {
    for (auto& [path, ids] : resting_) {
        auto more = keepFor.find(path);
        // A path's own figure can raise the general one but not lower it: 4 with 10 keeps 10, and
        // 4 with 2 keeps 4. Negative results become 0, as the count is converted to an unsigned
        // size below.
        int keep =
            std::max(more == keepFor.end() ? keepPerTemplate : std::max(keepPerTemplate, more->second), 0);
        // Leaves only ids of live, resting members, so the limit counts usable objects and the
        // lookups below find their entries.
        std::erase_if(ids, [this](int id) {
            auto it = members_.find(id);
            return it == members_.end() || !it->second.object || it->second.spawned;
        });
        if (int(ids.size()) <= keep) continue;
        // The most recently returned stay: they are the ones the next spawn takes.
        auto extra = ids.begin() + std::ptrdiff_t(ids.size() - size_t(keep));
        // Ids are stacked in order of return, so with 7 resting and 4 to keep, the first 3 are
        // destroyed.
        for (auto it = ids.begin(); it != extra; ++it) {
            auto m = members_.find(*it);
            if (GameObject* o = m->second.object.get()) GameObject::destroy(o);
            members_.erase(m);
        }
        ids.erase(ids.begin(), extra);
    }
}

bool Pool::isSpawned(const GameObject* object) const {
    const Member* m = find(object);
    return m && m->spawned;
}

bool Pool::isMember(const GameObject* object) const {
    return find(object) != nullptr;
}

int Pool::spawnedCount() const {
    int n = 0;
    // Destroyed objects can stay listed until the next sweep, so the handle is checked as well.
    for (auto& [id, m] : members_)
        if (m.spawned && m.object) ++n;
    return n;
}

int Pool::restingCount() const {
    int n = 0;
    for (auto& [id, m] : members_)
        if (!m.spawned && m.object) ++n;
    return n;
}

}  // namespace engine
