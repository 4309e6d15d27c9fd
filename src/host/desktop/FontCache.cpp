#include "host/desktop/FontCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <malloc.h>

#include "platform/core/Log.h"

namespace host::gl {

using namespace engine;

const char* const FontCache::kDefaultFontFiles[] = {
    "/usr/share/fonts/opentype/mplus/Mplus1-Black.otf",
    "/usr/share/fonts/truetype/mplus/mplus-1p-black.ttf",
    nullptr,
};
const char* const FontCache::kWideFontFiles[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    nullptr,
};

namespace {
constexpr long kKeepFrames = 120;  // a text unused this long loses its texture
constexpr long kSweepEvery = 60;
// A whole 540x960 screen of text is half a million texels, so 1024 squared holds a frame's texts
// with room to spare, for a quarter of the memory of 2048.
constexpr int kAtlasSize = 1024;
constexpr int kWhiteBlock = 4;       // the white texels at the atlas's corner
constexpr int kPadding = 1;          // clear pixels around each text, against filtering bleed
constexpr float kShelfSlack = 1.3f;  // a text may use a shelf up to this much taller

std::string firstExisting(const char* const* files) {
    for (; *files; ++files)
        if (SDL_RWops* file = SDL_RWFromFile(*files, "rb")) {
            SDL_RWclose(file);
            return *files;
        }
    return {};
}

// Decodes UTF-8 leniently: a broken sequence reads as U+FFFD and decoding goes on.
std::vector<uint32_t> codepoints(const std::string& text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xE  ? 2
                    : (byte >> 3) == 0x1E ? 3
                                          : -1;
        if (extra < 0 || i + size_t(extra) >= text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        uint32_t cp = extra == 0 ? byte : byte & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + size_t(k)]) & 0x3F);
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

int wrappedAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_CENTER;
    }
}

SurfacePtr render(TTF_Font* font, const std::string& text, bool wrapped, int wrapLength) {
    const SDL_Color white{255, 255, 255, 255};
    SurfacePtr surface(wrapped ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, Uint32(wrapLength))
                               : TTF_RenderUTF8_Blended(font, text.c_str(), white));
    if (!surface) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

uint32_t packColour(const Colour& c) {
    auto channel = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return channel(c.r) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | channel(c.a);
}

uint8_t alphaAt(const SDL_Surface* surface, int x, int y) {
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    return uint8_t(row[x] >> 24);
}
}  // namespace

FontCache::FontCache() {
    if (TTF_Init() != 0) {
        Log::error(std::string("text engine start failed: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    defaultFile_ = firstExisting(kDefaultFontFiles);
    wideFile_ = firstExisting(kWideFontFiles);
    if (defaultFile_.empty()) defaultFile_ = wideFile_;
    if (defaultFile_.empty()) Log::error("no UI font found; texts stay blank");
}

FontCache::~FontCache() {
    texts_.clear();
    faces_.clear();  // before the text engine stops
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontCache::face(const std::string& file, int pixelSize, int outline) {
    auto found = faces_.find(file);
    if (found == faces_.end()) {
        FontPtr font(TTF_OpenFont(file.c_str(), pixelSize));
        if (!font) {
            Log::error("font not opened: " + file + ": " + TTF_GetError());
            return nullptr;
        }
        ++faceOpens_;
        // The wide face has only a regular weight: emboldened, its Cyrillic, Hangul and Chinese
        // names stand among the heavy Latin ones without looking thin.
        if (file == wideFile_ && file != defaultFile_) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
        found = faces_.emplace(file, OpenFace{std::move(font), pixelSize, 0, frame_}).first;
    }
    OpenFace& open = found->second;
    open.lastUsedFrame = frame_;
    // Each change drops the face's own glyph cache, so only a real change is made.
    if (open.pixelSize != pixelSize) {
        if (TTF_SetFontSize(open.font.get(), pixelSize) != 0) {
            Log::error("font size not set: " + file + ": " + TTF_GetError());
            return nullptr;
        }
        open.pixelSize = pixelSize;
    }
    if (open.outline != outline) {
        TTF_SetFontOutline(open.font.get(), outline);
        open.outline = outline;
    }
    return open.font.get();
}

const std::string& FontCache::fileFor(const std::string& text, int pixelSize) {
    if (wideFile_.empty() || wideFile_ == defaultFile_) return defaultFile_;
    TTF_Font* primary = face(defaultFile_, pixelSize, 0);
    if (!primary) return wideFile_;
    for (uint32_t cp : codepoints(text)) {
        if (cp < 0x80 || cp == '\n') continue;
        if (!TTF_GlyphIsProvided32(primary, cp)) return wideFile_;
    }
    return defaultFile_;
}

Vec2 FontCache::measure(const std::string& text, float size, FontId /*font*/) {
    if (!available() || text.empty()) return {0, 0};
    int pixelSize = std::max(1, int(std::lround(size)));
    float scale = size / float(pixelSize);
    TTF_Font* font = face(fileFor(text, pixelSize), pixelSize, 0);
    if (!font) return {0, 0};
    int widest = 0, lines = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        int w = 0, h = 0;
        if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
        widest = std::max(widest, w);
        ++lines;
        start = end + 1;
    }
    float height = float(TTF_FontHeight(font) + (lines - 1) * TTF_FontLineSkip(font));
    return {float(widest) * scale, height * scale};
}

const TextTexture* FontCache::text(const std::string& text, float size, FontId font, float outline,
                                   Colour colour, Colour outlineColour, int wrapWidth, TextAlign align) {
    if (!available() || text.empty() || size <= 0) return nullptr;
    int pixelSize = std::max(1, int(std::lround(size)));
    int outlinePixels = std::max(0, int(std::lround(outline)));
    float scale = size / float(pixelSize);
    int alignKey = wrapWidth > 0 || text.find('\n') != std::string::npos ? int(align) : -1;
    TextKey key{text,     pixelSize, outlinePixels,      wrapWidth,
                alignKey, font,      packColour(colour), outlinePixels > 0 ? packColour(outlineColour) : 0};
    if (auto found = texts_.find(key); found != texts_.end()) {
        found->second.lastUsedFrame = frame_;
        return &found->second.texture;
    }

    const std::string& file = fileFor(text, pixelSize);
    bool wrapped = alignKey >= 0;
    int wrapLength = wrapWidth > 0 ? std::max(1, int(float(wrapWidth) / scale)) : 0;
    // The fill, then the outline from the same face with its outline set.
    TTF_Font* fillFont = face(file, pixelSize, 0);
    if (!fillFont) return nullptr;
    TTF_SetFontWrappedAlign(fillFont, wrappedAlign(align));
    SurfacePtr fill = render(fillFont, text, wrapped, wrapLength);
    if (!fill) return nullptr;
    SurfacePtr rim;
    if (outlinePixels > 0)
        if (TTF_Font* outlineFont = face(file, pixelSize, outlinePixels)) {
            TTF_SetFontWrappedAlign(outlineFont, wrappedAlign(align));
            rim = render(outlineFont, text, wrapped, wrapLength > 0 ? wrapLength + 2 * outlinePixels : 0);
        }

    // The fill over its outline, premultiplied, inside a clear border.
    int width = std::max(fill->w + 2 * outlinePixels, rim ? rim->w : 0);
    int height = std::max(fill->h + 2 * outlinePixels, rim ? rim->h : 0);
    int paddedWidth = width + 2 * kPadding, paddedHeight = height + 2 * kPadding;
    std::vector<uint8_t> pixels(size_t(paddedWidth) * size_t(paddedHeight) * 4, 0);
    SDL_LockSurface(fill.get());
    if (rim) SDL_LockSurface(rim.get());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float fillAlpha =
                float(alphaAt(fill.get(), x - outlinePixels, y - outlinePixels)) / 255.0f * colour.a;
            float rimAlpha = float(alphaAt(rim.get(), x, y)) / 255.0f * outlineColour.a * (1 - fillAlpha);
            uint8_t* p = &pixels[(size_t(y + kPadding) * size_t(paddedWidth) + size_t(x + kPadding)) * 4];
            for (int c = 0; c < 3; ++c)
                p[c] = uint8_t(std::lround(
                    std::clamp(colour[c] * fillAlpha + outlineColour[c] * rimAlpha, 0.0f, 1.0f) * 255));
            p[3] = uint8_t(std::lround(std::clamp(fillAlpha + rimAlpha, 0.0f, 1.0f) * 255));
        }
    if (rim) SDL_UnlockSurface(rim.get());
    SDL_UnlockSurface(fill.get());

    CachedText cached;
    cached.texture.width = width;
    cached.texture.height = height;
    cached.texture.outline = outlinePixels;
    cached.texture.scale = scale;
    cached.lastUsedFrame = frame_;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    int x = 0, y = 0;
    if (place(paddedWidth, paddedHeight, x, y)) {
        glBindTexture(GL_TEXTURE_2D, atlas());
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, paddedWidth, paddedHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
        float size = float(kAtlasSize);
        cached.texture.texture = atlas();
        cached.texture.uv = Vec4{float(x + kPadding) / size, float(y + kPadding) / size,
                                 float(x + kPadding + width) / size, float(y + kPadding + height) / size};
    } else {
        // Too big, or the atlas is full until the frame ends: a texture of its own.
        cached.owner = makeTexture();
        glBindTexture(GL_TEXTURE_2D, cached.owner.get());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, paddedWidth, paddedHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        cached.texture.texture = cached.owner.get();
        cached.texture.uv = Vec4{float(kPadding) / float(paddedWidth), float(kPadding) / float(paddedHeight),
                                 float(kPadding + width) / float(paddedWidth),
                                 float(kPadding + height) / float(paddedHeight)};
    }
    auto inserted = texts_.emplace(std::move(key), std::move(cached));
    return &inserted.first->second.texture;
}

GLuint FontCache::atlas() {
    if (atlas_) return atlas_.get();
    atlas_ = makeTexture();
    glBindTexture(GL_TEXTURE_2D, atlas_.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kAtlasSize, kAtlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    std::vector<uint8_t> white(size_t(kWhiteBlock) * kWhiteBlock * 4, 255);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWhiteBlock, kWhiteBlock, GL_RGBA, GL_UNSIGNED_BYTE,
                    white.data());
    emptyAtlas();
    return atlas_.get();
}

Vec2 FontCache::whiteUv() const {
    float centre = float(kWhiteBlock) * 0.5f / float(kAtlasSize);
    return {centre, centre};
}

void FontCache::emptyAtlas() {
    shelves_.clear();
    // The white block takes the first shelf's start.
    shelves_.push_back(Shelf{0, kWhiteBlock, kWhiteBlock});
    atlasFull_ = false;
}

bool FontCache::place(int width, int height, int& x, int& y) {
    atlas();
    if (atlasFull_ || width > kAtlasSize || height > kAtlasSize) return false;
    for (Shelf& shelf : shelves_)
        if (height <= shelf.height && float(height) * kShelfSlack >= float(shelf.height) &&
            shelf.usedWidth + width <= kAtlasSize) {
            x = shelf.usedWidth;
            y = shelf.y;
            shelf.usedWidth += width;
            return true;
        }
    int top = shelves_.back().y + shelves_.back().height;
    if (top + height > kAtlasSize) {
        atlasFull_ = true;
        return false;
    }
    shelves_.push_back({top, height, width});
    x = 0;
    y = top;
    return true;
}

void FontCache::endFrame() {
    ++frame_;
    if (atlasFull_) {
        // Start the atlas afresh; the texts still in use come back as they are drawn.
        for (auto it = texts_.begin(); it != texts_.end();)
            it = it->second.owner ? std::next(it) : texts_.erase(it);
        emptyAtlas();
    }
    if (frame_ % kSweepEvery != 0) return;
    for (auto it = texts_.begin(); it != texts_.end();)
        it = it->second.lastUsedFrame < frame_ - kKeepFrames ? texts_.erase(it) : std::next(it);
    // The default face stays open: nearly every new text needs it. Another closes when idle.
    bool closed = false;
    for (auto it = faces_.begin(); it != faces_.end();) {
        if (it->first == defaultFile_ || it->second.lastUsedFrame >= frame_ - kKeepFrames) {
            ++it;
            continue;
        }
        it = faces_.erase(it);
        closed = true;
    }
    // A face's tables are large and scattered through the heap; hand the freed pages back.
    if (closed) malloc_trim(0);
}

int FontCache::releaseUnused() {
    // A text or face used in the frame just drawn carries the frame number before endFrame moved it on.
    const long lastDrawn = frame_ - 1;
    for (auto it = texts_.begin(); it != texts_.end();)
        it = it->second.lastUsedFrame < lastDrawn ? texts_.erase(it) : std::next(it);
    int closed = 0;
    for (auto it = faces_.begin(); it != faces_.end();) {
        if (it->second.lastUsedFrame >= lastDrawn) {
            ++it;
            continue;
        }
        it = faces_.erase(it);
        ++closed;
    }
    if (closed > 0) malloc_trim(0);
    return closed;
}

}  // namespace host::gl
