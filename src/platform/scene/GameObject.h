#pragma once
// A scene object: a name, a tag, a layer, an active flag, a transform, its components and its
// children. Objects belong to a scene; children are owned by their parent and keep a stable order.
// Destruction is deferred to the end of the frame; from then on handles to it test false.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentCast.h"
#include "platform/scene/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
  public:
    // A new active object in the active scene (or under `parent`).
    static GameObject& create(std::string name, GameObject* parent = nullptr);
    // Defers destruction of the object (with its children) or of one component to the frame's end.
    static void destroy(GameObject* object);
    // Destroys the object `seconds` of game time from now (at once for 0 or less), unless it
    // has gone by then; the wait runs while the object is hidden.
    static void destroy(GameObject* object, float seconds);
    static void destroy(Component* component);
    // Destroys at once; for scene replacement, tests and teardown.
    static void destroyImmediate(GameObject* object);
    // The first active object with this name in any loaded scene, or null.
    static GameObject* find(std::string_view name);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    bool destroyPending() const { return destroyPending_; }
    // The object's place among its siblings (or its scene's roots): keys increase along the list.
    uint64_t siblingKey() const { return siblingKey_; }
    // Changes whenever an object takes another place in the order of a walk over the scenes
    // (re-parented, moved among its siblings or to the scene that survives loads); new objects
    // and destroyed ones leave the others' order as it was.
    static uint64_t treeOrderVersion();

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto* t = componentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto* t = componentCast<T>(c.get())) found.push_back(t);
        return found;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : getComponents<T>()) out.push_back(t);
        for (auto& child : children_) child->getComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Delivers a message by method name to every component; true when one handled it.
    bool sendMessage(std::string_view method, std::string_view argument = {});

  private:
    friend class Transform;
    friend class Lifecycle;
    friend class SceneLoader;
    friend class Scene;
    GameObject(std::string name, Scene* scene);
    void attach(std::unique_ptr<Component> component);
    void propagateActive(bool nowActive);
    void setSceneRecursive(Scene* scene);
    // A new sibling key after all others, for an object appended to a list.
    void takeLastPlace();
    // New keys for a whole list, in its order, after a move inside it.
    static void renumber(std::vector<std::unique_ptr<GameObject>>& list);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    uint64_t siblingKey_ = 0;
    Transform transform_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

}  // namespace engine
