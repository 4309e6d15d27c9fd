/*
 * Lowers a canvas child's upper edge below a cut-out and reads the navigation bar height over the
 * Java bridge. The two halves are independent: start applies the safe top once, while the height
 * is a static shared by all instances and filled only when GetNavigationBarHeight is called. A
 * later change of the safe area needs another call of applySafeTop.
 */
#include "ui/CanvasPropertyOverrider.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/core/Teardown.h"
#include "platform/engine/Engine.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace muster {

int CanvasPropertyOverrider::navigationBarHeight = 0;

namespace {
// The height is looked up again in each run of the engine.
[[maybe_unused]] const bool kResets =
    engine::Teardown::add([] { CanvasPropertyOverrider::navigationBarHeight = 0; });
}  // namespace

void CanvasPropertyOverrider::GetNavigationBarHeight() {
    try {
        engine::JavaObject activity = engine::JavaPlayer::currentActivity();
        engine::JavaObject resources = activity.call<engine::JavaObject>("getResources");
        const int id = resources.call<int32_t>(
            "getIdentifier",
            {std::string("navigation_bar_height"), std::string("dimen"), std::string("android")});
        // Android's getIdentifier gives 0 for an unknown resource, so only a positive id is looked
        // up; otherwise the stored height stays.
        if (id > 0) navigationBarHeight = resources.call<int32_t>("getDimensionPixelSize", {id});
    } catch (const std::exception& e) {
        engine::Log::info(std::string("mysdk: navigation bar height not found: ") + e.what());
    }
}

void CanvasPropertyOverrider::RunOnAndroidUiThread(std::function<void()> action) {
    engine::JavaPlayer::runOnUiThread(std::move(action));
}

void CanvasPropertyOverrider::start() {
    if (isSafeCanvas) applySafeTop();
}

// On a screen 2000 pixels high whose safe area starts at y 100, the upper anchor becomes (2000 -
// 100) / 2000 = 0.95.
void CanvasPropertyOverrider::applySafeTop() {
    auto* rect = getComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Screen& screen = engine::Screen::of(engine::Engine::current());
    const float height = float(screen.height());
    // The height is the divisor below.
    if (height <= 0) return;
    // The safe area counts from the top, the anchors from the bottom.
    rect->anchorMax = {1, (height - screen.safeArea().y) / height};
}

}  // namespace muster
