/*
 * Registers a single screen manager, collects the screens already in the scene and passes control
 * switches on to the current screen. awake claims the registration before anything else, so a
 * rejected second manager neither scans the scene nor is kept across scene loads. Questions about
 * the stack go through the shared view helpers, which pass over dead handles.
 */
#include "ui/ScreenManager.h"

namespace muster::GamePlugins {

ScreenManager* ScreenManager::Instance() {
    return views::instanceOf<Registration>(kResourcePath, "mysdk: Screenmanager cannot load ");
}

void ScreenManager::awake() {
    if (!Registration::claim(*this)) return;  // a second one, destroyed with its object
    defaultSortingOrder = canvas ? canvas->sortingOrder : 0;
    getExixtScreen();
    engine::Engine::current().dontDestroyOnLoad(gameObject());
}

BaseScreen* ScreenManager::top() const {
    return views::topOf(screenStacks);
}

bool ScreenManager::CheckStack(const std::type_info& type) const {
    return views::topIsExactly(screenStacks, type);
}

void ScreenManager::SetSortingOrder(int order) {
    if (canvas) canvas->sortingOrder = order;
}

void ScreenManager::ResetOrder() {
    SetSortingOrder(defaultSortingOrder);
}

void ScreenManager::showPopup() {
    if (BaseScreen* current = currentScreen.get()) current->onDisableControl();
}

void ScreenManager::hidePopup() {
    if (BaseScreen* current = currentScreen.get()) current->onEnableControl();
}

void ScreenManager::getExixtScreen() {
    ExistScreen.clear();
    engine::GameObject* holder = parentObject();
    const auto& children = holder->children();
    int firstActive = -1;
    bool secondActive = false;
    for (size_t i = 0; i < children.size(); ++i) {
        auto* screen = children[i]->getComponent<BaseScreen>();
        if (!screen) continue;
        ExistScreen.emplace_back(screen);
        // Inactive screens are listed all the same, so CheckExistScreen can hand them out; only
        // the choice of what stays on skips them.
        if (!children[i]->activeInHierarchy()) continue;
        if (firstActive < 0)
            firstActive = int(i);
        else
            secondActive = true;
    }
    if (!secondActive) return;
    // Turns off every later child, screen or not: with five children and active screens at 1 and
    // 3, children 2, 3 and 4 go off.
    for (size_t i = size_t(firstActive) + 1; i < children.size(); ++i) children[i]->setActive(false);
}

}  // namespace muster::GamePlugins
