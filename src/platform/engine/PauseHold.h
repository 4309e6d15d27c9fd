#pragma once
// One reason for the app to stay paused, handed out by `Engine::holdPause`: a full-screen ad on
// screen, the app sent to the background. The app pauses when the first hold is taken and
// resumes when the last is released, so that a minimise during an ad, or an ad over an ad, never
// lets the game run while something still covers it. A hold is released when it is destroyed,
// moved over or released; it may outlive its engine, and then has nothing left to release.

#include <memory>

namespace engine {

// The engine's count of holds (see Engine.h).
struct PauseHolds;

class [[nodiscard]] PauseHold {
  public:
    PauseHold() = default;
    ~PauseHold() { release(); }
    PauseHold(PauseHold&& other) noexcept = default;
    PauseHold& operator=(PauseHold&& other) noexcept;
    PauseHold(const PauseHold&) = delete;
    PauseHold& operator=(const PauseHold&) = delete;

    // Gives the hold up now (the app resumes if it was the last); does nothing a second time.
    void release();
    bool held() const { return !holds_.expired(); }

  private:
    friend class Engine;
    explicit PauseHold(std::weak_ptr<PauseHolds> holds) : holds_(std::move(holds)) {}

    std::weak_ptr<PauseHolds> holds_;  // empty once released, or once its engine is gone
};

}  // namespace engine
