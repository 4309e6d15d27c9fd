#pragma once
// A UI element that draws: an image or a text. It has a colour, says whether the pointer can
// hit it (`raycastTarget`), and fills draw commands for its laid-out frame. A control (a
// button, say) can tint one graphic with its state, which dims a control that is switched off.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Selectable;

// What drawing needs from the renderer; either part may be empty (tests, the driver), and then
// textures stay blank and texts keep their size.
struct UiResources {
    std::function<Vec2(const std::string& text, float pixelSize, FontId font)> measureText;
    std::function<TextureId(const std::string& assetPath)> loadTexture;
    // The same, drawn to fit this size in pixels (an SVG is rasterised at it).
    std::function<TextureId(const std::string& assetPath, int width, int height)> loadSizedTexture;
    // Uploads a picture made in code (straight-alpha RGBA rows, top row first).
    std::function<TextureId(int width, int height, const std::vector<uint8_t>& rgba,
                            TextureSampling sampling)>
        createTexture;
    // Frees what createTexture made, once its picture goes; safe after the renderer has gone.
    std::function<void(TextureId)> releaseTexture;
    // The renderer's id of a mesh, uploading it at first use (model views); without it models
    // draw nothing.
    std::function<MeshId(const std::shared_ptr<const MeshData>& mesh)> meshId;

    static UiResources from(Renderer& renderer);
};

class Graphic : public Component {
  public:
    Colour colour{1, 1, 1, 1};
    bool raycastTarget = true;

    // Adds this graphic's commands for its frame, with `alpha` from the groups above it.
    virtual void emit(UiDrawList& out, const LayoutFrame& frame, float alpha,
                      const UiResources& resources) = 0;

    // The control whose state tints this graphic (see Selectable), or none.
    void setTintSource(Selectable* source);

  protected:
    // The colour after the control's tint and the groups' alpha.
    Colour finalColour(Colour base, float alpha) const;

  private:
    Handle<Selectable> tintSource_;
};

}  // namespace engine
