#pragma once
// The one persistent owner of the screens: the stack of screens, the current one, the hidden
// instances kept for reuse, the screens placed under its parent in the scene, and the screen
// templates. Open popups tell it to take the current screen's controls away and give them back.

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/BaseScreen.h"
#include "ui/TemplateRef.h"
#include "ui/TypeName.h"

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
    static ScreenManager* CheckInstance();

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
        for (auto& ref : templates)
            if (ref.is<T>())
                if (T* made = instantiateUnderParent<T>(ref.path)) return made;
        if (pathResScreenTemplates.size() > 1) {
            std::string path = pathResScreenTemplates + "\\" + fullTypeName<T>();
            if (engine::Engine::current().hasTemplate(path)) return instantiateUnderParent<T>(path);
        }
        return nullptr;
    }
    template <class T>
    bool Contains() const {
        for (auto& ref : templates)
            if (ref.is<T>()) return true;
        return false;
    }
    template <class T, class V>
    static bool IsOfType(V* value) {
        return dynamic_cast<T*>(value) != nullptr;
    }
    // A copy of the resource, named with its path in square brackets and kept across scene loads.
    template <class T>
    static T* LoadResource(const std::string& name) {
        engine::Engine& e = engine::Engine::current();
        if (!e.hasTemplate(name)) return nullptr;
        engine::GameObject* made = e.instantiate(name);
        if (!made) return nullptr;
        made->setName("[" + name + "]");
        e.dontDestroyOnLoad(*made);
        T* component = made->getComponent<T>();
        return component ? component : made->getComponentInChildren<T>(true);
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
    template <class T>
    T* instantiateUnderParent(const std::string& path) {
        engine::GameObject* made = engine::Engine::current().instantiate(path, parentObject());
        if (!made) return nullptr;
        made->transform().setLocalPosition(engine::Vec3(0));
        made->transform().setLocalScale(engine::Vec3(1));
        if (auto* rect = made->getComponent<engine::RectTransform>()) rect->stretch(0);
        return made->getComponent<T>();
    }
    engine::GameObject* parentObject() const { return parent ? parent.get() : &gameObject(); }
    static engine::Handle<ScreenManager>& registered();
};

}  // namespace muster::GamePlugins
