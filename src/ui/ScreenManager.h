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
#include "ui/TypeName.h"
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
    template <class T>
    T* CheckInstanceScreen() {
        if (T* made = views::copyFirstTemplate<T>(templates, parentObject())) return made;
        if (pathResScreenTemplates.size() > 1) {
            std::string path = pathResScreenTemplates + "\\" + fullTypeName<T>();
            if (engine::Engine::current().hasTemplate(path))
                return views::instantiateUnder<T>(path, parentObject());
        }
        return nullptr;
    }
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

    bool CheckStack(const std::type_info& type) const;
    void SetSortingOrder(int order);
    void ResetOrder();
    void showPopup();
    void hidePopup();
    void getExixtScreen();

    BaseScreen* top() const;
    void awake() override;

  private:
    engine::GameObject* parentObject() const { return parent ? parent.get() : &gameObject(); }
    using Registration = engine::RegisteredInstance<ScreenManager, engine::SecondInstance::DestroyObject>;
};

}  // namespace muster::GamePlugins
