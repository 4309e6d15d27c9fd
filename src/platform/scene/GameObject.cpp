/*
 * Builds, shows, finds and destroys scene objects, while the steps of their components are run by
 * the runtime's lifecycle. Parents own their children and objects own their components, so
 * pointers elsewhere only borrow. Objects and components draw their order keys from one shared
 * counter. Adding a component or changing the active flag also works with no engine running, and
 * then no steps run.
 */
#include "platform/scene/GameObject.h"

#include <functional>
#include <stdexcept>

#include "platform/core/Guard.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneRuntime.h"

namespace engine {

namespace {
// For calls that cannot go on without an engine; attach, propagateActive and find test for null
// themselves.
SceneRuntime& runtime() {
    SceneRuntime* runtime = SceneRuntime::currentOrNull();
    if (!runtime) throw std::logic_error("no engine is running");
    return *runtime;
}
}  // namespace

namespace {
// Keys handed out to objects and components in the order they take their place; only their
// order matters, so they are never reset.
uint64_t g_lastOrderKey = 0;
uint64_t g_treeOrderVersion = 0;
}  // namespace

GameObject::GameObject(std::string name, Scene* scene)
    : name_(std::move(name)), siblingKey_(++g_lastOrderKey), transform_(*this), scene_(scene) {}

uint64_t GameObject::treeOrderVersion() {
    return g_treeOrderVersion;
}

void GameObject::takeLastPlace() {
    siblingKey_ = ++g_lastOrderKey;
    ++g_treeOrderVersion;
}

// Fresh keys keep the list increasing: with the counter at 9, keys 3, 7, 5 become 10, 11, 12.
void GameObject::renumber(std::vector<std::unique_ptr<GameObject>>& list) {
    for (auto& o : list) o->siblingKey_ = ++g_lastOrderKey;
    ++g_treeOrderVersion;
}

GameObject::~GameObject() {
    // Marked dead first, so that whatever the children's and components' destructors run already
    // sees this object as gone.
    markDead();
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

GameObject& GameObject::create(std::string name, GameObject* parent) {
    if (parent) {
        // The constructor is private, so std::make_unique could not call it.
        parent->children_.push_back(
            std::unique_ptr<GameObject>(new GameObject(std::move(name), parent->scene_)));
        GameObject& child = *parent->children_.back();
        child.parent_ = parent;
        return child;
    }
    return runtime().scenes.activeScene().createRoot(std::move(name));
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    // Compared before and after, because under a hidden parent the flag changes but the effective
    // state stays false, and no steps may run.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (was != now) propagateActive(now);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    component->attachOrder_ = ++g_lastOrderKey;
    // Taken before the move, which leaves `component` null.
    Component* c = component.get();
    components_.push_back(std::move(component));
    SceneRuntime* runtime = SceneRuntime::currentOrNull();
    // Otherwise the component stays in its created stage: awakeTree wakes it after a build, and
    // propagateActive when a hidden object is shown.
    if (runtime && !runtime->lifecycle.constructing() && activeInHierarchy() && !destroyPending_)
        runtime->lifecycle.activate(*c);
}

void GameObject::propagateActive(bool nowActive) {
    if (SceneRuntime* runtime = SceneRuntime::currentOrNull())
        runtime->lifecycle.propagateActive(*this, nowActive);
}

void GameObject::setSceneRecursive(Scene* scene) {
    // Each object keeps its own scene pointer, and new children copy their parent's, so a move
    // must reach the whole subtree.
    scene_ = scene;
    for (auto& c : children_) c->setSceneRecursive(scene);
}

void GameObject::destroy(GameObject* object) {
    // The pending flag lets an object into the queue once, however often it is destroyed in a
    // frame.
    if (!object || object->destroyPending_ || !object->alive()) return;
    object->destroyPending_ = true;
    runtime().lifecycle.scheduleDestroy(*object);
}

void GameObject::destroy(GameObject* object, float seconds) {
    if (!object || !object->alive()) return;
    if (seconds <= 0) return destroy(object);
    // Owned by the object itself, the call dies with it when something destroys it sooner.
    runtime().lifecycle.scheduler().invoke(
        *object, [object] { destroy(object); }, seconds, -1);
}

void GameObject::destroy(Component* component) {
    // A component destroyed twice in a frame is queued twice; the second finds it gone.
    if (!component || !component->alive()) return;
    runtime().lifecycle.scheduleDestroy(*component);
}

void GameObject::destroyImmediate(GameObject* object) {
    if (!object || !object->alive()) return;
    // An object already queued may come here too; its queued handle then gives null and
    // runDestruction skips it.
    runtime().lifecycle.destroyNow(*object);
}

GameObject* GameObject::find(std::string_view name) {
    SceneRuntime* runtime = SceneRuntime::currentOrNull();
    if (!runtime) return nullptr;
    GameObject* found = nullptr;
    // Parents are tried before their children, and the active scene before the persistent one.
    std::function<bool(GameObject&)> visit = [&](GameObject& o) {
        // A hidden object hides its whole subtree, so nothing below it is searched.
        if (!o.activeSelf_) return false;
        if (o.name_ == name && !o.destroyPending_) {
            found = &o;
            return true;
        }
        for (auto& c : o.children_)
            if (visit(*c)) return true;
        return false;
    };
    for (Scene* s : {&runtime->scenes.activeScene(), &runtime->scenes.persistentScene()})
        for (auto& root : s->roots())
            if (visit(*root)) return found;
    return nullptr;
}

bool GameObject::sendMessage(std::string_view method, std::string_view argument) {
    bool handled = false;
    // By index, as a handler may add components and make the vector reallocate.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed()) continue;
        // The call stands left of the `||`; the other way round, the first component to handle the
        // message would keep it from the rest.
        guardedStep(*c, method, [&] { handled = c->receiveMessage(method, argument) || handled; });
    }
    return handled;
}

}  // namespace engine
