#pragma once
// Text for the UI, drawn with SDL2_ttf in the heavy rounded face of the project and cached as
// textures by (text, size, outline, wrap width, alignment). A text texture holds the fill
// coverage in red and the outline coverage in green, so one texture serves every colour.
// Texts not drawn for a while are dropped. Sizes in pixels.

#include <map>
#include <string>
#include <tuple>

#include "host/desktop/GlHandles.h"
#include "platform/graphics/DrawList.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::gl {

struct TextTexture {
    GLuint texture = 0;
    int width = 0, height = 0;  // texture pixels, outline included
    int outline = 0;            // pixels of outline on each side
    float scale = 1;            // screen pixels per texture pixel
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
    Vec2 measure(const std::string& text, float size, FontId font);
    // Null for empty text or when no font can be opened. wrapWidth 0: one line.
    const TextTexture* text(const std::string& text, float size, FontId font, float outline, int wrapWidth,
                            TextAlign align);
    // Called once a frame: drops the texts unused for a while.
    void endFrame();

  private:
    using FontKey = std::tuple<std::string, int, int>;  // file, pixel size, outline
    using TextKey = std::tuple<std::string, int, int, int, int, FontId>;
    struct CachedText {
        TextTexture texture;
        Texture owner;
        long lastUsedFrame = 0;
    };

    TTF_Font* open(const std::string& file, int pixelSize, int outline);
    // The file that covers every character of the text, the default one first.
    const std::string& fileFor(const std::string& text, int pixelSize);

    std::string defaultFile_;
    std::string wideFile_;
    std::map<FontKey, TTF_Font*> fonts_;
    std::map<TextKey, CachedText> texts_;
    long frame_ = 0;
    bool ttfStarted_ = false;
};

}  // namespace engine::gl
