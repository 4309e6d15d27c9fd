#pragma once
// Owning pointers for SDL's surfaces and fonts: each frees its object when it goes, so that no
// early return can leak one. A null pointer owns nothing.

#include <memory>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace host {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
struct FontDeleter {
    void operator()(TTF_Font* font) const;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

}  // namespace host
