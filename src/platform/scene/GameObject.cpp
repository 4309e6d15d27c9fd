#include "platform/scene/GameObject.h"

#include <functional>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene)
    : name_(std::move(name)), transform_(*this), scene_(scene) {}

GameObject::~GameObject() {
    markDead();
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

GameObject& GameObject::create(std::string name, GameObject* parent) {
    if (parent) {
        parent->children_.push_back(
            std::unique_ptr<GameObject>(new GameObject(std::move(name), parent->scene_)));
        GameObject& child = *parent->children_.back();
        child.parent_ = parent;
        return child;
    }
    return Engine::current().activeScene().createRoot(std::move(name));
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (was != now) propagateActive(now);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component* c = component.get();
    components_.push_back(std::move(component));
    Engine* engine = Engine::currentOrNull();
    if (engine && !engine->constructing() && activeInHierarchy() && !destroyPending_)
        engine->activateComponent(*c);
}

void GameObject::propagateActive(bool nowActive) {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return;
    // Index loops: a step may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (nowActive)
            engine->activateComponent(*c);
        else
            engine->deactivateComponent(*c);
        // The step may have hidden the object again; stop handing out enables then.
        if (nowActive && !activeInHierarchy()) return;
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject* child = children_[i].get();
        if (child->activeSelf_) child->propagateActive(nowActive);
    }
}

void GameObject::setSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->setSceneRecursive(scene);
}

void GameObject::destroy(GameObject* object) {
    if (!object || object->destroyPending_ || !object->alive()) return;
    object->destroyPending_ = true;
    Engine::current().scheduleDestroy(object);
}

void GameObject::destroy(Component* component) {
    if (!component || component->destroyPending_ || !component->alive()) return;
    component->destroyPending_ = true;
    Engine::current().scheduleDestroy(component);
}

void GameObject::destroyImmediate(GameObject* object) {
    if (!object || !object->alive()) return;
    Engine::current().destroyObjectNow(*object);
}

GameObject* GameObject::find(std::string_view name) {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return nullptr;
    GameObject* found = nullptr;
    std::function<bool(GameObject&)> visit = [&](GameObject& o) {
        if (!o.activeSelf_) return false;
        if (o.name_ == name && !o.destroyPending_) {
            found = &o;
            return true;
        }
        for (auto& c : o.children_)
            if (visit(*c)) return true;
        return false;
    };
    for (Scene* s : {&engine->activeScene(), &engine->persistentScene()})
        for (auto& root : s->roots())
            if (visit(*root)) return found;
    return nullptr;
}

bool GameObject::sendMessage(std::string_view method, std::string_view argument) {
    bool handled = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        Engine::guarded(c->typeName() + "." + std::string(method),
                        [&] { handled = c->receiveMessage(method, argument) || handled; });
    }
    return handled;
}

}  // namespace engine
