#pragma once
// The one persistent owner of the popups on screen: the stack (top = front-most), the hidden
// instances kept for reuse, the popup templates, and a shared backdrop drawn under the top popup.
// All popups and the backdrop are children of one parent; a popup's display position is its
// index among them. Popups are found by type: on the stack, in the reuse list, among the
// templates, or under the resource folder.

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RegisteredInstance.h"
#include "platform/ui/Canvas.h"
#include "ui/BasePopup.h"
#include "ui/TemplateRef.h"
#include "ui/ViewStack.h"

namespace muster::GamePlugins {

class PopupManager : public engine::Component {
  public:
    // ---- set by the resource ----
    // The popup layer's orthographic camera. It is not tagged main, so it never takes over the
    // world view; the renderer draws the popups in screen space, not through it.
    engine::Handle<engine::Camera> popupCamera;
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::GameObject> parent;
    engine::Handle<engine::GameObject> transparent;
    bool isCache = false;
    bool usingDefaultTransparent = true;
    std::string pathResPopupTemplates;
    bool isShowOverPop = false;
    std::vector<TemplateRef> templates;

    // ---- run-time state ----
    std::vector<engine::Handle<BasePopup>> popupStacks;
    std::vector<engine::Handle<BasePopup>> popupQueueShow;
    std::vector<engine::Handle<BasePopup>> cachePopup;
    int defaultSortingOrder = 0;

    static constexpr const char* kResourcePath = "Popup/PopupManager";

    // The manager, loaded from its resource when there is none; null when that fails.
    static PopupManager* Instance();
    // The registered manager, if any; never loads one.
    static PopupManager* CheckInstance() { return Registration::get(); }

    // Shows the T on the stack (a reshow), else one from the reuse list or a new copy.
    template <class T>
    T* showPopup(BasePopup::Callback showCompleted = {}, BasePopup::Callback hideCompleted = {},
                 bool overlay = false, bool isRenderCamera = false) {
        for (auto it = popupStacks.rbegin(); it != popupStacks.rend(); ++it)
            if (T* found = dynamic_cast<T*>(it->get())) {
                found->Show(std::move(showCompleted), std::move(hideCompleted), overlay, isRenderCamera);
                return found;
            }
        return showNewPopup<T>(std::move(showCompleted), std::move(hideCompleted), overlay, isRenderCamera);
    }
    // Shows a T from the reuse list or a new copy, passing over one on the stack.
    template <class T>
    T* showNewPopup(BasePopup::Callback showCompleted = {}, BasePopup::Callback hideCompleted = {},
                    bool overlay = false, bool isRenderCamera = false) {
        T* popup = CheckInstancePopupPrebab<T>();
        if (popup) popup->Show(std::move(showCompleted), std::move(hideCompleted), overlay, isRenderCamera);
        return popup;
    }
    // Hides the topmost T on the stack, else a T taken from the reuse list or newly made.
    template <class T>
    T* hidePopup() {
        for (auto it = popupStacks.rbegin(); it != popupStacks.rend(); ++it)
            if (T* found = dynamic_cast<T*>(it->get())) {
                found->Hide();
                return found;
            }
        return hideNewPopup<T>();
    }
    // Hides a T taken from the reuse list or newly made.
    template <class T>
    T* hideNewPopup() {
        T* popup = CheckInstancePopupPrebab<T>();
        if (popup) popup->Hide();
        return popup;
    }
    // A T from the manager's reuse list or templates, not shown; null without a manager.
    template <class T>
    static T* CreateNewInstance() {
        PopupManager* manager = Instance();
        return manager ? manager->CheckInstancePopupPrebab<T>() : nullptr;
    }
    // A T from the reuse list (placed over the screen), else a copy of the first template that is
    // a T, else of the template named after T's class; not shown. Null when none gives one.
    template <class T>
    T* CheckInstancePopupPrebab() {
        for (auto& cached : cachePopup)
            if (T* found = dynamic_cast<T*>(cached.get())) {
                views::placeFullScreen(found->gameObject());
                return found;
            }
        return views::copyOfTemplate<T>(
            templates, pathResPopupTemplates, parentObject(), [](const std::string& path) {
                engine::Log::info("mysdk: Popupmanager CheckInstancePopupPrebab pathre=" + path);
            });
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

    // Puts the backdrop under the popup shown, or under the one beneath the popup hidden.
    void onShowPopup(BasePopup& popup) { ChangeTransparentOrder(popup.mTransform(), true); }
    void onHidePopup(BasePopup& popup) { ChangeTransparentOrder(popup.mTransform(), false); }
    // Shown (`active`): the backdrop goes just under `topPopup` and is on when the manager uses
    // it. Hidden: it goes under the popup beneath, or off when no other popup is left.
    void ChangeTransparentOrder(engine::Transform& topPopup, bool active);
    // Hides every popup on the stack, from the top down.
    void ForceHideAll();
    // Hides the top popup (`cb` runs when it is hidden), or with none turns the backdrop off;
    // true when a popup was on the stack.
    bool SequenceHidePopup(BasePopup::Callback cb = {});
    // Whether the top popup is exactly of this class (not a subclass).
    bool CheckStack(const std::type_info& type) const;
    // The popup canvas's sorting order; `ResetOrder` restores the one it had at creation.
    void SetSortingOrder(int order);
    void ResetOrder();
    // Draws the popup canvas through the popup camera, or again without it.
    static void ActiveCamera();
    static void DisableCamera();
    // Hides every popup placed under the manager's parent and puts it on the reuse list.
    void getExixtPopup();

    BasePopup* top() const;
    void awake() override;

  private:
    engine::GameObject* parentObject() const { return parent ? parent.get() : &gameObject(); }
    using Registration = engine::RegisteredInstance<PopupManager, engine::SecondInstance::DestroyObject>;
};

}  // namespace muster::GamePlugins
