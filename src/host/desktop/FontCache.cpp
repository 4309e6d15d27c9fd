#include "host/desktop/FontCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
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
constexpr long kKeepFrames = 120;  // a text or glyph unused this long is dropped
constexpr long kSweepEvery = 60;
// A face other than the default closes when unused this long: the wide face holds 5 MB of file
// and its tables, while a screen of wide text that comes back within seconds (the languages
// list opened again) should not read the file again.
constexpr long kFaceKeepFrames = 600;
constexpr int kWhiteBlock = 4;       // the white texels at the first page's corner
constexpr int kPadding = 1;          // clear pixels around each glyph, against filtering bleed
constexpr float kShelfSlack = 1.3f;  // a glyph may use a shelf up to this much taller
// Pages a frame may open when its glyphs outgrow the first; each is 4 MB of texture.
constexpr size_t kMaxPages = 4;

std::string firstExisting(const char* const* files) {
    for (; *files; ++files)
        if (SDL_RWops* file = SDL_RWFromFile(*files, "rb")) {
            SDL_RWclose(file);
            return *files;
        }
    return {};
}

// The length of the UTF-8 sequence that starts with this byte; 1 for a broken one.
size_t sequenceLength(unsigned char byte) {
    return byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 1;
}

// Decodes UTF-8 leniently: a broken sequence reads as U+FFFD and decoding goes on.
std::vector<uint32_t> codepoints(std::string_view text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        size_t length = sequenceLength(byte);
        if ((length == 1 && byte >= 0x80) || i + length > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        uint32_t cp = length == 1 ? byte : byte & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += length;
    }
    return out;
}

// The byte offset just past the first `count` characters.
size_t bytesOfCharacters(std::string_view text, int count) {
    size_t i = 0;
    for (int n = 0; n < count && i < text.size(); ++n)
        i += std::min(sequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    return i;
}

bool isBreak(char c) {
    return c == ' ' || c == '\t';
}

int ttfLineWidth(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
    return w;
}

bool isAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The text's lines as the line rendering wraps them: at each '\n', and where a line would pass
// `wrapLength` (when positive) after the last space that fits, or inside a word that fits alone
// on no line. A line broken at a space keeps it, which counts in its alignment.
std::vector<std::string> wrapLines(TTF_Font* font, const std::string& text, int wrapLength) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string rest = text.substr(start, end - start);
        while (wrapLength > 0 && ttfLineWidth(font, rest) > wrapLength) {
            int extent = 0, count = 0;
            TTF_MeasureUTF8(font, rest.c_str(), wrapLength, &extent, &count);
            size_t fits = bytesOfCharacters(rest, std::max(1, count));
            size_t cut = std::string::npos;
            for (size_t i = std::min(fits, rest.size() - 1) + 1; i-- > 0;)
                if (isBreak(rest[i])) {
                    cut = i;
                    break;
                }
            size_t next = cut == std::string::npos || cut == 0 ? fits : cut + 1;
            if (next >= rest.size()) break;
            lines.push_back(rest.substr(0, next));
            rest.erase(0, next);
        }
        lines.push_back(std::move(rest));
        start = end + 1;
    }
    return lines;
}

int wrappedOffset(TextAlign align, int boxWidth, int width) {
    switch (align) {
        case TextAlign::Left:
            return 0;
        case TextAlign::Right:
            return boxWidth - width;
        default:
            return (boxWidth - width + 1) / 2;  // an odd pixel to the right, as the line rendering has it
    }
}

uint8_t alphaAt(const SDL_Surface* surface, int x, int y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    return uint8_t(row[x] >> 24);
}
}  // namespace

FontCache::FontCache() : FontCache(firstExisting(kDefaultFontFiles), firstExisting(kWideFontFiles)) {}

FontCache::FontCache(std::string defaultFile, std::string wideFile)
    : defaultFile_(std::move(defaultFile)), wideFile_(std::move(wideFile)) {
    if (TTF_Init() != 0) {
        Log::error(std::string("text engine start failed: ") + TTF_GetError());
        defaultFile_.clear();
        wideFile_.clear();
        return;
    }
    ttfStarted_ = true;
    if (defaultFile_.empty()) defaultFile_ = wideFile_;
    if (defaultFile_.empty()) Log::error("no UI font found; texts stay blank");
}

FontCache::~FontCache() {
    shaper_.closeAll();  // its faces read from the bytes the open faces hold
    layouts_.clear();
    glyphs_.clear();
    faces_.clear();  // before the text engine stops
    if (ttfStarted_) TTF_Quit();
}

void FontCache::FontBytes::operator()(void* bytes) const {
    SDL_free(bytes);
}

TTF_Font* FontCache::face(const std::string& file, int pixelSize, int outline) {
    auto found = faces_.find(file);
    if (found == faces_.end()) {
        if (std::find(failedFiles_.begin(), failedFiles_.end(), file) != failedFiles_.end()) return nullptr;
        size_t size = 0;
        std::unique_ptr<void, FontBytes> bytes(SDL_LoadFile(file.c_str(), &size));
        FontPtr font(bytes ? TTF_OpenFontRW(SDL_RWFromConstMem(bytes.get(), int(size)), 1, pixelSize)
                           : nullptr);
        if (!font) {
            // Once: a face that cannot be read leaves its texts blank, frame after frame.
            Log::error("font not opened: " + file + ": " + TTF_GetError());
            failedFiles_.push_back(file);
            return nullptr;
        }
        ++faceOpens_;
        // The wide face has only a regular weight: emboldened, its Cyrillic, Hangul and Chinese
        // names stand among the heavy Latin ones without looking thin.
        if (file == wideFile_ && file != defaultFile_) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
        found = faces_.emplace(file, OpenFace{std::move(bytes), size, std::move(font), pixelSize, 0, frame_})
                    .first;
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

int FontCache::lineWidth(const std::string& file, TTF_Font* font, int pixelSize, const std::string& line) {
    const int width = ttfLineWidth(font, line);
    // Only characters beyond ASCII are shaped differently from the face's own measure.
    if (isAscii(line)) return width;
    auto open = faces_.find(file);
    if (open == faces_.end()) return width;
    const void* bytes = open->second.bytes.get();
    const size_t size = open->second.byteCount;
    if (!shaper_.widens(file, bytes, size, pixelSize, line) ||
        !shaper_.shape(file, bytes, size, pixelSize, line, clusters_))
        return width;
    return width + shaper_.widened();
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
    // Fitting a text to its box measures it, and a line of its height, at size after size:
    // each change of the face's size drops the glyphs the face had loaded for measuring.
    auto known = measured_.find({text, pixelSize});
    if (known != measured_.end()) {
        known->second.lastUsedFrame = frame_;
        return known->second.pixels * scale;
    }
    const std::string& file = fileFor(text, pixelSize);
    TTF_Font* font = face(file, pixelSize, 0);
    if (!font) return {0, 0};
    int widest = 0, lines = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        widest = std::max(widest, lineWidth(file, font, pixelSize, text.substr(start, end - start)));
        ++lines;
        start = end + 1;
    }
    float height = float(TTF_FontHeight(font) + (lines - 1) * TTF_FontLineSkip(font));
    const Vec2 pixels{float(widest), height};
    measured_.emplace(std::pair{text, pixelSize}, Measured{pixels, frame_});
    return pixels * scale;
}

FontCache::Glyph* FontCache::glyph(const std::string& file, int pixelSize, int outline,
                                   const std::string& cluster) {
    GlyphKey key{file, pixelSize, outline, cluster};
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return &found->second;
    TTF_Font* font = face(file, pixelSize, outline);
    if (!font) return nullptr;
    Glyph made;
    made.lastUsedFrame = frame_;
    ++glyphsRasterised_;
    // The cluster rendered as a line of its own starts at its pen position, or left of it by
    // the first glyph's overhang.
    const SDL_Color white{255, 255, 255, 255};
    // A lone character needs no shaping: its glyph is rendered directly.
    const std::vector<uint32_t> cps = codepoints(cluster);
    SurfacePtr surface(cps.size() == 1 ? TTF_RenderGlyph32_Blended(font, cps.front(), white)
                                       : TTF_RenderUTF8_Blended(font, cluster.c_str(), white));
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (surface) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (!cps.empty() && TTF_GlyphMetrics32(font, cps.front(), &minX, &maxX, &minY, &maxY, &advance) == 0)
            minX = std::min(minX, 0);
        else
            minX = 0;
        // Only the covered pixels are kept.
        SDL_LockSurface(surface.get());
        int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x)
                if (alphaAt(surface.get(), x, y) > 0) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        if (x1 >= x0) {
            made.left = minX + x0;
            made.top = y0;
            made.width = x1 - x0 + 1;
            made.height = y1 - y0 + 1;
            made.coverage.resize(size_t(made.width) * size_t(made.height));
            for (int y = 0; y < made.height; ++y)
                for (int x = 0; x < made.width; ++x)
                    made.coverage[size_t(y) * size_t(made.width) + size_t(x)] =
                        alphaAt(surface.get(), x0 + x, y0 + y);
        }
        SDL_UnlockSurface(surface.get());
    }
    Glyph& stored = glyphs_.emplace(std::move(key), std::move(made)).first->second;
    if (stored.width > 0) placeInAtlas(stored);
    return &stored;
}

void FontCache::addPage() {
    Page page;
    page.texture = makeTexture();
    ++texturesMade_;
    glBindTexture(GL_TEXTURE_2D, page.texture.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kAtlasSize, kAtlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Only the white block is set: every glyph brings its clear border, and no quad samples
    // beyond one.
    if (pages_.empty()) {
        std::vector<uint8_t> white(size_t(kWhiteBlock) * kWhiteBlock * 4, 255);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWhiteBlock, kWhiteBlock, GL_RGBA, GL_UNSIGNED_BYTE,
                        white.data());
    }
    // The first page's white block takes its first shelf's start.
    if (pages_.empty()) page.shelves.push_back(Shelf{0, kWhiteBlock, kWhiteBlock});
    pages_.push_back(std::move(page));
}

GLuint FontCache::atlas() {
    if (pages_.empty()) addPage();
    return pages_.front().texture.get();
}

Vec2 FontCache::whiteUv() const {
    float centre = float(kWhiteBlock) * 0.5f / float(kAtlasSize);
    return {centre, centre};
}

bool FontCache::placeOnPage(Page& page, int width, int height, int& x, int& y) {
    for (Shelf& shelf : page.shelves)
        if (height <= shelf.height && float(height) * kShelfSlack >= float(shelf.height) &&
            shelf.usedWidth + width <= kAtlasSize) {
            x = shelf.usedWidth;
            y = shelf.y;
            shelf.usedWidth += width;
            return true;
        }
    int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
    if (top + height > kAtlasSize) return false;
    page.shelves.push_back({top, height, width});
    x = 0;
    y = top;
    return true;
}

void FontCache::placeInAtlas(Glyph& g) {
    atlas();
    const int width = g.width + 2 * kPadding, height = g.height + 2 * kPadding;
    g.atlasX = g.atlasY = -1;
    if (width <= kAtlasSize && height <= kAtlasSize) {
        for (size_t page = 0; page < pages_.size() + 1 && g.atlasX < 0; ++page) {
            if (page == pages_.size()) {
                if (pages_.size() >= kMaxPages) break;
                addPage();
                overflowed_ = true;
            }
            if (placeOnPage(pages_[page], width, height, g.atlasX, g.atlasY)) g.page = page;
        }
    }
    if (g.atlasX < 0) {
        if (!loggedFull_) Log::warning("text atlas full: a glyph is left out until the next frame");
        loggedFull_ = true;
        return;
    }
    // White coverage, premultiplied, in a clear border.
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4, 0);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            std::fill_n(&pixels[(size_t(y + kPadding) * size_t(width) + size_t(x + kPadding)) * 4], 4,
                        g.coverage[size_t(y) * size_t(g.width) + size_t(x)]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, pages_[g.page].texture.get());
    glTexSubImage2D(GL_TEXTURE_2D, 0, g.atlasX, g.atlasY, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
}

const TextLayout* FontCache::layout(const std::string& text, float size, FontId font, float outline,
                                    int wrapWidth, TextAlign align) {
    if (!available() || text.empty() || size <= 0) return nullptr;
    const int pixelSize = std::max(1, int(std::lround(size)));
    const int outlinePixels = std::max(0, int(std::lround(outline)));
    const float scale = size / float(pixelSize);
    const bool wrapped = wrapWidth > 0 || text.find('\n') != std::string::npos;
    LayoutKey key{text, pixelSize, outlinePixels, wrapWidth, wrapped ? int(align) : -1, font};
    if (auto found = layouts_.find(key); found != layouts_.end()) {
        found->second.lastUsedFrame = frame_;
        for (Glyph* used : found->second.uses) used->lastUsedFrame = frame_;
        return &found->second.layout;
    }

    const std::string& file = fileFor(text, pixelSize);
    TTF_Font* fillFont = face(file, pixelSize, 0);
    if (!fillFont) return nullptr;
    const int wrapLength = wrapWidth > 0 ? std::max(1, int(float(wrapWidth) / scale)) : 0;
    const std::vector<std::string> lines =
        wrapped ? wrapLines(fillFont, text, wrapLength) : std::vector<std::string>{text};
    std::vector<int> widths;
    int boxWidth = 0;
    for (const std::string& line : lines) {
        widths.push_back(lineWidth(file, fillFont, pixelSize, line));
        boxWidth = std::max(boxWidth, widths.back());
    }
    // A wrapped picture is as wide as the wrap; its lines align within it.
    if (wrapLength > 0) boxWidth = wrapLength;
    const int lineSkip = TTF_FontLineSkip(fillFont), fontHeight = TTF_FontHeight(fillFont);

    CachedLayout made;
    made.lastUsedFrame = frame_;
    TextLayout& out = made.layout;
    out.outline = outlinePixels;
    out.scale = scale;
    out.width = boxWidth + 2 * outlinePixels;
    out.height = fontHeight + int(lines.size() - 1) * lineSkip + 2 * outlinePixels;
    // Every rim first, then every fill, so that no rim covers a neighbouring glyph's fill; the
    // fills of one pass share the face's size and outline, which the text engine caches by.
    std::vector<GlyphQuad> fills;
    for (int pass = 0; pass < (outlinePixels > 0 ? 2 : 1); ++pass) {
        const bool rim = outlinePixels > 0 && pass == 0;
        const int passOutline = rim ? outlinePixels : 0;
        const int shift = rim ? 0 : outlinePixels;  // the fill sits inside the outline's box
        for (size_t l = 0; l < lines.size(); ++l) {
            const OpenFace& open = faces_.at(file);
            if (!shaper_.shape(file, open.bytes.get(), open.byteCount, pixelSize, lines[l], clusters_))
                return nullptr;
            const int lineX = shift + (wrapped ? wrappedOffset(align, boxWidth, widths[l]) : 0);
            const int lineY = shift + int(l) * lineSkip;
            for (const ShapedCluster& c : clusters_) {
                std::string cluster = lines[l].substr(c.byteStart, c.byteLength);
                if (cluster.empty() || isBreak(cluster[0])) continue;
                Glyph* g = glyph(file, pixelSize, passOutline, cluster);
                if (!g) return nullptr;
                g->lastUsedFrame = frame_;
                made.uses.push_back(g);
                if (g->width == 0 || g->atlasX < 0) continue;
                // The quad takes the glyph's clear border in, so that a text drawn scaled or
                // between pixels keeps the soft fringe that filtering gives its edges.
                GlyphQuad quad;
                quad.x0 = float(lineX + c.x + g->left - kPadding);
                quad.y0 = float(lineY + g->top - kPadding);
                quad.x1 = quad.x0 + float(g->width + 2 * kPadding);
                quad.y1 = quad.y0 + float(g->height + 2 * kPadding);
                const float page = float(kAtlasSize);
                quad.uv = Vec4{float(g->atlasX) / page, float(g->atlasY) / page,
                               float(g->atlasX + g->width + 2 * kPadding) / page,
                               float(g->atlasY + g->height + 2 * kPadding) / page};
                quad.texture = pages_[g->page].texture.get();
                quad.rim = rim;
                out.glyphs.push_back(quad);
            }
        }
    }
    auto inserted = layouts_.emplace(std::move(key), std::move(made));
    return &inserted.first->second.layout;
}

std::vector<uint8_t> FontCache::fillCoverage(const TextLayout& layout) const {
    std::vector<uint8_t> out(size_t(std::max(0, layout.width)) * size_t(std::max(0, layout.height)), 0);
    const float page = float(kAtlasSize);
    for (const GlyphQuad& quad : layout.glyphs) {
        if (quad.rim) continue;
        // The glyph behind the quad, found by its place in the atlas.
        const Glyph* g = nullptr;
        for (const auto& [key, candidate] : glyphs_)
            if (candidate.atlasX >= 0 && pages_[candidate.page].texture.get() == quad.texture &&
                std::lround(quad.uv.x * page) == candidate.atlasX &&
                std::lround(quad.uv.y * page) == candidate.atlasY && std::get<2>(key) == 0)
                g = &candidate;
        if (!g) continue;
        for (int y = 0; y < g->height; ++y)
            for (int x = 0; x < g->width; ++x) {
                int px = int(quad.x0) + kPadding + x, py = int(quad.y0) + kPadding + y;
                if (px < 0 || py < 0 || px >= layout.width || py >= layout.height) continue;
                uint8_t& d = out[size_t(py) * size_t(layout.width) + size_t(px)];
                const int a = g->coverage[size_t(y) * size_t(g->width) + size_t(x)];
                d = uint8_t(d + a - d * a / 255);
            }
    }
    return out;
}

void FontCache::repack(long since) {
    // The layouts point into the atlas as it is now: they are made again as they are drawn.
    layouts_.clear();
    for (auto it = glyphs_.begin(); it != glyphs_.end();)
        it = it->second.lastUsedFrame < since ? glyphs_.erase(it) : std::next(it);
    pages_.resize(std::min<size_t>(pages_.size(), 1));
    if (pages_.empty()) return;
    pages_.front().shelves.assign(1, Shelf{0, kWhiteBlock, kWhiteBlock});
    // Tallest first packs the shelves tightest. The old texels under new glyphs are overwritten
    // with each glyph's padded picture; no layout points at the rest.
    std::vector<Glyph*> order;
    for (auto& [key, g] : glyphs_)
        if (g.width > 0) order.push_back(&g);
    std::stable_sort(order.begin(), order.end(),
                     [](const Glyph* a, const Glyph* b) { return a->height > b->height; });
    overflowed_ = false;
    for (Glyph* g : order) placeInAtlas(*g);
    overflowed_ = false;
}

void FontCache::dropUnusedSince(long since) {
    for (auto it = measured_.begin(); it != measured_.end();)
        it = it->second.lastUsedFrame < since ? measured_.erase(it) : std::next(it);
    for (auto it = layouts_.begin(); it != layouts_.end();)
        it = it->second.lastUsedFrame < since ? layouts_.erase(it) : std::next(it);
    // A glyph of a kept layout was marked when the layout was last used.
    for (auto it = glyphs_.begin(); it != glyphs_.end();)
        it = it->second.lastUsedFrame < since ? glyphs_.erase(it) : std::next(it);
}

void FontCache::endFrame() {
    ++frame_;
    if (overflowed_) {
        // The glyphs drawn lately fit one page far more often than a frame's worth overflows it.
        repack(frame_ - 1);
        loggedFull_ = false;
    }
    if (frame_ % kSweepEvery != 0) return;
    dropUnusedSince(frame_ - kKeepFrames);
    // The default face stays open: nearly every new text needs it. Another closes when idle.
    bool closed = false;
    for (auto it = faces_.begin(); it != faces_.end();) {
        if (it->first == defaultFile_ || it->second.lastUsedFrame >= frame_ - kFaceKeepFrames) {
            ++it;
            continue;
        }
        shaper_.close(it->first);
        it = faces_.erase(it);
        closed = true;
    }
    // A face's tables are large and scattered through the heap; hand the freed pages back.
    if (closed) malloc_trim(0);
}

int FontCache::releaseUnused() {
    // A text or face used in the frame just drawn carries the frame number before endFrame moved it on.
    const long lastDrawn = frame_ - 1;
    dropUnusedSince(lastDrawn);
    int closed = 0;
    for (auto it = faces_.begin(); it != faces_.end();) {
        if (it->second.lastUsedFrame >= lastDrawn) {
            ++it;
            continue;
        }
        shaper_.close(it->first);
        it = faces_.erase(it);
        ++closed;
    }
    if (closed > 0) malloc_trim(0);
    return closed;
}

}  // namespace host::gl
