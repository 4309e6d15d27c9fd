#pragma once
// Text for the UI, drawn with SDL2_ttf in the heavy rounded face of the project, its outline
// under it, and cached by (text, size, outline, colours, wrap width, alignment) as premultiplied
// pictures packed into one atlas texture. The atlas also holds a white texel for plain shapes,
// so that panels and texts draw from one texture in one call. Texts not drawn for a while are
// dropped; a full atlas is emptied at a frame's end and refilled as texts are asked for again.
// Sizes in pixels.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "host/desktop/GlHandles.h"
#include "host/desktop/SdlHandles.h"
#include "platform/graphics/DrawList.h"

namespace host::gl {

struct TextTexture {
    GLuint texture = 0;
    engine::Vec4 uv{0, 0, 1, 1};  // u0, v0, u1, v1 of the text in the texture
    int width = 0, height = 0;    // pixels, outline included
    int outline = 0;              // pixels of outline on each side
    float scale = 1;              // screen pixels per text pixel
};

class FontCache {
  public:
    // The default face; the wide face covers Chinese, Hangul and Cyrillic that it lacks.
    static const char* const kDefaultFontFiles[];
    static const char* const kWideFontFiles[];

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    bool available() const { return !defaultFile_.empty(); }
    // The size of the text's body (no outline) on one line.
    engine::Vec2 measure(const std::string& text, float size, engine::FontId font);
    // Null for empty text or when no font can be opened. wrapWidth 0: one line.
    const TextTexture* text(const std::string& text, float size, engine::FontId font, float outline,
                            engine::Colour colour, engine::Colour outlineColour, int wrapWidth,
                            engine::TextAlign align);
    // Called once a frame: drops the texts, and closes the faces other than the default one,
    // unused for a while.
    void endFrame();
    // Low memory: drops every text and closes every face that the last frame did not draw with.
    // Returns how many faces were closed.
    int releaseUnused();
    size_t openFaces() const { return faces_.size(); }
    // Faces opened from their files so far, reopened ones included.
    long faceOpens() const { return faceOpens_; }
    // The atlas texture (made on first use) and the centre of its white texel.
    GLuint atlas();
    engine::Vec2 whiteUv() const;

  private:
    using TextKey = std::tuple<std::string, int, int, int, int, engine::FontId, uint32_t, uint32_t>;
    // One face a file serves every size and outline: opening one parses its tables (about a
    // millisecond), while a change of size or outline only drops its glyph cache.
    struct OpenFace {
        FontPtr font;
        int pixelSize = 0;
        int outline = 0;
        long lastUsedFrame = 0;
    };
    struct CachedText {
        TextTexture texture;
        Texture owner;  // set for a text that did not fit into the atlas
        long lastUsedFrame = 0;
    };
    // A row of the atlas filled from the left with texts of about its height.
    struct Shelf {
        int y = 0, height = 0, usedWidth = 0;
    };

    // The file's face, opened on first use, set to this size and outline.
    TTF_Font* face(const std::string& file, int pixelSize, int outline);
    // Where a picture of this size goes in the atlas; false when it is full.
    bool place(int width, int height, int& x, int& y);
    void emptyAtlas();
    // The file that covers every character of the text, the default one first.
    const std::string& fileFor(const std::string& text, int pixelSize);

    std::string defaultFile_;
    std::string wideFile_;
    std::map<std::string, OpenFace> faces_;  // by file
    long faceOpens_ = 0;
    std::map<TextKey, CachedText> texts_;
    long frame_ = 0;
    bool ttfStarted_ = false;
    Texture atlas_;
    std::vector<Shelf> shelves_;
    bool atlasFull_ = false;
};

}  // namespace host::gl
