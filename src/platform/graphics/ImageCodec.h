#pragma once
// Decoding pictures (PNG, JPEG, SVG) into RGBA pixels and encoding pixels as PNG. The host gives
// the engine its codec; both operations may run on any thread, one picture per call.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // straight alpha, top row first
};

class ImageCodec {
  public:
    virtual ~ImageCodec() = default;
    // None when the bytes are no picture it can read.
    virtual std::optional<DecodedImage> decode(std::string_view bytes) const = 0;
    virtual std::optional<std::string> encodePng(const DecodedImage& image) const = 0;

    // The running engine's codec, or null.
    static const ImageCodec* currentOrNull();
    // The same, shared: what a decoding or encoding thread holds, so that the codec outlives it
    // even if the engine goes while the thread still runs.
    static std::shared_ptr<const ImageCodec> currentShared();
};

}  // namespace engine
