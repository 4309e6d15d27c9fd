#pragma once
// The pointer and the keys, as this frame sees them. The host (or the test driver) pushes raw
// events whenever they arrive; the engine's input phase turns the queue into this frame's state:
// where the pointer is, whether it is held, and whether it went down or up during the frame.
// One pointer is enough (mouse and touch are the same); positions are screen pixels, y down.
// One Input lives in each engine, as a service; main thread only.

#include <functional>
#include <unordered_set>
#include <vector>

#include "platform/engine/FrameHook.h"
#include "platform/input/Key.h"
#include "platform/math/Math.h"

namespace engine {

class Engine;

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    Vec2 position{0};
};

class Input {
  public:
    // The engine's input, made (with its frame hook) on first use.
    static Input& of(Engine& engine);
    // The current engine's input, or null when it has none yet.
    static Input* currentOrNull();

    explicit Input(Engine& engine);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // ---- fed by the host ----
    void pushPointerDown(Vec2 position);
    void pushPointerMove(Vec2 position);
    void pushPointerUp(Vec2 position);
    void pushKeyDown(Key key);
    void pushKeyUp(Key key);
    // Something above the game that takes events before they are queued (the UI's overlays, the
    // app paused or not): an event it takes (true) never reaches a frame.
    using PointerFilter = std::function<bool(const PointerEvent&)>;
    using KeyFilter = std::function<bool(Key, bool down)>;
    void setFilters(PointerFilter pointer, KeyFilter key);

    // ---- this frame ----
    bool pointerHeld() const { return held_; }
    bool pointerPressedThisFrame() const { return pressed_; }
    bool pointerReleasedThisFrame() const { return released_; }
    Vec2 pointerPosition() const { return position_; }
    // Movement since the previous frame, in pixels.
    Vec2 pointerDelta() const { return delta_; }
    // This frame's pointer events in arrival order; a quick tap gives a down and an up in one frame.
    const std::vector<PointerEvent>& pointerEvents() const { return frameEvents_; }
    bool keyPressedThisFrame(Key key) const { return keysPressed_.count(int(key)) > 0; }
    bool keyHeld(Key key) const { return keysHeld_.count(int(key)) > 0; }

    // Turns the queued events into this frame's state; the input phase calls it.
    void beginFrame();

  private:
    struct KeyEvent {
        Key key;
        bool down;
    };
    Engine& engine_;
    FrameHook hook_;
    void pushPointer(PointerEvent event);
    void pushKey(Key key, bool down);

    PointerFilter pointerFilter_;
    KeyFilter keyFilter_;
    std::vector<PointerEvent> queue_;
    std::vector<KeyEvent> keyQueue_;
    std::vector<PointerEvent> frameEvents_;
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    Vec2 position_{0};
    Vec2 delta_{0};
    std::unordered_set<int> keysHeld_;
    std::unordered_set<int> keysPressed_;
};

}  // namespace engine
