#pragma once
// A texture fetched from an address (a GET through the engine's web requests) or read from a
// local file, decoded on a thread of its own so that the frame does not wait. It is never done
// inside the call that starts it; poll `isDone` from the main thread (a routine's wait does).
//
//   auto fetch = TextureFetch::fromUrl(url, kTimeoutSeconds);
//   std::function<bool()> done = [fetch] { return fetch->isDone(); };
//   co_await waitUntil(done);
//   if (auto texture = fetch->texture()) ...

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/Texture2D.h"

namespace engine {

class WebRequest;

class TextureFetch {
  public:
    static std::shared_ptr<TextureFetch> fromUrl(std::string url, int timeoutSeconds);
    static std::shared_ptr<TextureFetch> fromFile(std::string path);
    ~TextureFetch();

    // Main thread. True once the texture is there or the fetch has failed.
    bool isDone();
    // The texture; null while not done or after a failure.
    std::shared_ptr<Texture2D> texture() const { return texture_; }
    // Why it failed (no connection, an HTTP error, no picture, no file).
    const std::string& error() const { return error_; }

  private:
    TextureFetch() = default;
    void decodeLater(std::optional<std::string> bytes, std::string missing);
    void fail(std::string error);

    std::shared_ptr<WebRequest> request_;
    std::future<std::optional<DecodedImage>> decoding_;
    bool done_ = false;
    std::shared_ptr<Texture2D> texture_;
    std::string error_;
};

}  // namespace engine
