/*
 * Keeps the popup stack, the reuse list and the shared backdrop in step. awake claims the single
 * registration, then records the canvas order and collects popups already placed under the parent.
 * Hiding goes through each popup's own Hide, and the backdrop is moved by sibling index as popups
 * come and go.
 */
#include "ui/PopupManager.h"

#include <algorithm>

namespace muster::GamePlugins {

PopupManager* PopupManager::Instance() {
    return views::instanceOf<Registration>(kResourcePath, "mysdk: Popupmanager cannot load ");
}

void PopupManager::awake() {
    // A rejected second instance must leave before it touches cameras, popups or scene
    // persistence.
    if (!Registration::claim(*this)) return;  // a second one, destroyed with its object
    defaultSortingOrder = canvas ? canvas->sortingOrder : 0;
    if (popupCamera)
        if (engine::Camera* main = engine::Camera::main(engine::Engine::current()))
            popupCamera->orthographicSize = main->orthographicSize;
    getExixtPopup();
    engine::Engine::current().dontDestroyOnLoad(gameObject());
}

BasePopup* PopupManager::top() const {
    return views::topOf(popupStacks);
}

// With children A, backdrop, B, hiding B (index 2) moves the backdrop to 0, beneath A. This branch
// needs more than one stack entry, so it counts B as still on the stack. The max keeps the index
// from going negative when the popup is among the first children.
void PopupManager::ChangeTransparentOrder(engine::Transform& topPopup, bool active) {
    engine::GameObject* backdrop = transparent.get();
    if (!backdrop) return;
    if (active) {
        backdrop->transform().setSiblingIndex(std::max(0, topPopup.siblingIndex() - 1));
        backdrop->setActive(usingDefaultTransparent);
    } else if (popupStacks.size() > 1) {
        backdrop->transform().setSiblingIndex(std::max(0, topPopup.siblingIndex() - 2));
    } else {
        backdrop->setActive(false);
    }
}

void PopupManager::ForceHideAll() {
    engine::Log::info("mysdk: Popup base ForceHideAllCurrent " + gameObject().name());
    while (!popupStacks.empty()) {
        engine::Handle<BasePopup> popped = popupStacks.back();
        // Popping before Hide makes the loop end even when a handle is empty and nothing is
        // hidden.
        popupStacks.pop_back();
        if (BasePopup* p = popped.get()) p->Hide();
    }
}

// With an empty stack the callback is dropped without being run.
bool PopupManager::SequenceHidePopup(BasePopup::Callback cb) {
    if (popupStacks.empty()) {
        if (transparent) transparent->setActive(false);
    } else if (BasePopup* p = top()) {
        p->Hide(std::move(cb));
    }
    return !popupStacks.empty();
}

bool PopupManager::CheckStack(const std::type_info& type) const {
    return views::topIsExactly(popupStacks, type);
}

void PopupManager::SetSortingOrder(int order) {
    if (canvas) canvas->sortingOrder = order;
}

// The default is the order awake recorded, or 0 if there was no canvas then.
void PopupManager::ResetOrder() {
    SetSortingOrder(defaultSortingOrder);
}

void PopupManager::ActiveCamera() {
    // CheckInstance, unlike Instance, does not load a manager just to switch its camera.
    PopupManager* m = CheckInstance();
    if (!m || !m->popupCamera) return;
    m->popupCamera->gameObject().setActive(true);
    if (m->canvas) m->canvas->renderCamera = m->popupCamera;
}

void PopupManager::DisableCamera() {
    PopupManager* m = CheckInstance();
    if (!m || !m->popupCamera) return;
    m->popupCamera->gameObject().setActive(false);
    if (m->canvas) m->canvas->renderCamera.reset();
}

void PopupManager::getExixtPopup() {
    // Clearing first keeps a repeated call from listing a popup twice. Children without a
    // BasePopup stay as they are.
    cachePopup.clear();
    engine::GameObject* holder = parentObject();
    for (size_t i = 0; i < holder->children().size(); ++i) {
        engine::GameObject& child = *holder->children()[i];
        if (auto* popup = child.getComponent<BasePopup>()) {
            child.setActive(false);
            cachePopup.emplace_back(popup);
        }
    }
}

}  // namespace muster::GamePlugins
