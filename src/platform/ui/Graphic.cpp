/*
 * Wraps a renderer's calls as the functions that UI drawing uses, and works out a graphic's final
 * colour from a base colour, its control's tint and the groups' alpha.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Selectable.h"

namespace engine {

UiResources UiResources::from(Renderer& renderer) {
    // The functions capture this bare pointer, so they must not be called once the renderer has
    // gone; releaseTexture alone checks its lifetime first.
    Renderer* r = &renderer;
    return {.measureText = [r](const std::string& text, float size,
                               FontId font) { return r->measureText(text, size, font); },
            .loadTexture = [r](const std::string& path) { return r->loadTexture(path); },
            .loadSizedTexture = [r](const std::string& path, int width,
                                    int height) { return r->loadTexture(path, width, height); },
            .createTexture =
                [r](int width, int height, const std::vector<uint8_t>& rgba, TextureSampling sampling) {
                    TextureId texture = r->createTexture(width, height, rgba);
                    if (texture) r->setSampling(texture, sampling);
                    return texture;
                },
            .releaseTexture =
                [alive = renderer.lifetime()](TextureId texture) {
                    if (auto live = alive.lock()) (*live)->releaseTexture(texture);
                }};
}

void Graphic::setTintSource(Selectable* source) {
    tintSource_ = Handle<Selectable>(source);
}

Colour Graphic::finalColour(Colour base, float alpha) const {
    Colour c = base;
    // A missing or destroyed control leaves the colour untinted.
    if (auto* source = tintSource_.get()) c *= source->currentTint();
    c.a *= alpha;
    return c;
}

}  // namespace engine
