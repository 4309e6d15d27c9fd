#pragma once
// The game's manager: it owns the level's states, creates each level (returning the last one's
// units to their pool, building the track, resetting the crowd and the camera), starts the run
// when Play is pressed and wraps the services the game's screens ask for (the connection check,
// interstitials, banners). The first level comes with the services layer's hand-over; every
// later one from the result screen.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/StaticEvent.h"
#include "game/Singleton.h"
#include "game/flow/GameStates.h"
#include "platform/core/Handle.h"
#include "platform/scene/GameObject.h"

namespace muster {

class DataManager;
class UIManager;
class CrowdController;
class LevelController;
class AICharacter;
class AllyRunner;
class AdsNativeObject;
class EnemyChaser;

using RunnerList = std::shared_ptr<std::vector<engine::Handle<AllyRunner>>>;
using UnitList = std::shared_ptr<std::vector<engine::Handle<AICharacter>>>;
using ChaserList = std::shared_ptr<std::vector<engine::Handle<EnemyChaser>>>;

class GameManager : public Singleton<GameManager> {
  public:
    // Process-wide states, reset with the engine.
    static ::muster::GameState GameState;
    static ::muster::BattleState BattleState;
    static GAMEMODE GameMode;
    static bool IsLowEndDevice;
    // The board of the current level joins this to start its fight.
    static StaticEvent<>& onBattleStart();

    engine::Handle<DataManager> dataManager;
    engine::Handle<UIManager> uiManager;
    engine::Handle<CrowdController> crowdController;
    engine::Handle<LevelController> levelController;
    // What goes back to the pool "Character" when the next level is created. Each is the very
    // list object of its owner (the board's units, the crowd, the chasers).
    UnitList listDespawn = std::make_shared<std::vector<engine::Handle<AICharacter>>>();
    RunnerList runners = std::make_shared<std::vector<engine::Handle<AllyRunner>>>();
    ChaserList chasers = std::make_shared<std::vector<engine::Handle<EnemyChaser>>>();

    void awake() override;
    void start() override;
    void onDestroy() override;

    void CreateLevel();
    void StartLevel();
    void StartBattle();
    // Runs `action` when the connection check passes; otherwise the no-connection popup shows.
    void CheckConnect(const std::function<void()>& action);
    void ShowAdsFull(const std::string& txt, int level, bool isShow2, bool isCheckNumOver,
                     bool isCheckDeltaTime, std::function<void()> action, int index);
    void ShowAdsCollapse(const std::string& placement, const std::string& bn, int value);
    void ShowBanner(const std::string& txt);
    void FreeAdsNative(AdsNativeObject* nativeObj);
    void AddToDespawnListAICharacter(UnitList list) { listDespawn = std::move(list); }
    void AddToDespawnListRunner(RunnerList list) { runners = std::move(list); }
    void AddToDespawnListChaser(ChaserList list) { chasers = std::move(list); }
    void SwitchGameState(::muster::GameState s) { GameState = s; }
    void SwitchBattleState(::muster::BattleState s) { BattleState = s; }
    void SetGameMode(GAMEMODE mode) { GameMode = mode; }

    // Whether the hand-over has reached the game (a level was created).
    bool isGameStarted() const { return started_; }
    // Levels created since the game scene started.
    int levelsCreated() const { return levelsCreated_; }

  private:
    int subscription_ = 0;
    bool started_ = false;
    int levelsCreated_ = 0;
};

}  // namespace muster
