#include "platform/ui/Image.h"

#include <algorithm>

namespace engine {

void Image::setSprite(std::string assetPath) {
    if (assetPath == sprite_ && !spriteObject_) return;
    spriteObject_.reset();
    sprite_ = std::move(assetPath);
    texture_ = 0;
    loadTried_ = false;
}

void Image::setSprite(std::shared_ptr<Sprite> sprite) {
    sprite_.clear();
    spriteObject_ = std::move(sprite);
    texture_ = 0;
    loadTried_ = true;
    if (spriteObject_) uv = spriteObject_->uv();
}

void Image::setTexture(TextureId texture) {
    sprite_.clear();
    spriteObject_.reset();
    texture_ = texture;
    loadTried_ = true;
}

void Image::emit(UiDrawList& out, const LayoutFrame& frame, float alpha, const UiResources& resources) {
    const float unit = std::min(frame.unitScale.x, frame.unitScale.y);
    UiCommand c;
    c.rect = frame.rect;
    c.rotationDegrees = frame.rotation;
    c.colour = finalColour(colour, alpha);
    // A radial fill needs the picture path of the renderer; a plain one draws as a blank texture.
    if (hasPicture() || fillMethod == FillMethod::Radial360) {
        if (spriteObject_ && spriteObject_->texture && resources.createTexture) {
            texture_ =
                spriteObject_->texture->rendererTexture(resources.createTexture, resources.releaseTexture);
            // A picture the renderer could not take (logged with its name) draws as nothing, not
            // as a blank box in its place.
            if (spriteObject_->texture->uploadFailed()) return;
        }
        if (!loadTried_ && !sprite_.empty()) {
            if (pictureSize.x > 0 && pictureSize.y > 0 && resources.loadSizedTexture) {
                loadTried_ = true;
                texture_ = resources.loadSizedTexture(sprite_, int(pictureSize.x), int(pictureSize.y));
            } else if (resources.loadTexture) {
                loadTried_ = true;
                texture_ = resources.loadTexture(sprite_);
            }
        }
        c.kind = UiCommand::Kind::Image;
        c.texture = texture_;
        c.uv = uv;
        c.fill = fillMethod;
        c.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
        c.preserveAspect = preserveAspect;
        out.commands.push_back(std::move(c));
        return;
    }
    // A panel: a linear fill shortens the shape itself, which keeps its rounded ends.
    c.kind = UiCommand::Kind::Panel;
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fillMethod == FillMethod::Horizontal) {
        c.rect.w *= amount;
    } else if (fillMethod == FillMethod::Vertical) {
        c.rect.y += c.rect.h * (1 - amount);
        c.rect.h *= amount;
    }
    if (frame.rotation != 0 && fillMethod != FillMethod::None) {
        // The renderer turns a command about its own centre: move the shortened shape's centre
        // to where it lies in the turned frame.
        const Vec2 shortCentre{c.rect.x + c.rect.w * 0.5f, c.rect.y + c.rect.h * 0.5f};
        const Vec2 moved = frame.turned(shortCentre);
        c.rect.x += moved.x - shortCentre.x;
        c.rect.y += moved.y - shortCentre.y;
    }
    if (c.rect.w <= 0 || c.rect.h <= 0) return;
    c.cornerRadius = std::min(cornerRadius * unit, std::min(c.rect.w, c.rect.h) / 2);
    c.borderWidth = borderWidth * unit;
    c.borderColour = finalColour(borderColour, alpha);
    const bool borderShows = c.borderWidth > 0 && c.borderColour.a > 0;
    if (c.colour.a <= 0 && !borderShows) return;
    if (gradientBottom.a > 0) c.gradientBottom = finalColour(gradientBottom, alpha);
    out.commands.push_back(std::move(c));
}

}  // namespace engine
