#include "foundation/web/ImageLoader.h"

#include <fmt/format.h>

#include <chrono>
#include <future>

#include "foundation/web/CacheFiles.h"
#include "foundation/web/TextEscapes.h"
#include "platform/core/BackgroundTasks.h"
#include "platform/core/Log.h"
#include "platform/device/AppValues.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/TextureFetch.h"
#include "platform/text/Strings.h"

namespace muster {

namespace {
constexpr int kPictureType = 1;
// The social network's profile pictures; {0} the user id, {1} and {2} the size.
constexpr const char* kProfilePictureDefault = "http://sandbox.test/promo/avatar/{0}?width={1}&height={2}";

engine::Files* files() {
    return engine::Engine::current().service<engine::Files>();
}

bool isWebAddress(const std::string& path) {
    std::string lower = engine::toLower(path);
    return lower.find("http://") != std::string::npos || lower.find("https://") != std::string::npos ||
           lower.find("www") != std::string::npos;
}

// Encodes on a thread of its own and writes the file once it is encoded; what fails is logged with
// `what` in front. The write goes beside the file and is renamed, so a kill leaves the old one.
engine::Routine writePng(std::shared_ptr<engine::Texture2D> texture, std::string path, std::string what) {
    std::shared_ptr<const engine::ImageCodec> codec = engine::ImageCodec::currentShared();
    if (!codec || !files()) {
        engine::Log::warning(what + "no codec or file system");
        co_return;
    }
    engine::DecodedImage image{texture->width(), texture->height(), texture->pixels()};
    auto encoding = std::make_shared<std::future<std::optional<std::string>>>(engine::BackgroundTasks::start(
        [codec, image = std::move(image)] { return codec->encodePng(image); }));
    std::function<bool()> encoded = [encoding] {
        return encoding->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    co_await engine::waitUntil(encoded);
    // An encoder that throws (out of memory, most likely) fails this file alone.
    std::optional<std::string> png;
    try {
        png = encoding->get();
    } catch (const std::exception& e) {
        engine::Log::warning(what + "cannot encode PNG: " + e.what());
        co_return;
    }
    engine::Files* disk = files();
    if (!png) {
        engine::Log::warning(what + "cannot encode PNG");
    } else if (auto written = disk ? disk->write(path, *png) : engine::FileResult::failure("no file system");
               !written) {
        engine::Log::warning(what + written.error);
    }
}

// Marks a cache file as being written while it lives, and lets go however the routine holding it
// ends, even after the loader.
class WritingMark {
  public:
    WritingMark(const std::shared_ptr<std::multiset<std::string>>& paths, std::string path)
        : paths_(paths), path_(std::move(path)) {
        paths->insert(path_);
    }
    ~WritingMark() {
        if (auto held = paths_.lock(); held && held->contains(path_)) held->erase(held->find(path_));
    }
    WritingMark(const WritingMark&) = delete;
    WritingMark& operator=(const WritingMark&) = delete;

  private:
    std::weak_ptr<std::multiset<std::string>> paths_;
    std::string path_;
};

// Hands a sprite of the fetched picture to `give` once it is there.
engine::Routine giveSprite(std::shared_ptr<engine::TextureFetch> fetch,
                           std::function<void(std::shared_ptr<engine::Sprite>)> give) {
    std::function<bool()> loaded = [fetch] { return fetch->isDone(); };
    co_await engine::waitUntil(loaded);
    if (auto texture = fetch->texture()) give(engine::Sprite::whole(texture, {0, 0}));
}
}  // namespace

void ImageLoader::awake() {
    if (!Registration::claim(*this)) return;  // a second one, destroyed
}

std::string ImageLoader::url2nameData(const std::string& url, int typeData) {
    return CacheFiles::nameOf(url, typeData);
}

std::shared_ptr<engine::Sprite> ImageLoader::CreateSprite(std::shared_ptr<engine::Texture2D> texture) {
    return engine::Sprite::whole(std::move(texture), {0, 0});
}

void ImageLoader::loadImageTexture(const std::string& url, int w, int h, onLoadImageTexture cb) {
    ImageLoader* loader = Instance();
    if (!loader) {
        engine::Log::error("mysdk: ImageLoader missing; no picture for " + url);
        return;
    }
    loader->request(url, w, h, std::move(cb));
}

void ImageLoader::request(const std::string& url, int w, int h, onLoadImageTexture cb) {
    if (isloading) {
        listLoad.push_back({0, url, {}, {}, std::move(cb), w, h});
        return;
    }
    isloading = true;
    startRoutine(requestRoutine(url, std::move(cb)));
}

engine::Routine ImageLoader::requestRoutine(std::string url, onLoadImageTexture cb) {
    const std::string name = url2nameData(url, kPictureType);
    const std::string path = CacheFiles::folder() + "/" + name;
    // Asked for again while its file is still being written (from its own callback, say): the
    // file answers once it is there, rather than a second fetch.
    std::function<bool()> written = [this, path] { return !writing_->contains(path); };
    if (!written()) co_await engine::waitUntil(written);
    engine::Files* disk = files();
    if (disk && disk->exists(path)) {
        // Cached: the loader is free at once; the local load answers later.
        isloading = false;
        if (cb) {
            auto local = engine::TextureFetch::fromFile(path);
            std::function<bool()> loaded = [local] { return local->isDone(); };
            co_await engine::waitUntil(loaded);
            if (auto texture = local->texture()) {
                cb(texture);
                next();
                co_return;
            }
            // A file that no longer decodes counts as not cached: fetch again and replace it.
            engine::Log::warning("mysdk: ImageLoader cached file unreadable, fetching again " + url);
            if (isloading) {
                listLoad.insert(listLoad.begin(), {0, url, {}, {}, std::move(cb), 0, 0});
                co_return;
            }
            isloading = true;
        } else {
            next();
            co_return;
        }
    }
    auto fetch = engine::TextureFetch::fromUrl(url, kTimeoutSeconds);
    std::function<bool()> fetched = [fetch] { return fetch->isDone(); };
    co_await engine::waitUntil(fetched);
    isloading = false;
    if (auto texture = fetch->texture()) {
        WritingMark writing(writing_, path);  // already for the callback, which may ask again
        if (cb) cb(texture);
        // The queue waits for the file, so that the next request of this address finds it.
        engine::Routine saving = saveToCache(texture, name);
        co_await saving;
    } else {
        engine::Log::info("mysdk: ImageLoader fetch failed " + url + ": " + fetch->error());
    }
    next();
}

void ImageLoader::next() {
    if (listLoad.empty()) return;
    Object4Imageloadder entry = std::move(listLoad.front());
    listLoad.erase(listLoad.begin());
    loadImageTexture(entry.url, entry.wImg, entry.hImg, std::move(entry.cbTT));
}

void ImageLoader::loadTexttureFromCache(const std::string& name, int, int, onLoadImageTexture cbLoad) {
    if (!cbLoad) return;
    startRoutine(cacheRoutine(CacheFiles::folder() + "/" + name, std::move(cbLoad)));
}

engine::Routine ImageLoader::cacheRoutine(std::string path, onLoadImageTexture cb) {
    engine::Files* disk = files();
    if (!disk || !disk->exists(path)) {
        cb(nullptr);
        co_return;
    }
    auto local = engine::TextureFetch::fromFile(path);
    std::function<bool()> loaded = [local] { return local->isDone(); };
    co_await engine::waitUntil(loaded);
    cb(local->texture());
}

void ImageLoader::saveTextturetocache(std::shared_ptr<engine::Texture2D> texture, const std::string& name) {
    if (!texture) return;
    startRoutine(saveToCache(std::move(texture), name));
}

engine::Routine ImageLoader::saveToCache(std::shared_ptr<engine::Texture2D> texture, std::string name) {
    if (!texture) co_return;
    const std::string path = CacheFiles::folder() + "/" + name;
    WritingMark writing(writing_, path);
    CacheFiles::ensureFolder();
    // The caller's texture itself takes point filtering and clamped wrapping.
    texture->filterMode = engine::FilterMode::Point;
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    texture->Apply();
    engine::Routine encoding = writePng(texture, path, "mysdk: ImageLoader-saveTextturetocache err=");
    co_await encoding;
}

void ImageLoader::SaveTexture(std::shared_ptr<engine::Texture2D> texture, const std::string& name) {
    ImageLoader* loader = Instance();
    engine::Files* disk = files();
    if (!texture || !loader || !disk) return;
    loader->startRoutine(
        writePng(texture, disk->dataPath() + "/" + name + ".png", "mysdk: ImageLoader-SaveTexture err="));
}

void ImageLoader::LoadSprite(const std::string& name, int, int,
                             std::function<void(std::shared_ptr<engine::Sprite>)> action) {
    ImageLoader* loader = Instance();
    engine::Files* disk = files();
    if (!loader || !disk || !action) return;
    std::string path = disk->dataPath() + "/" + name + ".png";
    if (!disk->exists(path)) return;
    auto local = engine::TextureFetch::fromFile(path);
    loader->startRoutine(giveSprite(local, std::move(action)));
}

engine::Routine ImageLoader::LoadSprite(std::string path, std::string name, int width, int height,
                                        std::function<void(std::shared_ptr<engine::Sprite>)> action) {
    if (!name.empty()) {
        LoadSprite(name, width, height, std::move(action));
        co_return;
    }
    if (!isWebAddress(path)) co_return;
    auto fetch = engine::TextureFetch::fromUrl(path, kTimeoutSeconds);
    std::function<bool()> fetched = [fetch] { return fetch->isDone(); };
    co_await engine::waitUntil(fetched);
    if (auto texture = fetch->texture()) {
        if (action) action(CreateSprite(texture));
        SaveTexture(texture, name);
    }
}

void ImageLoader::loadImageFB(const std::string& fbId, std::function<void(std::shared_ptr<engine::Sprite>)> s,
                              int w, int h) {
    std::string format = engine::AppValues::current().get("profile_picture_url", kProfilePictureDefault);
    std::string url = format;
    auto fill = [&url](std::string_view key, const std::string& value) {
        for (size_t at = url.find(key); at != std::string::npos; at = url.find(key, at + value.size()))
            url.replace(at, key.size(), value);
    };
    fill("{0}", queryValue(fbId));
    fill("{1}", std::to_string(w));
    fill("{2}", std::to_string(h));
    loadImageTexture(url, w, h, [s = std::move(s)](std::shared_ptr<engine::Texture2D> texture) {
        if (s) s(CreateSprite(std::move(texture)));
    });
}

}  // namespace muster
