#include "host/desktop/TextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cctype>
#include <memory>

#include "host/desktop/SdlHandles.h"
#include "platform/core/Log.h"

namespace host::gl {

using namespace engine;

namespace {
bool endsWith(const std::string& text, const std::string& suffix) {
    if (text.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i) {
        char c = text[text.size() - suffix.size() + i];
        if (std::tolower(static_cast<unsigned char>(c)) != suffix[i]) return false;
    }
    return true;
}

SurfacePtr readPicture(const std::string& path, int width, int height) {
    if (endsWith(path, ".svg") && (width > 0 || height > 0)) {
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        if (!file) return nullptr;
        SurfacePtr surface(IMG_LoadSizedSVG_RW(file, width, height));
        SDL_RWclose(file);
        return surface;
    }
    return SurfacePtr(IMG_Load(path.c_str()));
}
}  // namespace

TextureCache::TextureCache(std::string assetDir) : assetDir_(std::move(assetDir)), white_(makeTexture()) {
    const uint8_t pixel[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, white_.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

bool TextureCache::readRgba(const std::string& path, int width, int height, int& outWidth, int& outHeight,
                            std::vector<uint8_t>& rgba) {
    SurfacePtr picture = readPicture(path, width, height);
    if (!picture) return false;
    SurfacePtr converted(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    if (!converted) return false;
    rgba.assign(size_t(converted->w) * size_t(converted->h) * 4, 0);
    for (int y = 0; y < converted->h; ++y)
        SDL_memcpy(&rgba[size_t(y) * size_t(converted->w) * 4],
                   static_cast<uint8_t*>(converted->pixels) + y * converted->pitch, size_t(converted->w) * 4);
    outWidth = converted->w;
    outHeight = converted->h;
    return true;
}

TextureId TextureCache::load(const std::string& assetPath, int width, int height) {
    std::string key = assetPath + "|" + std::to_string(width) + "x" + std::to_string(height);
    if (auto found = byFile_.find(key); found != byFile_.end()) return found->second;
    std::string path = !assetPath.empty() && assetPath[0] == '/' ? assetPath : assetDir_ + "/" + assetPath;
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;
    if (!readRgba(path, width, height, w, h, pixels)) {
        Log::warning("picture not read: " + assetPath + ": " + SDL_GetError());
        return 0;
    }
    TextureId id = upload(w, h, std::move(pixels));
    Entry& entry = entries_[size_t(id) - 1];
    entry.file = path;
    entry.askedWidth = width;
    entry.askedHeight = height;
    byFile_.emplace(key, id);
    return id;
}

TextureId TextureCache::create(int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) return 0;
    TextureId id = upload(width, height, rgba);
    ++created_;
    return id;
}

void TextureCache::setSampling(TextureId texture, TextureSampling sampling) {
    if (texture <= 0 || size_t(texture) > entries_.size()) return;
    Entry& entry = entries_[size_t(texture) - 1];
    if (!entry.texture || !entry.file.empty()) return;
    glBindTexture(GL_TEXTURE_2D, entry.texture.get());
    if (sampling.point) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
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
    entry = Entry{};
    --created_;
}

Texture TextureCache::uploadTexture(int width, int height, std::vector<uint8_t> rgba) {
    for (size_t i = 0; i < rgba.size(); i += 4) {
        unsigned alpha = rgba[i + 3];
        for (size_t c = 0; c < 3; ++c) rgba[i + c] = uint8_t((rgba[i + c] * alpha + 127) / 255);
    }
    Texture texture = makeTexture();
    glBindTexture(GL_TEXTURE_2D, texture.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

TextureId TextureCache::upload(int width, int height, std::vector<uint8_t> rgba) {
    Entry entry{uploadTexture(width, height, std::move(rgba)), width, height};
    entry.lastUsedFrame = frame_;
    entries_.push_back(std::move(entry));
    return TextureId(entries_.size());
}

int TextureCache::releaseUnused() {
    int freed = 0;
    for (Entry& entry : entries_) {
        if (entry.file.empty() || !entry.texture || entry.lastUsedFrame >= frame_ - 1) continue;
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
    const Entry& entry = entries_[size_t(texture) - 1];
    return {float(entry.width), float(entry.height)};
}

GLuint TextureCache::name(TextureId texture) const {
    if (texture <= 0 || size_t(texture) > entries_.size()) return white_.get();
    Entry& entry = entries_[size_t(texture) - 1];
    entry.lastUsedFrame = frame_;
    if (!entry.texture && !entry.file.empty()) {
        int w = 0, h = 0;
        std::vector<uint8_t> pixels;
        if (!readRgba(entry.file, entry.askedWidth, entry.askedHeight, w, h, pixels)) return white_.get();
        entry.texture = uploadTexture(w, h, std::move(pixels));
    }
    return entry.texture ? entry.texture.get() : white_.get();
}

}  // namespace host::gl
