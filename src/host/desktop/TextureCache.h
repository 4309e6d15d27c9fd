#pragma once
// The renderer's pictures: SVG and PNG files read through SDL2_image (an SVG drawn to fit the
// size asked for, keeping its proportions), and textures made from RGBA pixels in code. Files
// are cached by path and size; ids stay valid for the cache's life. Pixels are kept with
// premultiplied alpha. Sizes in pixels.
//
// An SVG file is drawn to its size on a thread of its own from the moment it is asked for (at its
// first layout), so that the pictures of a new screen are drawn side by side, and its mipmaps are
// made there too: a picture drawn small then only switches its sampling, where the GL driver's
// own mipmaps cost milliseconds each on the main thread. With pictures read in the background
// (the window), it is uploaded at a later frame, a few at a time, so that a popup's first show
// does not wait for its flags and badges: until then it draws as nothing. Otherwise (the driver,
// whose frames must show what they name) the first frame that draws it waits for it. A picture
// freed on low memory is read again at once when drawn, so that it shows in the frame that
// needs it.

#include <future>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/desktop/GlHandles.h"
#include "platform/graphics/DrawList.h"

namespace host::gl {

class TextureCache {
  public:
    explicit TextureCache(std::string assetDir, bool readInBackground = false);
    // 0 when the file cannot be read. A relative path is taken under the asset folder.
    engine::TextureId load(const std::string& assetPath, int width = 0, int height = 0);
    // Straight-alpha RGBA rows, top row first. 0 for a size that does not match the pixels.
    engine::TextureId create(int width, int height, const std::vector<uint8_t>& rgba);
    // Samples a texture made by `create` as asked, right after it is made: nearest texel (of the
    // full picture) or blended as uploaded, clamped or repeated.
    void setSampling(engine::TextureId texture, engine::TextureSampling sampling);
    // Frees a texture made by `create`; its id then draws as nothing. Picture files stay.
    void release(engine::TextureId texture);
    // Textures made by `create` and not released.
    int createdCount() const { return created_; }
    // 0 by 0 while a picture is read in the background or failed.
    engine::Vec2 size(engine::TextureId texture) const;
    // The GL texture of an id; a plain white one for 0 or an unknown id. A file picture freed on
    // low memory is read again here. A picture drawn at under half its size (`shrunk`) gets its
    // mipmaps then, once, so that it does not shimmer; one drawn at its size needs none.
    GLuint name(engine::TextureId texture, bool shrunk = false) const;
    bool mipmapped(engine::TextureId texture) const;
    // False while a picture is still being read in the background: it draws as nothing.
    bool ready(engine::TextureId texture) const;
    // Once a frame, after drawing.
    void endFrame() {
        ++frame_;
        uploadedThisFrame_ = 0;
    }
    // Frees the file pictures that no frame drew since the last one; their ids stay valid and read
    // the file again when next drawn. Pictures made in code have no file and stay. Returns how
    // many were freed.
    int releaseUnused();
    // File pictures whose pixels are in GL memory now.
    int residentFiles() const;
    // Pictures in GL memory now, files and pictures made in code.
    int liveTextures() const;

  private:
    // A file picture as read: premultiplied RGBA, with its mipmaps from half its size down to
    // one texel.
    struct Picture {
        bool read = false;
        int width = 0, height = 0;
        std::vector<std::vector<uint8_t>> levels;
        std::string error;
    };
    struct Entry {
        Texture texture;
        std::future<Picture> pending;  // a picture being read in the background
        int width = 0, height = 0;
        std::string file;  // the full path of a file picture; empty for one made in code
        int askedWidth = 0, askedHeight = 0;
        long lastUsedFrame = 0;
        bool mipmapped = false;
        bool point = false;      // sampled texel by texel (setSampling), never from mipmaps
        bool hasLevels = false;  // its mipmaps are uploaded (a file picture)
    };
    engine::TextureId upload(int width, int height, std::vector<uint8_t> rgba);
    engine::TextureId uploadWithLevels(const Picture& picture);
    // Reads a file picture into straight-alpha RGBA rows; false when it cannot be read.
    static bool readRgba(const std::string& path, int width, int height, int& outWidth, int& outHeight,
                         std::vector<uint8_t>& rgba);
    // Premultiplies straight-alpha pixels and makes their mipmaps.
    static Picture withLevels(int width, int height, std::vector<uint8_t> rgba);
    // Reads a file picture and makes its mipmaps.
    static Picture readPictureLevels(const std::string& path, int width, int height);
    static Texture uploadTexture(int width, int height, std::vector<uint8_t> rgba);
    // Uploads every level of a file picture; it samples its first until drawn shrunk.
    static Texture uploadLevels(const Picture& picture);
    // Uploads a picture read in the background once it has arrived and the frame can afford it.
    void receive(Entry& entry) const;

    std::string assetDir_;
    bool readInBackground_ = false;
    mutable long uploadedThisFrame_ = 0;  // texels of background pictures uploaded this frame
    // TextureId n is entries_[n - 1]; drawing marks use and may read a freed file back.
    mutable std::vector<Entry> entries_;
    long frame_ = 1;
    std::unordered_map<std::string, engine::TextureId> byFile_;
    Texture white_;
    int created_ = 0;
};

}  // namespace host::gl
