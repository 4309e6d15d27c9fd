#include "host/desktop/Window.h"

#include <dlfcn.h>
#include <link.h>

#include <string_view>

#include <SDL2/SDL.h>

namespace host {

using namespace engine;

namespace {

// The GL driver module is loaded with the first context and unloaded with the last. Keeping it
// to the end of the process makes a second window quick to open, and lets a leak checker name
// the driver's own lasting allocations instead of an unknown, unloaded module.
void keepGlDriverLoaded() {
    static bool done = false;
    if (done) return;
    done = true;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            std::string_view path = info->dlpi_name ? info->dlpi_name : "";
            if (path.ends_with("_dri.so") || path.find("libgallium") != std::string_view::npos)
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

constexpr int kGlMajor = 3;
constexpr int kGlMinor = 0;
constexpr int kDepthBits = 24;

void setError(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
}
}  // namespace

std::unique_ptr<Window> Window::create(const Options& options, std::string* error) {
    std::unique_ptr<Window> window(new Window());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        setError(error, "video start failed");
        return nullptr;
    }
    window->videoInitialised_ = true;
    window->headless_ = options.headless;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.resizable && !options.headless) flags |= SDL_WINDOW_RESIZABLE;
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!window->window_) {
        setError(error, "window creation failed");
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        setError(error, "OpenGL ES 3 context creation failed");
        return nullptr;
    }
    window->makeCurrent();
    keepGlDriverLoaded();
    // A headless window never shows its frames, so it must not wait for a display refresh.
    SDL_GL_SetSwapInterval(options.vsync && !options.headless ? 1 : 0);
    return window;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void Window::makeCurrent() {
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

void Window::present() {
    if (!headless_) SDL_GL_SwapWindow(window_);
}

}  // namespace host
