/*
 * Turns an address or a path into a `Texture2D` in stages that polling `isDone` moves along. A web
 * fetch first holds a request; the poll that finds it finished hands the bytes to `decodeLater`,
 * and later polls look at the decoding future. A file fetch starts at the future, with reading and
 * decoding in one background task. The texture is built inside the polling call, and failures end
 * in `fail`.
 */
#include "platform/graphics/TextureFetch.h"

#include <chrono>

#include "platform/core/BackgroundTasks.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/web/Web.h"

namespace engine {

namespace {
constexpr const char* kNoPicture = "not a picture";
constexpr const char* kDecodeFailed = "decoding failed: ";
}  // namespace

std::shared_ptr<TextureFetch> TextureFetch::fromUrl(std::string url, int timeoutSeconds) {
    std::shared_ptr<TextureFetch> fetch(new TextureFetch());
    Web* web = Engine::current().service<Web>();
    if (!web) {
        fetch->decodeLater(std::nullopt, "no web client");
        return fetch;
    }
    auto request = WebRequest::get(std::move(url));
    if (timeoutSeconds > 0) request->setTimeoutSeconds(timeoutSeconds);
    fetch->request_ = web->send(request);
    return fetch;
}

std::shared_ptr<TextureFetch> TextureFetch::fromFile(std::string path) {
    std::shared_ptr<TextureFetch> fetch(new TextureFetch());
    std::shared_ptr<Files> files = Engine::current().sharedService<Files>();
    std::shared_ptr<const ImageCodec> codec = ImageCodec::currentShared();
    // The read goes to the decoding thread too.
    fetch->decoding_ = BackgroundTasks::start([files, codec, path = std::move(path)] {
        // Stays empty when a service is missing or the file cannot be read, which `isDone` then
        // reports as "not a picture". The captured shared pointers keep the file service and the
        // codec alive while the task runs.
        std::optional<DecodedImage> image;
        if (!files || !codec) return image;
        if (auto bytes = files->read(path)) image = codec->decode(*bytes);
        return image;
    });
    return fetch;
}

TextureFetch::~TextureFetch() = default;

void TextureFetch::decodeLater(std::optional<std::string> bytes, std::string missing) {
    std::shared_ptr<const ImageCodec> codec = ImageCodec::currentShared();
    if (!bytes || !codec) {
        // Failing at once would make the fetch done inside its call; the next poll ends it.
        error_ = codec ? std::move(missing) : "no image codec";
        // Waiting on a deferred future answers `deferred`, not `timeout`, so the next poll goes on
        // to `get`, which yields no image.
        decoding_ = std::async(std::launch::deferred, [] { return std::optional<DecodedImage>(); });
        return;
    }
    decoding_ = BackgroundTasks::start([codec, bytes = std::move(*bytes)] { return codec->decode(bytes); });
}

void TextureFetch::fail(std::string error) {
    done_ = true;
    // The first reason stays: "no web client" is not replaced by the later "not a picture".
    if (error_.empty()) error_ = std::move(error);
}

bool TextureFetch::isDone() {
    if (done_) return true;
    if (request_) {
        if (!request_->isDone()) return false;
        // Moving the request out leaves `request_` null, so the next poll passes on to the
        // decoding.
        auto request = std::move(request_);
        if (!request->succeeded()) {
            fail(request->error());
            return true;
        }
        decodeLater(request->text(), kNoPicture);
        return false;
    }
    if (!decoding_.valid()) return false;
    if (decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return false;
    // A decode that throws (out of memory, most likely) is a failed picture like any other, so
    // that whoever waits on this fetch goes on.
    try {
        std::optional<DecodedImage> image = decoding_.get();
        if (!image) {
            fail(kNoPicture);
            return true;
        }
        auto texture = std::make_shared<Texture2D>(image->width, image->height, std::move(image->rgba));
        if (texture->empty()) {
            fail(kNoPicture);
            return true;
        }
        texture_ = std::move(texture);
        done_ = true;
    } catch (const std::exception& e) {
        fail(std::string(kDecodeFailed) + e.what());
    }
    return true;
}

}  // namespace engine
