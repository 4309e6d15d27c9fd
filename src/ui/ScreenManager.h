#pragma once
// The one persistent owner of the screens: the stack of screens, the current one, the hidden
// instances kept for reuse, the screens placed under its parent in the scene, and the screen
// templates. Open popups tell it to take the current screen's controls away and give them back.

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RegisteredInstance.h"
#include "platform/ui/Canvas.h"
#include "ui/BaseScreen.h"
#include "ui/TemplateRef.h"
#include "ui/ViewStack.h"

namespace muster::GamePlugins {

class ScreenManager : public engine::Component {
  public:
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::GameObject> parent;
    engine::Handle<BaseScreen> currentScreen;
    std::string pathResScreenTemplates;
    std::vector<TemplateRef> templates;
    std::vector<engine::Handle<BaseScreen>> screenStacks;
    std::vector<engine::Handle<BaseScreen>> cacheScreen;
    std::vector<engine::Handle<BaseScreen>> ExistScreen;
    int defaultSortingOrder = 0;

    static constexpr const char* kResourcePath = "Prefabs/ScreenManager";

    // The manager, loaded from its resource when there is none; null when that fails.
    static ScreenManager* Instance();
    // The registered manager, if any; never loads one.
    static ScreenManager* CheckInstance() { return Registration::get(); }

    // Takes a T off the list of screens placed in the scene, else off the reuse list; null when
    // neither holds one.
    template <class T>
    T* CheckExistScreen() {
        for (auto* list : {&ExistScreen, &cacheScreen})
            for (auto it = list->begin(); it != list->end(); ++it)
                if (T* found = dynamic_cast<T*>(it->get())) {
                    list->erase(it);
                    return found;
                }
        return nullptr;
    }
    // A copy of the first template that is a T, else of the template named after T's class; not
    // shown. Null when none gives one.
    template <class T>
    T* CheckInstanceScreen() {
        return views::copyOfTemplate<T>(templates, pathResScreenTemplates, parentObject());
    }
    // Whether one of the manager's templates is a T.
    template <class T>
    bool Contains() const {
        return views::anyTemplateIs<T>(templates);
    }
    template <class T, class V>
    static bool IsOfType(V* value) {
        return dynamic_cast<T*>(value) != nullptr;
    }
    // A copy of the resource, named with its path in square brackets and kept across scene loads.
    template <class T>
    static T* LoadResource(const std::string& name) {
        return views::loadResource<T>(name);
    }

    // Whether the top screen is exactly of this class (not a subclass).
    bool CheckStack(const std::type_info& type) const;
    // The screen canvas's sorting order; `ResetOrder` restores the one it had at creation.
    void SetSortingOrder(int order);
    void ResetOrder();
    // A popup covers the current screen: its controls go off; and come back when the last goes.
    void showPopup();
    void hidePopup();
    // Lists the screens placed under the manager's parent and leaves only the first active one on.
    void getExixtScreen();

    BaseScreen* top() const;
    void awake() override;

  private:
    engine::GameObject* parentObject() const { return parent ? parent.get() : &gameObject(); }
    using Registration = engine::RegisteredInstance<ScreenManager, engine::SecondInstance::DestroyObject>;
};

}  // namespace muster::GamePlugins
