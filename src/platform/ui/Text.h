#pragma once
// A line or block of UI text: UTF-8, at a font size in canvas units, with an outline, aligned in
// its rectangle and optionally wrapped at its width. With best fit on and a text measurer at
// hand, the size shrinks (down to `minFontSize`) until the text fits its rectangle, so long
// translations stay inside their buttons. Texts do not take the pointer unless asked to.

#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 48;
    FontId font = 0;
    Colour outlineColour{0, 0, 0, 1};
    float outlineWidth = 0;
    TextAlign align = TextAlign::Centre;
    TextVAlign valign = TextVAlign::Middle;
    bool wrap = false;
    bool bestFit = false;
    float minFontSize = 16;

    // The size, in canvas units, that the text is drawn at in its rectangle (`fontSize` unless
    // best fit shrinks it); `pixelsPerUnit` is the frame's unit scale.
    float fittedFontSize(Vec2 rectPixels, float pixelsPerUnit, const UiResources& resources);

    void emit(UiDrawList& out, const LayoutFrame& frame, float alpha, const UiResources& resources) override;

  private:
    // The last fit, kept while nothing that affects it changes: measuring costs real time.
    struct FitCache {
        std::string text;
        Vec2 rect{-1};
        float fontSize = -1, pixelsPerUnit = -1, minFontSize = -1;
        bool wrap = false;
        FontId font = -1;
        float result = 0;
    };
    FitCache fit_;
};

// Whether `text` at `pixelSize` fits in `rectPixels`, greedily wrapping words at the width when
// `wrap` is set. Lines are split at '\n' either way.
bool textFits(const std::string& text, float pixelSize, Vec2 rectPixels, bool wrap, FontId font,
              const UiResources& resources);

}  // namespace engine
