#pragma once
// Immediate-mode drawing over every canvas: painters registered here run each time the UI's
// draw list is built and add what they want to show for that picture alone (a frame-time
// readout, say), with no objects behind it. One lives in each engine, as a service. Rectangles
// are screen pixels, y down.

#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/DrawList.h"

namespace engine {

class Engine;

struct ImmediateTextStyle {
    float pixelSize = 24;
    Colour colour{1, 1, 1, 1};
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    float outlineWidth = 0;  // pixels
    Colour outlineColour{0, 0, 0, 1};
    FontId font = 0;
    bool wrap = false;  // breaks lines at the rectangle's width
};

class ImmediateGui {
  public:
    using Painter = std::function<void(ImmediateGui&)>;

    // The engine's painters, made on first use; the running engine's, or null when it has none.
    static ImmediateGui& of(Engine& engine);
    static ImmediateGui* currentOrNull();

    int addPainter(Painter painter);
    void removePainter(int id);
    int painterCount() const { return int(painters_.size()); }

    // Runs every painter into `out`; called while the UI's draw list is built.
    void paint(UiDrawList& out);

    // ---- for painters ----
    void label(const UiRect& rect, const std::string& text, const ImmediateTextStyle& style);
    // A filled rectangle with rounded corners (radius in pixels).
    void panel(const UiRect& rect, Colour colour, float cornerRadius);
    // The screen's size in pixels while painting.
    Vec2 screenSize() const { return screen_; }

  private:
    std::vector<std::pair<int, Painter>> painters_;
    int nextId_ = 1;
    UiDrawList* out_ = nullptr;
    Vec2 screen_{0};
};

}  // namespace engine
