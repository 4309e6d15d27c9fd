#pragma once
// Text for the UI and the world, drawn with SDL2_ttf in the heavy rounded face of the project, its
// outline under it. Texts are built from glyphs: each cluster of characters is rasterised once per
// face, size and outline into a shared atlas texture as white coverage, and a text is a list of
// quads over those glyphs, tinted by the vertex colour, outlines first, then fills. A new text of
// known glyphs rasterises nothing and makes no texture; a new size costs only the glyphs it uses.
// The atlas also holds a white texel for plain shapes, so that panels and texts draw from one
// texture in one call. Glyphs and layouts not drawn for a while are dropped. A frame whose glyphs
// outgrow the atlas opens further pages; at the frame's end the atlas is packed afresh with the
// glyphs still in use, from the coverage kept for each, so nothing is rasterised again. Sizes in
// pixels.

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/desktop/GlHandles.h"
#include "host/desktop/SdlHandles.h"
#include "host/desktop/TextShaper.h"
#include "platform/graphics/DrawList.h"

namespace host::gl {

// One glyph of a text: where it goes, its clear border included, in text pixels from the top left of the
// text's box (outline included), and where it is in the atlas.
struct GlyphQuad {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    engine::Vec4 uv{0, 0, 0, 0};
    GLuint texture = 0;
    bool rim = false;  // drawn in the outline colour, under every fill of its text
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;  // in drawing order: every rim, then every fill
    int width = 0, height = 0;      // pixels, outline included
    int outline = 0;                // pixels of outline on each side
    float scale = 1;                // screen pixels per text pixel
};

class FontCache {
  public:
    // The default face; the wide face covers Chinese, Hangul and Cyrillic that it lacks.
    static const char* const kDefaultFontFiles[];
    static const char* const kWideFontFiles[];
    // The atlas pages are this many pixels square.
    static constexpr int kAtlasSize = 1024;

    FontCache();
    // Reads the faces from these files instead (an empty default leaves texts blank).
    FontCache(std::string defaultFile, std::string wideFile);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    bool available() const { return !defaultFile_.empty(); }
    // The size of the text's body (no outline) on one line.
    engine::Vec2 measure(const std::string& text, float size, engine::FontId font);
    // Null for empty text or when no face can be opened. wrapWidth 0: one line a '\n'. The quads
    // stay valid until the next endFrame.
    const TextLayout* layout(const std::string& text, float size, engine::FontId font, float outline,
                             int wrapWidth, engine::TextAlign align);
    // Called once a frame: repacks an atlas that overflowed, drops the layouts and glyphs, and
    // closes the faces other than the default one, unused for a while.
    void endFrame();
    // Low memory: drops every layout and glyph, and closes every face, that the last frame did
    // not draw with. Returns how many faces were closed.
    int releaseUnused();
    size_t openFaces() const { return faces_.size(); }
    // Faces opened from their files so far, reopened ones included.
    long faceOpens() const { return faceOpens_; }
    // Clusters rasterised so far, and atlas textures made so far.
    long glyphsRasterised() const { return glyphsRasterised_; }
    long texturesMade() const { return texturesMade_; }
    size_t atlasPages() const { return pages_.size(); }
    size_t cachedGlyphs() const { return glyphs_.size(); }
    // The first atlas page (made on first use) and the centre of its white texel.
    GLuint atlas();
    engine::Vec2 whiteUv() const;
    // The text's fill coverage as its glyphs place it, one byte a pixel, `width` by `height` of
    // its layout: what the atlas quads draw, for comparing with a whole-line rendering.
    std::vector<uint8_t> fillCoverage(const TextLayout& layout) const;

  private:
    using LayoutKey = std::tuple<std::string, int, int, int, int, engine::FontId>;
    using GlyphKey = std::tuple<std::string, int, int, std::string>;  // file, size, outline, cluster
    // One face a file serves every size and outline: opening one parses its tables (about a
    // millisecond), while a change of size or outline only drops its glyph cache.
    // The file's bytes, read once: the face reads its glyphs from memory rather than seeking
    // and reading the file for each one. Declared first, so the face closes before they go.
    struct FontBytes {
        void operator()(void* bytes) const;
    };
    struct OpenFace {
        std::unique_ptr<void, FontBytes> bytes;  // also the shaper's face's
        size_t byteCount = 0;
        FontPtr font;
        int pixelSize = 0;
        int outline = 0;
        long lastUsedFrame = 0;
    };
    struct Glyph {
        int left = 0, top = 0;          // of its coverage from the cluster's pen position and line top
        int width = 0, height = 0;      // 0 for a blank cluster, such as a space
        std::vector<uint8_t> coverage;  // width by height, kept to repack the atlas
        size_t page = 0;
        int atlasX = -1, atlasY = -1;  // -1: not in the atlas (it did not fit anywhere)
        long lastUsedFrame = 0;
    };
    struct CachedLayout {
        TextLayout layout;
        std::vector<Glyph*> uses;  // marked as used whenever the layout is
        long lastUsedFrame = 0;
    };
    // A row of a page filled from the left with glyphs of about its height.
    struct Shelf {
        int y = 0, height = 0, usedWidth = 0;
    };
    struct Page {
        Texture texture;
        std::vector<Shelf> shelves;
    };

    // The file's face, opened on first use, set to this size and outline.
    TTF_Font* face(const std::string& file, int pixelSize, int outline);
    // The cluster's glyph, rasterised on first use; null when its face cannot be opened.
    Glyph* glyph(const std::string& file, int pixelSize, int outline, const std::string& cluster);
    // Puts the glyph into the atlas, opening a page when the open ones are full.
    void placeInAtlas(Glyph& glyph);
    bool placeOnPage(Page& page, int width, int height, int& x, int& y);
    void addPage();
    // Empties the atlas down to its first page and puts back the glyphs drawn since `since`.
    void repack(long since);
    // Forgets layouts and glyphs last used before this frame.
    void dropUnusedSince(long since);
    // The line's width in pixels as its glyphs are placed, on the file's face at this size.
    int lineWidth(const std::string& file, TTF_Font* font, int pixelSize, const std::string& line);
    // The file that covers every character of the text, the default one first.
    const std::string& fileFor(const std::string& text, int pixelSize);

    std::string defaultFile_;
    std::string wideFile_;
    std::map<std::string, OpenFace> faces_;  // by file
    TextShaper shaper_;
    long faceOpens_ = 0;
    long glyphsRasterised_ = 0;
    long texturesMade_ = 0;
    std::map<LayoutKey, CachedLayout> layouts_;
    struct Measured {
        engine::Vec2 pixels;  // at the whole pixel size
        long lastUsedFrame = 0;
    };
    std::map<std::pair<std::string, int>, Measured> measured_;  // by text and pixel size
    std::map<GlyphKey, Glyph> glyphs_;
    std::vector<Page> pages_;
    bool overflowed_ = false;  // a page was opened this frame
    bool loggedFull_ = false;
    std::vector<std::string> failedFiles_;  // logged once, not tried again
    long frame_ = 0;
    bool ttfStarted_ = false;
    std::vector<ShapedCluster> clusters_;
};

}  // namespace host::gl
