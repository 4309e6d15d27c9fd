#pragma once
// A frame hook's ownership, handed out by `Engine::addFrameHook`: while the handle lives, its
// hook runs in its phase every frame; once the handle is destroyed, moved over or removed, the
// hook runs no more (a hook may end itself while it runs). A subsystem that lives in the engine
// keeps its handle as a member, so that it leaves the frame when it goes. The handle may outlive
// its engine, and then has nothing left to remove: it never reaches a later engine's hooks.

#include <memory>

namespace engine {

// The engine's record of one hook (see Engine.h).
struct FrameHookEntry;

class [[nodiscard]] FrameHook {
  public:
    FrameHook() = default;
    ~FrameHook() { remove(); }
    FrameHook(FrameHook&& other) noexcept = default;
    FrameHook& operator=(FrameHook&& other) noexcept;
    FrameHook(const FrameHook&) = delete;
    FrameHook& operator=(const FrameHook&) = delete;

    // Ends the hook now; does nothing when it has ended already or its engine is gone.
    void remove();
    // Whether the hook still runs: neither removed nor left behind by its engine.
    bool active() const;

  private:
    friend class Engine;
    explicit FrameHook(std::weak_ptr<FrameHookEntry> entry) : entry_(std::move(entry)) {}

    std::weak_ptr<FrameHookEntry> entry_;  // empty once its engine lets the hooks go
};

}  // namespace engine
