// The game in a window: SDL events become pointer, key and lifecycle calls, the engine steps at a
// fixed 60 Hz against the real clock, and every loop draws the present state.

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "content/Content.h"
#include "host/App.h"
#include "host/desktop/GlRenderer.h"
#include "host/desktop/SdlAudio.h"
#include "host/desktop/Window.h"
#include "host/sandbox/TestAdPresenter.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/graphics/Quality.h"
#include "platform/input/Input.h"

namespace {

using Clock = std::chrono::steady_clock;

// After a long stall (a debugger, a dragged window) the game does not race to catch up.
constexpr int kMaxStepsPerLoop = 4;
// A frame due a little early is drawn now, so vsync at the same rate does not skip every other.
constexpr double kDrawSlack = 0.9;
// How often the GL driver's compiler code is handed back: a new scene builds a few programs more.
constexpr auto kDriverCodeEvery = std::chrono::seconds(2);

engine::Key keyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
            return engine::Key::Back;
        case SDLK_AC_BACK:
            return engine::Key::Back;
        case SDLK_RETURN:
            return engine::Key::Enter;
        case SDLK_SPACE:
            return engine::Key::Space;
        case SDLK_BACKSPACE:
            return engine::Key::Backspace;
        case SDLK_LEFT:
            return engine::Key::Left;
        case SDLK_RIGHT:
            return engine::Key::Right;
        case SDLK_UP:
            return engine::Key::Up;
        case SDLK_DOWN:
            return engine::Key::Down;
        default:
            break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) return engine::Key(int(engine::Key::F1) + int(key - SDLK_F1));
    if (key > ' ' && key < 127) return engine::keyFor(char(key));
    return engine::Key::None;
}

// Handles one event; false when the player closed the window.
bool handle(const SDL_Event& ev, host::App& app) {
    engine::Engine& e = app.engine();
    engine::Input& input = engine::Input::of(e);
    switch (ev.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (ev.button.button == SDL_BUTTON_LEFT)
                input.pushPointerDown({float(ev.button.x), float(ev.button.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (ev.button.button == SDL_BUTTON_LEFT)
                input.pushPointerUp({float(ev.button.x), float(ev.button.y)});
            break;
        case SDL_MOUSEMOTION:
            input.pushPointerMove({float(ev.motion.x), float(ev.motion.y)});
            break;
        case SDL_KEYDOWN:
            if (!ev.key.repeat) input.pushKeyDown(keyOf(ev.key.keysym.sym));
            break;
        case SDL_KEYUP:
            input.pushKeyUp(keyOf(ev.key.keysym.sym));
            break;
        case SDL_WINDOWEVENT:
            switch (ev.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    app.setFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    app.setFocus(false);
                    break;
                // A minimise is a trip away, as the driver's `away` is: an ad on screen keeps
                // the app paused after the window comes back.
                case SDL_WINDOWEVENT_MINIMIZED:
                    app.leave();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    app.comeBack();
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_LOWMEMORY:
            e.lowMemory();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            app.leave();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            app.comeBack();
            break;
        default:
            break;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    host::Options options = host::parseOptionsOrExit(host::Program::Game, argc, argv, host::findAssetDir());
    host::App app(options, host::AppMode::Window);
    // A mistake in the authored tables stops the game before it plays, naming file and entry.
    if (auto errors = muster::content::contentErrors(); !errors.empty()) {
        for (const std::string& e : errors) std::fprintf(stderr, "muster: %s\n", e.c_str());
        return 2;
    }
    if (!app.window()) return 1;
    // For the launch benchmark: report when the first frame is on screen, then quit.
    const bool reportFirstFrame = std::getenv("MUSTER_REPORT_FIRST_FRAME") != nullptr;

    const auto frame = std::chrono::duration<double>(engine::kFrameSeconds);
    auto last = Clock::now();
    auto lastDrawn = last - std::chrono::hours(1);
    std::chrono::duration<double> owed = frame;  // the first loop steps once
    bool running = true;
    bool mixerRequested = false;
    bool warmedUp = false;
    auto driverCodeReleased = last;
    bool soundPaused = false;
    while (running) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev))
            if (!handle(ev, app)) running = false;
        auto now = Clock::now();
        if (!app.engine().paused()) owed += now - last;
        last = now;
        int steps = 0;
        while (owed >= frame && steps < kMaxStepsPerLoop) {
            app.step();
            owed -= frame;
            ++steps;
        }
        if (owed > frame * kMaxStepsPerLoop) owed = frame;
        // Behind a full-screen ad no frame runs, yet the ad's countdown goes on.
        if (app.engine().paused()) app.testAds().tick();
        // Sound stops while the app is paused (minimised, or behind a full-screen ad), as on a phone.
        if (app.engine().paused() != soundPaused) {
            soundPaused = !soundPaused;
            if (soundPaused)
                app.audio().pause();
            else
                app.audio().resume();
        }
        // The frame-rate target paces the drawing; the frame step keeps its 60 Hz.
        int target = engine::Quality::of(app.engine()).targetFrameRate();
        if (target > 0 && now - lastDrawn < std::chrono::duration<double>(1.0 / target) * kDrawSlack) {
            SDL_Delay(1);
            continue;
        }
        lastDrawn = now;
        app.draw();
        app.window()->present();
        // The sound library loads behind the first frame, not before it.
        if (!mixerRequested) {
            mixerRequested = true;
            host::SdlAudio::preloadMixer();
        }
        if (reportFirstFrame) {
            auto utc = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::system_clock::now().time_since_epoch());
            std::printf("first-frame-utc-ms %lld\n", static_cast<long long>(utc.count()));
            return 0;
        }
        // The GL driver builds every program's code behind the splash, not at a popup's first show.
        if (!warmedUp) {
            warmedUp = true;
            app.renderer()->warmUp();
            driverCodeReleased = now;
        }
        if (now - driverCodeReleased >= kDriverCodeEvery) {
            driverCodeReleased = now;
            app.renderer()->releaseDriverCode();
        }
        if (steps == 0) SDL_Delay(1);
    }
    return 0;
}
