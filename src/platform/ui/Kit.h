#pragma once
// The game's UI kit: the one palette and the standard widgets, built as object trees from the
// components of this folder. Buttons are chunky and rounded, a face on a darker base that it
// sinks onto while held; type is heavy, white and outlined in ink; panels are rounded, bordered
// and shaded; popups sit on a dimmed backdrop. Sizes are canvas units of the 1080x1920
// reference layout; every widget starts centred in its parent, to be placed by its RectTransform.

#include <string>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Palette.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine::kit {

// The kit draws in the game's one palette.
namespace palette = engine::palette;

enum class ButtonColour { Green, Blue, Orange, Red, Grey };

struct ButtonShades {
    Colour top;     // the face, at its top
    Colour bottom;  // the face, at its bottom
    Colour base;    // the darker base it sinks onto
};
const ButtonShades& shadesOf(ButtonColour colour);

// ---- sizes ----
constexpr Vec2 kButtonSize{440, 150};
constexpr Vec2 kCloseButtonSize{120, 120};
constexpr Vec2 kProgressBarSize{640, 64};
constexpr float kButtonSink = 14;  // how far a held face sinks, and how much base shows below it
constexpr float kButtonRadius = 40;
constexpr float kPanelRadius = 56;
constexpr float kBorderWidth = 6;
constexpr float kPanelBorderWidth = 8;

// ---- type ----
constexpr float kTitleFontSize = 88;
constexpr float kButtonFontSize = 60;
constexpr float kBodyFontSize = 48;
constexpr float kSmallFontSize = 36;
// Outlines grow with the type; best fit may shrink a text down to this share of its size.
constexpr float kOutlineShare = 0.09f;
constexpr float kMinFitShare = 0.5f;

// ---- builders ----
RectTransform& rectOf(Component& component);

// A screen canvas at this sort order, scaled so that the whole reference layout stays visible
// on any screen shape; a root of the active scene unless a parent is given.
GameObject& canvas(std::string name, int sortingOrder, GameObject* parent = nullptr);
// Dims the whole of its parent and takes every tap that reaches it.
Image& backdrop(GameObject& parent, std::string name = "Backdrop");
// A rounded, bordered, shaded panel.
Image& panel(GameObject& parent, std::string name, Vec2 size);
// Heavy outlined type, shrunk to fit its box when needed.
Text& label(GameObject& parent, std::string name, std::string text, float fontSize, Vec2 size);
Text& title(GameObject& parent, std::string name, std::string text, Vec2 size);
// A chunky button named `name` with an outlined label; its tree is
// the Button (a clear hit area) > Base, Face > Label.
Button& button(GameObject& parent, std::string name, std::string label, ButtonColour colour,
               Vec2 size = kButtonSize);
// A round red button with an X; the back key presses it (a `BackControl`).
Button& closeButton(GameObject& parent, std::string name = "Close");
// The label of a kit button (the first text inside it), or null.
Text* labelOf(Button& button);
// A picture from the asset folder, drawn in a box of this size.
Image& icon(GameObject& parent, std::string name, std::string sprite, Vec2 size);

// A rounded track with a fill and a percentage label; kit::progressBar builds one.
class ProgressBar : public Component {
  public:
    Handle<Image> fill;
    Handle<Text> label;
    bool showPercent = true;

    float value() const { return value_; }
    // 0..1; moves the fill and rewrites the label.
    void setValue(float value);

  private:
    float value_ = 0;
};
ProgressBar& progressBar(GameObject& parent, std::string name, Vec2 size = kProgressBarSize);

}  // namespace engine::kit
