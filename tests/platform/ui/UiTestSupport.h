#pragma once
// Small builders for UI tests: a pixel canvas (one canvas unit to a screen pixel), boxes placed
// by their screen rectangle, and pointer gestures fed through the engine's input.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"

namespace uitest {

using namespace engine;

// A canvas with one canvas unit to a pixel, so layout values read as screen pixels.
inline GameObject& pixelCanvas(std::string name = "Canvas", int sortingOrder = 0) {
    auto& object = GameObject::create(std::move(name));
    object.addComponent<RectTransform>();
    object.addComponent<Canvas>().sortingOrder = sortingOrder;
    return object;
}

// An object with an image at this rectangle inside its parent, measured in canvas units from
// the parent's top-left corner with y down: on a pixel canvas, the screen rectangle.
inline GameObject& box(GameObject& parent, std::string name, UiRect r) {
    auto& object = GameObject::create(std::move(name), &parent);
    auto& rect = object.addComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
    rect.sizeDelta = {r.w, r.h};
    rect.setAnchoredPosition({r.x, -r.y});
    object.addComponent<Image>();
    return object;
}

inline void expectRect(const UiRect& got, const UiRect& want, const std::string& what = {}) {
    constexpr float kTolerance = 0.02f;
    EXPECT_NEAR(got.x, want.x, kTolerance) << what;
    EXPECT_NEAR(got.y, want.y, kTolerance) << what;
    EXPECT_NEAR(got.w, want.w, kTolerance) << what;
    EXPECT_NEAR(got.h, want.h, kTolerance) << what;
}

inline void down(Engine& e, Vec2 p) {
    Input::of(e).pushPointerDown(p);
    e.step();
}
inline void move(Engine& e, Vec2 p) {
    Input::of(e).pushPointerMove(p);
    e.step();
}
inline void up(Engine& e, Vec2 p) {
    Input::of(e).pushPointerUp(p);
    e.step();
}
inline void tap(Engine& e, Vec2 p) {
    down(e, p);
    up(e, p);
}

// Each UI test runs its own engine with a 1080x1920 screen and a quiet log.
class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setQuiet(true);
        Screen::of(engine).setSize(1080, 1920);
    }
    void TearDown() override { Log::reset(); }
    Engine engine;
};

}  // namespace uitest
