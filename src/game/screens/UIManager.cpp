#include "game/screens/UIManager.h"

#include "ads/ingame/AdAudioHelper.h"
#include "foundation/SdkUtil.h"
#include "game/screens/CoinDisplay.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace muster {

void UIManager::Initialize() {
    if (auto* scaler = canvasScaler.get()) scaler->matchWidthOrHeight = SdkUtil::isiPad() ? 1.0f : 0.0f;
    auto list = screens;
    for (auto& s : list)
        if (ScreenUI* screen = s.get()) screen->Initialize(this);
    if (auto* coins = coinDisplay.get()) coins->Initialize();
}

ScreenUI* UIManager::find(ScreenName name) const {
    ScreenUI* found = nullptr;
    for (auto& s : screens)
        if (ScreenUI* screen = s.get(); screen && screen->screenName == name) found = screen;
    return found;
}

ScreenUI* UIManager::ShowScreen(ScreenName name, const std::function<void()>& action) {
    ScreenUI* target = nullptr;
    auto list = screens;
    for (auto& s : list) {
        ScreenUI* screen = s.get();
        if (!screen) continue;
        screen->DeactiveScreen();
        if (screen->screenName == name) target = screen;
    }
    if (!target) return nullptr;
    target->ActiveScreen();
    if (action) action();
    return target;
}

void UIManager::GetAllScreen() {
    std::vector<ScreenUI*> found;
    gameObject().getComponentsInChildren(found, true);
    screens.clear();
    for (auto* s : found) screens.emplace_back(s);
}

void UIManager::ShowAdAudio(engine::RectTransform* rect) {
    AdAudioHelper::show(canvas.get(), rect);
}

}  // namespace muster
