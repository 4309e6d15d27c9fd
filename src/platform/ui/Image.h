#pragma once
// A picture or a plain shape on the UI. Without a texture it draws a rounded panel (corner
// radius, border, vertical gradient from `colour` at the top to `gradientBottom`), which is most
// of this game's look; with a texture (an asset path or a renderer texture) it draws that,
// tinted by `colour`; a sprite made in code (a downloaded picture) is uploaded when first drawn. A fill crops
// it for bars and timers: horizontal fills grow from the left, vertical ones from the bottom; a radial fill
// (a timer) always draws as a picture, blank when none is set. Sizes are canvas units.

#include <memory>
#include <string>

#include "platform/graphics/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    // ---- panel style ----
    float cornerRadius = 0;
    float borderWidth = 0;
    Colour borderColour{0, 0, 0, 1};
    Colour gradientBottom{0, 0, 0, 0};  // alpha 0: a flat colour

    // ---- picture ----
    Vec4 uv{0, 0, 1, 1};
    bool preserveAspect = false;
    // The pixel size an asset picture is read at (an SVG is rasterised to fit it); 0: the file's
    // own size. A small icon drawn from a large SVG reads much faster at its drawn size.
    Vec2 pictureSize{0, 0};
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;

    const std::string& sprite() const { return sprite_; }
    // A picture under the asset folder (SVG or PNG), loaded when first drawn.
    void setSprite(std::string assetPath);
    TextureId texture() const { return texture_; }
    void setTexture(TextureId texture);
    // Shows the sprite's part of its texture; null shows none.
    void setSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& spriteObject() const { return spriteObject_; }
    bool hasPicture() const { return texture_ != 0 || !sprite_.empty() || spriteObject_; }

    void emit(UiDrawList& out, const LayoutFrame& frame, float alpha, const UiResources& resources) override;

  private:
    std::string sprite_;
    std::shared_ptr<Sprite> spriteObject_;
    TextureId texture_ = 0;
    bool loadTried_ = false;
};

}  // namespace engine
