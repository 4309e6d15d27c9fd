#pragma once
// Builds the world of each level: it picks the track module for the level number and mode,
// places three start pieces, the module and, in the backward mode, the defence ending, then the
// battle board and the scenery. A moment later it collects the track's splines, along which the
// crowd runs.

#include <set>
#include <string>
#include <vector>

#include "game/Singleton.h"
#include "game/track/BestLine.h"
#include "game/track/ModuleInfo.h"
#include "platform/core/Handle.h"
#include "platform/spline/Spline.h"

namespace muster {

class BattleController;
class TriggerChangeDirection;

class LevelController : public Singleton<LevelController> {
  public:
    static constexpr int kTries = 100;
    static constexpr float kStartPieceBack = 12.5f;
    static constexpr float kEndingClearance = 25;
    static constexpr float kSplineDelay = 0.001f;

    ModulesContainer modulesContainer;
    std::vector<ModuleInfo> listEndHard1, listEndHard2, listEndHard3, listEndHard4;
    std::vector<engine::Handle<engine::Spline>> splinePaths;
    std::vector<ModuleInfo> currentLevel;
    std::vector<engine::Handle<TriggerChangeDirection>> triggerChanges;
    std::string moduleStart = "Modules/ModuleStart";
    std::string backwardPath = "Modules/BackwardPath";
    std::string battleController = "Board/BattleController";
    engine::Handle<BattleController> currentBattleController;
    float mapLength = 0;
    // The gate pairs and waiting runners of the built road in road order, and the runner
    // templates they take from the pool.
    std::vector<RoadStep> road;
    std::set<std::string> roadRunners;
    int testStatus = 0, levelTest = 0, theme = 0;
    std::vector<int> mapHasGen;

    void awake() override;
    void start() override;
    void LoadMap(int level);
    void GenerateLevel();
    void LoadSplinePath();
    // The spline the crowd is on: among those whose nearest sample to `position` lies past their
    // start, the one whose origin is nearest. False when none qualifies.
    bool GetProject(engine::Vec3 position, engine::Spline*& spline, engine::SplineSample& evalResult) const;
    // A second way of filling the level: from the remote list "cf_map_level_N" of module codes,
    // or composed at random by difficulty; stored as codes in "qrn_mapdata".
    void GenStartLevel(int level);

    // The module a normal level builds, or none; `R(2, N)` with the recent picks avoided.
    static const ModuleInfo* pickNormal(const std::vector<ModuleInfo>& table, int level,
                                        std::vector<int>& recent, engine::Random& random);
};

}  // namespace muster
