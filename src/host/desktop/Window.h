#pragma once
// The desktop window and its OpenGL ES 3 context. One object owns both and releases them in
// order. A headless window is hidden (or lives under the offscreen video driver) and exists only
// to carry the context: the renderer then draws into its own framebuffer for screenshots.
// Sizes are in pixels.

#include <memory>
#include <string>

#include "platform/math/Math.h"

struct SDL_Window;

namespace host {

class Window {
  public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    struct Options {
        std::string title = "Muster";
        int width = kDefaultWidth;
        int height = kDefaultHeight;
        bool headless = false;
        bool resizable = true;
        bool vsync = true;
    };

    // Null, with the reason in `error`, when no window or GL context can be made.
    static std::unique_ptr<Window> create(const Options& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool headless() const { return headless_; }
    // The drawable size in pixels (it follows a resize).
    int width() const;
    int height() const;
    // Makes the window's context current on the calling thread.
    void makeCurrent();
    // Shows the drawn frame (nothing for a headless window).
    void present();
    SDL_Window* handle() const { return window_; }

  private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool headless_ = false;
    bool videoInitialised_ = false;
};

}  // namespace host
