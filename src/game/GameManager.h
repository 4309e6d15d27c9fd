#pragma once
// The game's manager. It waits for the services layer to hand over (the start-up gates are done)
// and then starts the game; the level cycle joins it later, and until then the hand-over shows
// the game scene's start screen.

#include "game/Singleton.h"
#include "platform/core/Handle.h"
#include "platform/scene/GameObject.h"

namespace muster {

class GameManager : public Singleton<GameManager> {
  public:
    // The screen shown when the game starts (set by the scene).
    engine::Handle<engine::GameObject> startScreen;
    // Whether the hand-over has reached the game.
    bool isGameStarted() const { return started_; }

    void start() override;
    void onDestroy() override;

  private:
    void OnFinishShowLanAge(int flag);
    int subscription_ = 0;
    bool started_ = false;
};

}  // namespace muster
