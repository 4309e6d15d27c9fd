#pragma once
// The renderer's pictures: SVG and PNG files read through SDL2_image (an SVG drawn to fit the
// size asked for, keeping its proportions), and textures made from RGBA pixels in code. Files
// are cached by path and size; ids stay valid for the cache's life. Pixels are kept with
// premultiplied alpha. Sizes in pixels.

#include <string>
#include <unordered_map>
#include <vector>

#include "host/desktop/GlHandles.h"
#include "platform/graphics/DrawList.h"

namespace host::gl {

class TextureCache {
  public:
    explicit TextureCache(std::string assetDir);
    // 0 when the file cannot be read. A relative path is taken under the asset folder.
    engine::TextureId load(const std::string& assetPath, int width = 0, int height = 0);
    // Straight-alpha RGBA rows, top row first. 0 for a size that does not match the pixels.
    engine::TextureId create(int width, int height, const std::vector<uint8_t>& rgba);
    // Frees a texture made by `create`; its id then draws as nothing. Picture files stay.
    void release(engine::TextureId texture);
    // Textures made by `create` and not released.
    int createdCount() const { return created_; }
    engine::Vec2 size(engine::TextureId texture) const;
    // The GL texture of an id; a plain white one for 0 or an unknown id.
    GLuint name(engine::TextureId texture) const;

  private:
    struct Entry {
        Texture texture;
        int width = 0, height = 0;
    };
    engine::TextureId upload(int width, int height, std::vector<uint8_t> rgba);

    std::string assetDir_;
    std::vector<Entry> entries_;  // TextureId n is entries_[n - 1]
    std::unordered_map<std::string, engine::TextureId> byFile_;
    Texture white_;
    int created_ = 0;
};

}  // namespace host::gl
