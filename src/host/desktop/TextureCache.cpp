/*
 * Turns picture files and pixels made in code into GL textures, and answers for them by id. Pixels
 * pass through one path: read, convert to RGBA, premultiply, halve into mipmaps, upload. The steps
 * before the upload touch no members and no GL, so an SVG can take them on another thread and hand
 * its result back through a future. The drawing thread collects that result in receive, which
 * size, ready and name call first, and there the upload happens. An entry's file name decides its
 * fate: with one it may be freed and read back, without one it lives until release.
 */
#include "host/desktop/TextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>

#include "host/desktop/SdlHandles.h"
#include "platform/core/BackgroundTasks.h"
#include "platform/core/Log.h"

namespace host::gl {

using namespace engine;

namespace {
// What one frame may upload of pictures read in the background: a full-screen picture's worth.
// The first one of a frame always goes, however large.
constexpr long kUploadTexelsPerFrame = 540 * 960;
// A picture made in code gets its mipmaps with it up to this size (a third more to upload, well
// under a millisecond); a larger one, such as a poster, only if it is ever drawn small.
constexpr long kLevelsMadeUpTo = 512 * 512;

// Compares without regard to the case of the text, so "Flag.SVG" ends with ".svg". The suffix
// itself is not lowered and has to be passed in lower case.
bool endsWith(const std::string& text, const std::string& suffix) {
    if (text.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i) {
        char c = text[text.size() - suffix.size() + i];
        // tolower is undefined for negative values, which a plain char of a non-ASCII path can
        // hold, hence the cast.
        if (std::tolower(static_cast<unsigned char>(c)) != suffix[i]) return false;
    }
    return true;
}

// An SVG with a size asked for is rasterised to that size, so it is sharp there. Anything else, an
// SVG with both sides 0 included, comes at its own size. Null means the file could not be opened
// or decoded.
SurfacePtr readPicture(const std::string& path, int width, int height) {
    if (endsWith(path, ".svg") && (width > 0 || height > 0)) {
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        if (!file) return nullptr;
        SurfacePtr surface(IMG_LoadSizedSVG_RW(file, width, height));
        // The sized SVG loader leaves the stream open, so it is closed here whether or not a
        // surface came back.
        SDL_RWclose(file);
        return surface;
    }
    return SurfacePtr(IMG_Load(path.c_str()));
}

// Rounds to the nearest value: a channel of 255 at alpha 128 gives (32640 + 127) / 255 = 128. It
// must run once, before the mipmaps are made, or the hidden colour of clear texels would bleed
// into the means at a picture's edge.
void premultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i < rgba.size(); i += 4) {
        unsigned alpha = rgba[i + 3];
        for (size_t c = 0; c < 3; ++c) rgba[i + c] = uint8_t((rgba[i + c] * alpha + 127) / 255);
    }
}

// The next mipmap of a level: each texel the mean of the two by two below it (the last row or
// column taken twice where a side is odd), each side halved down to one.
std::vector<uint8_t> halved(const std::vector<uint8_t>& level, int width, int height) {
    // A side of 1 stays 1, and the clamps below then read its one row or column twice: a height of
    // 1 gives y0 = y1 = 0.
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    std::vector<uint8_t> out(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        const size_t y0 = size_t(std::min(2 * y, height - 1)), y1 = size_t(std::min(2 * y + 1, height - 1));
        for (int x = 0; x < w; ++x) {
            const size_t x0 = size_t(std::min(2 * x, width - 1)), x1 = size_t(std::min(2 * x + 1, width - 1));
            for (size_t c = 0; c < 4; ++c) {
                const unsigned sum =
                    level[(y0 * size_t(width) + x0) * 4 + c] + level[(y0 * size_t(width) + x1) * 4 + c] +
                    level[(y1 * size_t(width) + x0) * 4 + c] + level[(y1 * size_t(width) + x1) * 4 + c];
                // Adding 2 rounds to nearest: 255, 255, 0 and 0 sum to 510 and give 128.
                out[(size_t(y) * size_t(w) + size_t(x)) * 4 + c] = uint8_t((sum + 2) / 4);
            }
        }
    }
    return out;
}

// Gives the same side as halving step by step: 100 at level 3 is 12, as is 100, 50, 25, 12. The
// sizes told to GL have to match those halved produced, or the upload would read past a level's
// pixels.
int levelSide(int side, size_t level) {
    return std::max(1, side >> level);
}
}  // namespace

TextureCache::TextureCache(std::string assetDir, bool readInBackground)
    : assetDir_(std::move(assetDir)), readInBackground_(readInBackground), white_(makeTexture()) {
    // This single texel answers for id 0, for unknown ids and for pictures that are pending or
    // failed, so name has a real texture to return in those cases.
    const uint8_t pixel[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, white_.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The out values are written only on success. The converted surface has the bytes in R, G, B, A
// order on a little-endian machine, as the GL upload expects.
bool TextureCache::readRgba(const std::string& path, int width, int height, int& outWidth, int& outHeight,
                            std::vector<uint8_t>& rgba) {
    SurfacePtr picture = readPicture(path, width, height);
    if (!picture) return false;
    SurfacePtr converted(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    if (!converted) return false;
    // Rows are copied one by one because a surface's pitch can be wider than its pixels, while the
    // upload takes them packed.
    rgba.assign(size_t(converted->w) * size_t(converted->h) * 4, 0);
    for (int y = 0; y < converted->h; ++y)
        SDL_memcpy(&rgba[size_t(y) * size_t(converted->w) * 4],
                   static_cast<uint8_t*>(converted->pixels) + y * converted->pitch, size_t(converted->w) * 4);
    outWidth = converted->w;
    outHeight = converted->h;
    return true;
}

// Works on its own copy of the pixels. A 4 by 2 picture gives three levels: 4 by 2, 2 by 1 and 1
// by 1. The chain has to reach one texel, since GL treats a mipmapped texture with levels missing
// as incomplete.
TextureCache::Picture TextureCache::withLevels(int width, int height, std::vector<uint8_t> rgba) {
    Picture picture;
    picture.read = true;
    picture.width = width;
    picture.height = height;
    premultiply(rgba);
    picture.levels.push_back(std::move(rgba));
    // Here w and h are the size of the level last added, which is the one being halved.
    for (int w = width, h = height; w > 1 || h > 1; w = std::max(1, w / 2), h = std::max(1, h / 2))
        picture.levels.push_back(halved(picture.levels.back(), w, h));
    return picture;
}

TextureCache::Picture TextureCache::readPictureLevels(const std::string& path, int width, int height) {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    if (!readRgba(path, width, height, w, h, rgba)) {
        Picture failed;
        // SDL keeps its error per thread, so the text is copied on the thread that failed; the
        // caller may be on another.
        failed.error = SDL_GetError();
        return failed;
    }
    return withLevels(w, h, std::move(rgba));
}

// Needs the GL context, so it belongs to the drawing thread. The minifying filter starts without
// mipmaps although they are there; name switches it.
Texture TextureCache::uploadLevels(const Picture& picture) {
    Texture texture = makeTexture();
    glBindTexture(GL_TEXTURE_2D, texture.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (size_t level = 0; level < picture.levels.size(); ++level)
        glTexImage2D(GL_TEXTURE_2D, GLint(level), GL_RGBA, levelSide(picture.width, level),
                     levelSide(picture.height, level), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.levels[level].data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// The size is part of the key, so one file asked for at two sizes has two ids. A file that fails
// here returns 0 and is not remembered, so a later call tries it again.
TextureId TextureCache::load(const std::string& assetPath, int width, int height) {
    std::string key = assetPath + "|" + std::to_string(width) + "x" + std::to_string(height);
    if (auto found = byFile_.find(key); found != byFile_.end()) return found->second;
    std::string path = !assetPath.empty() && assetPath[0] == '/' ? assetPath : assetDir_ + "/" + assetPath;
    if (endsWith(path, ".svg")) {
        // A file that is not there is known at once; one that does not read, when drawn.
        if (!readInBackground_) {
            SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
            if (!file) {
                Log::warning("picture not read: " + assetPath + ": " + SDL_GetError());
                return 0;
            }
            SDL_RWclose(file);
        }
        Entry entry;
        entry.file = path;
        entry.askedWidth = width;
        entry.askedHeight = height;
        entry.lastUsedFrame = frame_;
        // The task captures copies and not the cache or the entry, whose address changes when
        // entries_ grows.
        entry.pending = BackgroundTasks::start([path, width, height] {
            Picture picture = readPictureLevels(path, width, height);
            SDL_TLSCleanup();  // SDL keeps its error text per thread; this thread is not SDL's
            return picture;
        });
        entries_.push_back(std::move(entry));
        auto id = TextureId(entries_.size());
        byFile_.emplace(key, id);
        return id;
    }
    Picture picture = readPictureLevels(path, width, height);
    if (!picture.read) {
        Log::warning("picture not read: " + assetPath + ": " + picture.error);
        return 0;
    }
    TextureId id = uploadWithLevels(picture);
    // The reference is taken after the upload has appended the entry, as appending can move the
    // whole vector.
    Entry& entry = entries_[size_t(id) - 1];
    // A file name makes this a file picture: releaseUnused may free it, and setSampling and
    // release leave it alone.
    entry.file = path;
    entry.askedWidth = width;
    entry.askedHeight = height;
    byFile_.emplace(key, id);
    return id;
}

TextureId TextureCache::create(int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) return 0;
    // At 512 by 512 the levels are still made here; a 540 by 960 poster goes up with its full size
    // alone, and name has GL generate the rest on its first shrunk draw.
    TextureId id = long(width) * height <= kLevelsMadeUpTo ? uploadWithLevels(withLevels(width, height, rgba))
                                                           : upload(width, height, rgba);
    ++created_;
    return id;
}

void TextureCache::setSampling(TextureId texture, TextureSampling sampling) {
    if (texture <= 0 || size_t(texture) > entries_.size()) return;
    Entry& entry = entries_[size_t(texture) - 1];
    // A released id has no texture and is ignored, as is a file picture.
    if (!entry.texture || !entry.file.empty()) return;
    glBindTexture(GL_TEXTURE_2D, entry.texture.get());
    entry.point = sampling.point;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    sampling.point    ? GL_NEAREST
                    : entry.mipmapped ? GL_LINEAR_MIPMAP_LINEAR
                                      : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling.point ? GL_NEAREST : GL_LINEAR);
    GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void TextureCache::release(TextureId texture) {
    if (texture <= 0 || size_t(texture) > entries_.size()) return;
    Entry& entry = entries_[size_t(texture) - 1];
    // Picture files stay for the cache's life. Ids are not handed out again, so a stale one
    // never shows another picture.
    if (!entry.texture || !entry.file.empty()) return;
    // The slot is emptied but kept, because an id is its position in entries_.
    entry = Entry{};
    --created_;
}

Texture TextureCache::uploadTexture(int width, int height, std::vector<uint8_t> rgba) {
    premultiply(rgba);
    Texture texture = makeTexture();
    glBindTexture(GL_TEXTURE_2D, texture.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // No mipmaps until a picture is drawn shrunk (see name): most are drawn at their own size.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

TextureId TextureCache::upload(int width, int height, std::vector<uint8_t> rgba) {
    Entry entry;
    entry.texture = uploadTexture(width, height, std::move(rgba));
    entry.width = width;
    entry.height = height;
    entry.lastUsedFrame = frame_;
    entries_.push_back(std::move(entry));
    return TextureId(entries_.size());
}

TextureId TextureCache::uploadWithLevels(const Picture& picture) {
    Entry entry;
    entry.texture = uploadLevels(picture);
    entry.hasLevels = true;
    entry.width = picture.width;
    entry.height = picture.height;
    entry.lastUsedFrame = frame_;
    entries_.push_back(std::move(entry));
    return TextureId(entries_.size());
}

int TextureCache::releaseUnused() {
    int freed = 0;
    // Pictures drawn in the current or the previous frame stay: at frame 10, one last used in
    // frame 9 is kept and one from frame 8 is freed. The size is kept too, so layout does not
    // change.
    for (Entry& entry : entries_) {
        if (entry.file.empty() || !entry.texture || entry.pending.valid() ||
            entry.lastUsedFrame >= frame_ - 1)
            continue;
        entry.texture.reset();
        ++freed;
    }
    return freed;
}

int TextureCache::liveTextures() const {
    int count = 0;
    for (const Entry& entry : entries_)
        if (entry.texture) ++count;
    return count;
}

int TextureCache::residentFiles() const {
    int count = 0;
    for (const Entry& entry : entries_)
        if (!entry.file.empty() && entry.texture) ++count;
    return count;
}

Vec2 TextureCache::size(TextureId texture) const {
    if (texture <= 0 || size_t(texture) > entries_.size()) return {0, 0};
    Entry& entry = entries_[size_t(texture) - 1];
    receive(entry);  // without background reading, the size is known once asked for
    return {float(entry.width), float(entry.height)};
}

// Moves a finished picture from its future to GL, and does nothing once that is done. Ids stay
// pending when the task is still running or this frame's upload budget is spent.
void TextureCache::receive(Entry& entry) const {
    if (!entry.pending.valid()) return;
    // Without background reading the frame that draws a picture shows it, whatever it costs.
    if (readInBackground_) {
        if (entry.pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        // The test comes before the upload, so the budget can be overrun by one picture. A 512 by
        // 512 one counts 349,525 texels with its mipmaps: two go in a frame, as the first leaves
        // the sum under 518,400, and a third waits.
        if (uploadedThisFrame_ >= kUploadTexelsPerFrame) return;
    }
    // Taking the result leaves the future invalid, which is how ready and name see that the
    // picture is settled. Without background reading this call blocks until the task ends.
    Picture picture = entry.pending.get();
    if (!picture.read) {
        Log::warning("picture not read: " + entry.file + ": " + picture.error);
        entry.file.clear();  // never read again; it draws as a picture that failed at once does
        return;
    }
    for (const std::vector<uint8_t>& level : picture.levels) uploadedThisFrame_ += long(level.size() / 4);
    entry.width = picture.width;
    entry.height = picture.height;
    entry.texture = uploadLevels(picture);
    entry.hasLevels = true;
    entry.mipmapped = false;
}

// An unknown or failed id counts as ready, since there is nothing left to wait for.
bool TextureCache::ready(TextureId texture) const {
    if (texture <= 0 || size_t(texture) > entries_.size()) return true;
    Entry& entry = entries_[size_t(texture) - 1];
    receive(entry);
    return !entry.pending.valid();
}

GLuint TextureCache::name(TextureId texture, bool shrunk) const {
    if (texture <= 0 || size_t(texture) > entries_.size()) return white_.get();
    Entry& entry = entries_[size_t(texture) - 1];
    // Use is marked before anything can return early, so a picture that is still arriving counts
    // as drawn in this frame.
    entry.lastUsedFrame = frame_;
    receive(entry);
    if (entry.pending.valid()) return white_.get();
    // A file name without a texture means releaseUnused freed it. It is read on this thread,
    // outside the upload budget.
    if (!entry.texture && !entry.file.empty()) {
        Picture picture = readPictureLevels(entry.file, entry.askedWidth, entry.askedHeight);
        if (!picture.read) return white_.get();
        entry.texture = uploadLevels(picture);
        entry.hasLevels = true;
        entry.mipmapped = false;
    }
    if (!entry.texture) return white_.get();
    // A point-sampled picture shows its texels as they are at any size.
    if (shrunk && !entry.mipmapped && !entry.point) {
        // This changes the bound texture in the middle of whatever the caller is doing. The switch
        // happens once per texture and stays, even if the picture is later drawn large.
        glBindTexture(GL_TEXTURE_2D, entry.texture.get());
        if (!entry.hasLevels) glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        entry.mipmapped = true;
    }
    return entry.texture.get();
}

bool TextureCache::mipmapped(TextureId texture) const {
    if (texture <= 0 || size_t(texture) > entries_.size()) return false;
    return entries_[size_t(texture) - 1].mipmapped;
}

}  // namespace host::gl
