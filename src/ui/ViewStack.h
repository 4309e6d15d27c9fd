#pragma once
// What the popup and the screen frameworks do alike. Both keep their views on a stack of weak
// handles (top = last), hidden instances in a reuse list, and a view's display position as its
// index among the shared parent's children (cached in the view's `mSortOrder`). Both managers are
// single components loaded from a resource, and copy their views from templates stretched over
// the parent. The frameworks differ in when they show, hide and log; that stays in their classes.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "ui/TemplateRef.h"
#include "ui/TypeName.h"
#include "ui/UiAnimation.h"

namespace muster::GamePlugins::views {

template <class V>
using List = std::vector<engine::Handle<V>>;

// ---- lists and the stack ----

template <class V>
bool contains(const List<V>& list, const V* view) {
    return std::any_of(list.begin(), list.end(),
                       [view](const engine::Handle<V>& h) { return h.get() == view; });
}
// Takes `view` out, the others keeping their order (also an entry whose object is gone).
template <class V>
void erase(List<V>& list, const V* view) {
    std::erase_if(list, [view](const engine::Handle<V>& h) { return h.rawPointer() == view; });
}
// Appends `view` unless it is listed already; false when it was.
template <class V>
bool addOnce(List<V>& list, V* view) {
    if (contains(list, view)) return false;
    list.emplace_back(view);
    return true;
}
// The front-most view still alive; null for an empty stack.
template <class V>
V* topOf(const List<V>& stack) {
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (V* v = it->get()) return v;
    return nullptr;
}
// The top view is of exactly this type (a base type does not match).
template <class V>
bool topIsExactly(const List<V>& stack, const std::type_info& type) {
    V* v = topOf(stack);
    return v && typeid(*v) == type;
}

// Brings the view at display position `order` to the top of the stack. The others go back in
// their order, renumbered upward from the bottom-most one's position; the moved one comes last
// with the next position. `restacked(view, isTop)` runs after a lower view is back on the stack,
// and before the top view is placed.
// Cached positions go stale as siblings shift, so two views can claim one order. The view that
// asks to come forward (`self`) is therefore matched by identity; the order picks the view only
// when `self` is not on the stack.
template <class V>
void moveToTop(List<V>& stack, int order, const V* self,
               const std::function<void(V&, bool isTop)>& restacked) {
    const bool selfListed = self && contains(stack, self);
    engine::Handle<V> moving;
    List<V> others;
    int position = order;
    while (!stack.empty()) {
        engine::Handle<V> entry = stack.back();
        stack.pop_back();
        if (!entry) continue;
        const bool chosen = selfListed ? entry.get() == self : entry->mSortOrder == order;
        if (chosen && !moving) {
            moving = entry;
        } else {
            others.push_back(entry);
            position = entry->mSortOrder;
        }
    }
    while (!others.empty()) {
        engine::Handle<V> entry = others.back();
        others.pop_back();
        entry->ChangeSortOrder(position++);
        stack.push_back(entry);
        if (restacked) restacked(*entry, false);
    }
    if (moving) {
        if (restacked) restacked(*moving, true);
        moving->ChangeSortOrder(position);
        stack.push_back(moving);
    }
}

// ---- one view ----

// Places the view at a display position and remembers it; -1 leaves it where it is.
inline void changeSortOrder(engine::Transform& transform, int& sortOrder, int newSortOrder) {
    if (newSortOrder == -1) return;
    transform.setSiblingIndex(newSortOrder);
    sortOrder = newSortOrder;
}
// Length of the clip registered under the clip's name; 0 without an animation or a clip.
inline float clipDuration(const engine::Handle<UiAnimation>& animation, const std::optional<UiClip>& clip) {
    if (!animation || !clip) return 0;
    const UiClip* registered = animation->clip(clip->name);
    return registered ? registered->length : 0;
}
// Runs a stored completion callback once; a callback it starts may store the next one.
inline void runStored(std::function<void()>& stored) {
    std::function<void()> callback = std::move(stored);
    stored = nullptr;
    if (callback) callback();
}

// ---- managers ----

// Local position 0, scale 1 and, with a rectangle transform, stretched over the parent.
void placeFullScreen(engine::GameObject& object);

// A copy of the resource, named with its path in square brackets and kept across scene loads.
template <class T>
T* loadResource(const std::string& name) {
    engine::Engine& e = engine::Engine::current();
    if (!e.hasTemplate(name)) return nullptr;
    engine::GameObject* made = e.instantiate(name);
    if (!made) return nullptr;
    made->setName("[" + name + "]");
    e.dontDestroyOnLoad(*made);
    T* component = made->getComponent<T>();
    return component ? component : made->getComponentInChildren<T>(true);
}

// The manager registered with `Registration`, else one loaded from its resource; null, with
// `failure` and the path logged, when the resource gives none.
template <class Registration, class M = std::remove_pointer_t<decltype(Registration::get())>>
M* instanceOf(const char* resourcePath, std::string_view failure) {
    if (M* live = Registration::get()) return live;
    M* loaded = loadResource<M>(resourcePath);
    if (!loaded) {
        engine::Log::error(std::string(failure) + resourcePath);
        return nullptr;
    }
    return Registration::adopt(loaded);
}

// A view copied from the template at `path` under `parent`, stretched over it; null when the
// copy has no T at its root.
template <class T>
T* instantiateUnder(const std::string& path, engine::GameObject* parent) {
    engine::GameObject* made = engine::Engine::current().instantiate(path, parent);
    if (!made) return nullptr;
    T* component = made->getComponent<T>();
    if (component) placeFullScreen(*made);
    return component;
}
// A copy of the first template of type T that yields one.
template <class T>
T* copyFirstTemplate(const std::vector<TemplateRef>& templates, engine::GameObject* parent) {
    for (auto& ref : templates)
        if (ref.is<T>())
            if (T* made = instantiateUnder<T>(ref.path, parent)) return made;
    return nullptr;
}
// A copy of the first template that is a T, else of the template named after T's class in the
// resource folder `folder` (when one is set); not shown, null when neither gives one. `looking`
// hears the folder template's path before it is looked up.
template <class T>
T* copyOfTemplate(const std::vector<TemplateRef>& templates, const std::string& folder,
                  engine::GameObject* parent, const std::function<void(const std::string&)>& looking = {}) {
    if (T* made = copyFirstTemplate<T>(templates, parent)) return made;
    if (folder.size() <= 1) return nullptr;
    const std::string path = folder + "\\" + fullTypeName<T>();
    if (looking) looking(path);
    if (!engine::Engine::current().hasTemplate(path)) return nullptr;
    return instantiateUnder<T>(path, parent);
}
template <class T>
bool anyTemplateIs(const std::vector<TemplateRef>& templates) {
    return std::any_of(templates.begin(), templates.end(),
                       [](const TemplateRef& ref) { return ref.is<T>(); });
}

}  // namespace muster::GamePlugins::views
