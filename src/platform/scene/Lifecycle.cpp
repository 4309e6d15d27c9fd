#include "platform/scene/Lifecycle.h"

#include <unordered_set>

#include "platform/core/Guard.h"
#include "platform/scene/Scene.h"

namespace engine {

// ---- components ----

void Lifecycle::activate(Component& c) {
    if (c.destroyed()) return;
    if (c.stage_ == ComponentStage::Created) {
        c.stage_ = ComponentStage::Awoken;
        guardedStep(c, "awake", [&c] { c.awake(); });
    }
    // The creation step may have switched it off, hidden, enabled or destroyed it.
    if (!c.enabled_ || c.on() || c.destroyed() || !c.owner_->activeInHierarchy()) return;
    bool started = c.stage_ == ComponentStage::Disabled;
    c.stage_ = started ? ComponentStage::Started : ComponentStage::Enabled;
    // A class known to have no frame steps of its own is left off the list.
    if (!(c.noFixedStep_ && c.noFrameStep_)) {
        c.updateSlot_ = int(updaters_.size());
        updaters_.push_back(&c);
    }
    if (!started) pendingStarts_.push_back(Handle<Component>(&c));
    if (liveListener_ && c.listedKind_) liveListener_->wentLive(c);
    guardedStep(c, "onEnable", [&c] { c.onEnable(); });
}

void Lifecycle::disable(Component& c) {
    if (!c.on()) return;
    c.stage_ = c.stage_ == ComponentStage::Started ? ComponentStage::Disabled : ComponentStage::Awoken;
    if (c.updateSlot_ >= 0 && size_t(c.updateSlot_) < updaters_.size() &&
        updaters_[size_t(c.updateSlot_)] == &c) {
        updaters_[size_t(c.updateSlot_)] = nullptr;
        updatersDirty_ = true;
    }
    c.updateSlot_ = -1;
    if (liveListener_ && c.listedKind_) liveListener_->leftLive(c);
    guardedStep(c, "onDisable", [&c] { c.onDisable(); });
}

void Lifecycle::deactivate(Component& c) {
    disable(c);
    scheduler_.stopRoutinesOf(c);
}

void Lifecycle::propagateActive(GameObject& object, bool nowActive) {
    // Index loops: a step may add components or children while we walk.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->destroyed()) continue;
        if (nowActive)
            activate(*c);
        else
            deactivate(*c);
        // The step may have hidden the object again; stop handing out enables then.
        if (nowActive && !object.activeInHierarchy()) return;
    }
    for (size_t i = 0; i < object.children_.size(); ++i) {
        GameObject* child = object.children_[i].get();
        if (child->activeSelf_) propagateActive(*child, nowActive);
    }
}

void Lifecycle::awakeTree(GameObject& root) {
    if (root.activeInHierarchy()) propagateActive(root, true);
}

// ---- frame phases ----

void Lifecycle::runStarts() {
    std::vector<Handle<Component>> due;
    due.swap(pendingStarts_);
    for (auto& h : due) {
        Component* c = h.get();
        if (!c || c->stage_ != ComponentStage::Enabled) continue;
        if (!c->isActiveAndEnabled()) continue;  // queued again at its next enable
        c->stage_ = ComponentStage::Started;
        guardedStep(*c, "start", [c] { c->start(); });
    }
}

void Lifecycle::runUpdates(bool fixed) {
    size_t count = updaters_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updaters_[i];
        if (!c || c->stage_ != ComponentStage::Started) continue;
        if (fixed) {
            if (!c->noFixedStep_) guardedStep(*c, "fixedUpdate", [c] { c->fixedUpdate(); });
        } else {
            if (!c->noFrameStep_) guardedStep(*c, "update", [c] { c->update(); });
        }
        // A step may have destroyed or hidden it (its slot is then empty or reused).
        if (updaters_[i] == c && c->noFixedStep_ && c->noFrameStep_) {
            // Neither step is its own: drop it from the list until its next enable.
            updaters_[i] = nullptr;
            c->updateSlot_ = -1;
            updatersDirty_ = true;
        }
    }
    if (!fixed && updatersDirty_) {
        std::erase(updaters_, nullptr);
        for (size_t i = 0; i < updaters_.size(); ++i) updaters_[i]->updateSlot_ = int(i);
        updatersDirty_ = false;
    }
}

// ---- destruction ----

void Lifecycle::scheduleDestroy(GameObject& object) {
    destroyObjects_.push_back(Handle<GameObject>(&object));
}

void Lifecycle::scheduleDestroy(Component& component) {
    destroyComponents_.push_back(Handle<Component>(&component));
}

void Lifecycle::finish(Component& c) {
    scheduler_.stopRoutinesOf(c);
    if (c.stage_ != ComponentStage::Created) guardedStep(c, "onDestroy", [&c] { c.onDestroy(); });
    c.stage_ = ComponentStage::Destroyed;
    if (liveListener_ && c.listedKind_) liveListener_->leftLive(c);
    c.markDead();
    scheduler_.cancelInvokesOf(c);
}

void Lifecycle::finishTree(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (!c->destroyed()) finish(*c);
    }
    for (size_t i = 0; i < object.children_.size(); ++i) finishTree(*object.children_[i]);
    object.markDead();
}

void Lifecycle::tearDown(GameObject& object) {
    object.destroyPending_ = true;
    if (object.activeInHierarchy()) {
        // Disable steps of the whole subtree, as though hidden.
        object.activeSelf_ = false;
        propagateActive(object, false);
    }
    finishTree(object);
}

std::vector<std::unique_ptr<GameObject>>& Lifecycle::siblingsOf(GameObject& object) {
    return object.parent_ ? object.parent_->children_ : object.scene_->roots_;
}

void Lifecycle::destroyNow(Component& c) {
    if (c.destroyed()) return;
    disable(c);
    finish(c);
    auto& list = c.owner_->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            list.erase(it);
            break;
        }
}

void Lifecycle::destroyNow(GameObject& object) {
    if (!object.alive()) return;
    tearDown(object);
    // From the back: teardown and scene replacement destroy the last root first.
    auto& list = siblingsOf(object);
    for (size_t i = list.size(); i-- > 0;)
        if (list[i].get() == &object) {
            std::unique_ptr<GameObject> doomed = std::move(list[i]);
            list.erase(list.begin() + long(i));
            doomed.reset();  // its destructor runs once the list no longer holds it
            break;
        }
}

void Lifecycle::destroyRoots(Scene& scene) {
    while (!scene.roots_.empty()) {
        GameObject& last = *scene.roots_.back();
        if (last.alive())
            destroyNow(last);
        else
            scene.roots_.pop_back();
    }
}

namespace {
// Takes the dead objects out of `list` in one pass, keeping the order of the others; their
// destructors run once the list is whole again.
void dropDead(std::vector<std::unique_ptr<GameObject>>& list) {
    std::vector<std::unique_ptr<GameObject>> gone;
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->alive()) {
            if (kept != i) list[kept] = std::move(list[i]);
            ++kept;
        } else {
            gone.push_back(std::move(list[i]));
        }
    }
    list.resize(kept);
}
}  // namespace

void Lifecycle::runDestruction() {
    // Destroy steps may destroy more; keep going until the lists are empty.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        // Every object's destroy steps first, then each list that held one loses its dead in one
        // pass: destroying many siblings one by one costs linear time. A parent is held by
        // handle, as a destroy step may have destroyed it (and its list) at once.
        std::vector<Handle<GameObject>> parents;
        std::vector<Scene*> scenes;
        std::unordered_set<const void*> seen;
        for (auto& h : objects) {
            GameObject* o = h.get();
            if (!o) continue;
            if (GameObject* parent = o->parent_) {
                if (seen.insert(parent).second) parents.emplace_back(parent);
            } else if (seen.insert(o->scene_).second) {
                scenes.push_back(o->scene_);
            }
            tearDown(*o);
        }
        for (auto& parent : parents)
            if (GameObject* p = parent.get()) dropDead(p->children_);
        for (Scene* scene : scenes) dropDead(scene->roots_);

        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& h : components)
            if (Component* c = h.get()) destroyNow(*c);
    }
    scheduler_.sweep();
}

}  // namespace engine
