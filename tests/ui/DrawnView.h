#pragma once
// What the player sees of a popup or a screen: the alpha its group draws it at, its scale, and
// whether a control inside it is on screen and takes a tap at its centre.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Kit.h"

namespace uitest {

struct DrawnView {
    float alpha = 1;
    float scale = 1;
    bool controlReachable = false;
};

inline DrawnView drawnOf(engine::GameObject& view, std::string_view control) {
    DrawnView drawn;
    if (auto* group = view.getComponent<engine::CanvasGroup>()) drawn.alpha = group->alpha;
    drawn.scale = view.transform().localScale().x;
    auto controls = engine::EventSystem::of(engine::Engine::current()).visibleControls();
    drawn.controlReachable =
        std::any_of(controls.begin(), controls.end(),
                    [&](const engine::VisibleControl& c) { return c.name == control && c.reachable; });
    return drawn;
}

// Gives the view a button named `name`, centred in it.
inline void addButton(engine::GameObject& view, std::string name) {
    engine::kit::button(view, std::move(name), "OK", engine::kit::ButtonColour::Green);
}

}  // namespace uitest
