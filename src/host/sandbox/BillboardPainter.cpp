/*
 * Paints a test-ad billboard in memory and wraps it as a texture. paintBillboard fills a Canvas
 * with the network's colour and a striped band, lays the label's two parts over it and moves the
 * pixels into the texture. sharedBillboardPicture puts a cache of weak pointers in front of it, so
 * surfaces with the same network and label share one picture.
 */
#include "host/sandbox/BillboardPainter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <map>
#include <vector>

#include "host/desktop/FontCache.h"
#include "host/sandbox/TestAdLayout.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/Texture2D.h"

namespace host {

namespace {
constexpr int kWidth = 360, kHeight = 300;
constexpr int kBand = 46, kStripe = 18;
constexpr int kTitleSize = 64, kLineSize = 34;

struct Canvas {
    std::vector<uint8_t> rgba = std::vector<uint8_t>(size_t(kWidth * kHeight * 4));
    // Points outside the canvas are dropped, so callers need not clip. The colour is mixed by a:
    // over a byte of 100, white at 0.5 gives 177. The pixel always ends opaque.
    void put(int x, int y, engine::Colour c, float a = 1) {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
        uint8_t* p = &rgba[size_t((y * kWidth + x) * 4)];
        const float in[3] = {c.r, c.g, c.b};
        for (int i = 0; i < 3; ++i)
            p[i] = uint8_t(std::clamp(p[i] / 255.f * (1 - a) + in[i] * a, 0.f, 1.f) * 255);
        p[3] = 255;
    }
    // Lays a text centred on row `centreY` in white.
    void text(const std::string& line, int pixelSize, int centreY) {
        TTF_Font* font = nullptr;
        // Tries the null-ended list until a file opens; if none does, the billboard simply has no
        // text.
        for (const char* const* file = gl::FontCache::kDefaultFontFiles; *file && !font; ++file)
            font = TTF_OpenFont(*file, pixelSize);
        if (!font) return;
        SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        TTF_CloseFont(font);
        if (!drawn) return;
        // On a little-endian machine this format lies in memory as R, G, B, A, so s[3] below is
        // the glyph's coverage.
        SDL_Surface* pixels = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(drawn);
        if (!pixels) return;
        // A line wider than the canvas gets a negative left: at 400 pixels it is -20, and put
        // drops 20 columns on each side.
        const int left = (kWidth - pixels->w) / 2, top = centreY - pixels->h / 2;
        for (int y = 0; y < pixels->h; ++y)
            for (int x = 0; x < pixels->w; ++x) {
                const uint8_t* s = static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch + x * 4;
                if (s[3]) put(left + x, top + y, {1, 1, 1, 1}, s[3] / 255.f);
            }
        SDL_FreeSurface(pixels);
    }
};
}  // namespace

std::shared_ptr<engine::Texture2D> paintBillboard(const std::string& network, const std::string& label) {
    Canvas c;
    const engine::Colour body = testAdColour(network);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool band = y < kBand;
            // Diagonal stripes: x + y from 0 to 17 is hazardStripe, 18 to 35 eyeDark, and so on.
            const bool stripe = ((x + y) / kStripe) % 2 == 0;
            c.put(x, y, band ? (stripe ? engine::palette::hazardStripe : engine::palette::eyeDark) : body);
        }
    // The text library counts its starts, so this start and its end leave the UI's own alone.
    const bool text = TTF_Init() == 0;
    const std::string separator = " · ";
    // "Test ad · audiomob" is cut into "Test ad" at row 132 and "audiomob" at row 222. Without a
    // separator the whole label is the title.
    const size_t cut = label.find(separator);
    if (text) {
        c.text(cut == std::string::npos ? label : label.substr(0, cut), kTitleSize, kBand + 86);
        if (cut != std::string::npos) c.text(label.substr(cut + separator.size()), kLineSize, kBand + 176);
        TTF_Quit();
    }
    auto picture = std::make_shared<engine::Texture2D>(kWidth, kHeight, std::move(c.rgba));
    picture->name = label;
    picture->wrapMode = engine::TextureWrapMode::Clamp;
    return picture;
}

std::shared_ptr<engine::Texture2D> sharedBillboardPicture(const std::string& network,
                                                          const std::string& label) {
    static std::map<std::string, std::weak_ptr<engine::Texture2D>> painted;
    // The newline keeps the two names apart in the key. The entry holds the picture weakly, so it
    // is freed with its last user and the next request paints it anew.
    std::weak_ptr<engine::Texture2D>& kept = painted[network + "\n" + label];
    if (auto live = kept.lock()) return live;
    auto made = paintBillboard(network, label);
    kept = made;
    return made;
}

}  // namespace host
