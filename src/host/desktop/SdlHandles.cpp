/*
 * Returns surfaces to SDL and fonts to SDL_ttf; fonts must go before TTF_Quit.
 */
#include "host/desktop/SdlHandles.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace host {

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void FontDeleter::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

}  // namespace host
