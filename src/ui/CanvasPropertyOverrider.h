#pragma once
// Keeps a canvas's content below a cut-out at the top of the screen: at its first frame it moves
// the upper edge of its object's rectangle (a full-screen child of the canvas) down to the top of
// the safe area; the lower edge stays. It also knows the height of the platform's navigation bar,
// read once through the Java bridge, and runs actions on the activity's UI thread.

#include <functional>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace muster {

class CanvasPropertyOverrider : public engine::Component {
  public:
    bool isSafeCanvas = true;
    // The navigation bar's height in pixels, once looked up; 0 before or when there is none.
    static int navigationBarHeight;

    // Asks the platform's resources for "navigation_bar_height"; any failure leaves it as it was.
    static void GetNavigationBarHeight();
    // The room the navigation bar takes: (left, top, right, bottom) = (0, 0, 0, its height).
    static engine::Vec4 offset() { return {0, 0, 0, float(navigationBarHeight)}; }
    // Hands the action to the activity's UI thread; it runs there later.
    static void RunOnAndroidUiThread(std::function<void()> action);

    void start() override;
    // Puts the upper edge at the top of the safe area now.
    void applySafeTop();
};

}  // namespace muster
