/*
 * Turns PNG, JPEG and SVG bytes into tightly packed RGBA pixels, and such pixels back into PNG
 * bytes. Decoding reads the declared size first and checks it against the allowed side, then
 * decodes, checks the real size, converts and copies row by row. Encoding wraps the caller's
 * pixels in a surface and saves it to a stream that fills a string. Failures come back as an empty
 * optional.
 */
#include "host/desktop/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>

#include "host/desktop/PictureHeader.h"
#include "host/desktop/SdlHandles.h"

namespace host {

namespace {
constexpr int kBytesPerPixel = 4;

// Decodes at the size the header declared: an SVG is drawn into that box, whatever else it says.
SurfacePtr load(SDL_RWops* stream, const PictureHeader& header) {
    switch (header.format) {
        case PictureFormat::Svg: {
            SurfacePtr surface(IMG_LoadSizedSVG_RW(stream, header.width, header.height));
            // The sized SVG loader does not close its stream; the typed loaders below do, because
            // they are passed 1.
            SDL_RWclose(stream);
            return surface;
        }
        case PictureFormat::Png:
            return SurfacePtr(IMG_LoadTyped_RW(stream, 1, "PNG"));
        case PictureFormat::Jpeg:
            return SurfacePtr(IMG_LoadTyped_RW(stream, 1, "JPG"));
    }
    SDL_RWclose(stream);
    return nullptr;
}

// An SDL stream that appends what is written to a text.
SDL_RWops* growingStream(std::string* out) {
    // The stream only borrows the string, which must outlive it.
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = out;
    stream->size = [](SDL_RWops* rw) -> Sint64 {
        return Sint64(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
    };
    // Ignores the requested position and reports the end, so this stream suits only writers that
    // go straight forward.
    stream->seek = [](SDL_RWops* rw, Sint64, int) -> Sint64 {
        return Sint64(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(rw->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not of bytes.
        return count;
    };
    stream->close = [](SDL_RWops* rw) -> int {
        SDL_FreeRW(rw);
        return 0;
    };
    return stream;
}

// SDL keeps its error text per thread; a codec thread that SDL did not make must free it.
struct ThreadStateCleanup {
    ~ThreadStateCleanup() { SDL_TLSCleanup(); }
};
}  // namespace

SdlImageCodec::SdlImageCodec(Options options) : options_(options) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::optional<engine::DecodedImage> SdlImageCodec::decode(std::string_view bytes) const {
    // Declared first so that it is destroyed last, after the surfaces and any error text they
    // leave.
    ThreadStateCleanup cleanup;
    auto header = readPictureHeader(bytes);
    // Checked before decoding, so a huge declared size costs no pixel memory. The byte count must
    // fit the int that SDL takes below.
    if (!header || !fits(header->width, header->height) ||
        bytes.size() > size_t(std::numeric_limits<int>::max()))
        return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!stream) return std::nullopt;
    SurfacePtr loaded = load(stream, *header);
    // The decoder reads the size for itself, so the result is checked again and not only the
    // header.
    if (!loaded || !fits(loaded->w, loaded->h)) return std::nullopt;
    // RGBA32 means the bytes lie as R, G, B, A in memory on either byte order.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;
    engine::DecodedImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(size_t(rgba->w) * size_t(rgba->h) * kBytesPerPixel);
    const size_t row = size_t(rgba->w) * kBytesPerPixel;
    // A surface's rows may be padded: 3 pixels take 12 bytes, but with a pitch of 16 the next row
    // starts 4 bytes later. The output has no gaps.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.rgba[size_t(y) * row],
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch), row);
    return image;
}

bool SdlImageCodec::fits(int width, int height) const {
    // Both limits are inclusive: sides run from 1 to maxSide.
    return width > 0 && height > 0 && width <= options_.maxSide && height <= options_.maxSide;
}

std::optional<std::string> SdlImageCodec::encodePng(const engine::DecodedImage& image) const {
    ThreadStateCleanup cleanup;
    // The surface below trusts these sizes, so the buffer must match exactly: 2 by 2 pixels need
    // 16 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != size_t(image.width) * size_t(image.height) * kBytesPerPixel)
        return std::nullopt;
    // The surface borrows the pixels without copying or freeing them, and saving only reads them,
    // which is why the const can be cast away.
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height,
                                           32, image.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return std::nullopt;
    std::string png;
    SDL_RWops* stream = growingStream(&png);
    // The 1 makes the save close the stream, which frees it but leaves the string.
    if (!stream || IMG_SavePNG_RW(surface.get(), stream, 1) != 0) return std::nullopt;
    return png;
}

}  // namespace host
