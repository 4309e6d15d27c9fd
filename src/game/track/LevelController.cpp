/*
 * Chooses the modules of a level and lays them out end to end with a moving cursor and a heading.
 * LoadMap settles the theme and the track, fills currentLevel and calls GenerateLevel, which
 * places the pieces, the board and the scenery, and schedules LoadSplinePath. GetProject can find
 * a spline only after that last step. GenStartLevel fills currentLevel in another way and builds
 * nothing itself. The lists made in awake supply its end modules.
 */
#include "game/track/LevelController.h"

#include <algorithm>
#include <cmath>

#include "ads/ingame/AdCanvasHelper.h"
#include "foundation/GameKeys.h"
#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/PlayerPrefsUtil.h"
#include "game/GameRandom.h"
#include "game/board/BattleController.h"
#include "game/chase/BackwardLevel.h"
#include "game/chase/EnemyFactory.h"
#include "game/chase/TriggerChangeDirection.h"
#include "game/flow/GameManager.h"
#include "game/track/EnvironmentController.h"
#include "game/track/ItemMapModel.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Quality.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace muster {

namespace {
constexpr int kFirstThemedLevel = 6;
constexpr int kThemes = 4;
constexpr float kNoDistance = 100000;
}  // namespace

// Gives each module its index in its own table as id, then copies it into a list by difficulty.
// The id must be set before the copy, since GenStartLevel writes it into the stored codes. A
// hardlevel other than 2, 3 or 4 goes to the first list.
void LevelController::awake() {
    Singleton<LevelController>::awake();
    listEndHard1.clear();
    listEndHard2.clear();
    listEndHard3.clear();
    listEndHard4.clear();
    currentLevel.clear();
    mapHasGen.clear();
    for (auto* table : {&modulesContainer.mapItemJump, &modulesContainer.mapItemModule,
                        &modulesContainer.mapItemSpeed, &modulesContainer.mapItemTurning})
        for (size_t i = 0; i < table->size(); ++i) {
            ModuleInfo& m = (*table)[i];
            m.id = int(i);
            (m.hardlevel == 2   ? listEndHard2
             : m.hardlevel == 3 ? listEndHard3
             : m.hardlevel == 4 ? listEndHard4
                                : listEndHard1)
                .push_back(m);
        }
}

void LevelController::start() {
    AdCanvasHelper::InitClick(true, 10000, "");
}

// Levels up to the table's size map straight to a module: with 10 modules, level 4 takes index 3.
// From level 11 on, the pick is random and starts at index 2, so the first two modules do not come
// back. The result points into the table, and is null when the table is empty or no fresh index
// turns up in kTries draws.
const ModuleInfo* LevelController::pickNormal(const std::vector<ModuleInfo>& table, int level,
                                              std::vector<int>& recent, engine::Random& random) {
    int n = int(table.size());
    if (n == 0) return nullptr;
    // A stored level below 1 builds the first track.
    if (level < 1) level = 1;
    if (level <= n) return &table[size_t(level - 1)];
    for (int i = 0; i < kTries; ++i) {
        int a = rangeR(random, 2, n);
        if (std::find(recent.begin(), recent.end(), a) != recent.end()) continue;
        recent.push_back(a);
        // Forgets the oldest pick once more than half the table is remembered: with 10 modules,
        // the sixth pick drops the first.
        if (int(recent.size()) > n / 2) recent.erase(recent.begin());
        return a >= 0 && a < n ? &table[size_t(a)] : nullptr;
    }
    return nullptr;
}

// testStatus 0 is ordinary play; 1 and 2 build levelTest instead of the level passed in, 1 with a
// fixed theme and 2 in the backward mode.
void LevelController::LoadMap(int level) {
    AdCanvasHelper::FreeAll();
    auto& prefs = PlayerPrefsBase::Instance();
    // The level built last is built again after a loss, or at a relaunch before it was won: it
    // keeps the theme and the track it had, so that a retry looks like the level it repeats.
    const bool backwardMode = testStatus == 2 || GameManager::GameMode == GAMEMODE::BACKWARD;
    // Level and mode share one number, so the same level in the other mode counts as a new one:
    // level 7 gives 14 in normal mode and 15 in backward mode.
    const int built = 2 * level + (backwardMode ? 1 : 0);
    // Must be read before the two keys are overwritten further down.
    const bool again = testStatus == 0 && prefs.get(game_keys::kBuiltLevel) == built;
    const int keptTrack = again ? prefs.get(game_keys::kBuiltTrack) : -1;
    if (testStatus == 2) {
        level = levelTest;
        GameManager::GameMode = GAMEMODE::BACKWARD;
    } else if (testStatus == 1) {
        level = levelTest;
        GameRes::SetLevel(Level_type::Normal, levelTest);
        PlayerPrefsUtil::countTheme(theme);
    } else if (GameRes::GetLevel(Level_type::Normal) < kFirstThemedLevel) {
        PlayerPrefsUtil::countTheme(0);
    } else if (!again) {
        // Steps through the themes in a circle: 2 goes to 3, and 3 goes back to 0. A negative
        // stored value also ends at 0.
        int next = PlayerPrefsUtil::countTheme() + 1;
        PlayerPrefsUtil::countTheme(next > kThemes - 1 || next < 0 ? 0 : next);
    }
    currentLevel.clear();
    road.clear();
    roadRunners.clear();
    engine::Random& random = engine::Engine::current().random();
    int track = -1;
    if (GameManager::GameMode == GAMEMODE::NORMAL) {
        const auto& table = modulesContainer.mapStart;
        // The kept index is checked against the table, which may be shorter than when the index
        // was stored. Reusing it leaves the list of recent picks alone.
        const ModuleInfo* m = keptTrack >= 0 && keptTrack < int(table.size())
                                  ? &table[size_t(keptTrack)]
                                  : pickNormal(table, level, mapHasGen, random);
        if (m) {
            currentLevel.push_back(*m);
            track = int(m - table.data());
        }
    } else {
        const auto& table = modulesContainer.backwardLevels;
        int m = int(table.size());
        if (m > 0) {
            // Order of choice: the kept track, then the level's own track, then a random one from
            // the upper half of the table. With 8 tracks, level 3 takes index 2 and level 9 draws
            // from index 4 up.
            int index = keptTrack >= 0 && keptTrack < m ? keptTrack
                        : level >= 1 && level <= m      ? level - 1
                                                        : rangeR(random, m / 2, m);
            track = std::clamp(index, 0, m - 1);
            currentLevel.push_back(table[size_t(track)]);
        }
        engine::Quality::of(engine::Engine::current()).setShadows(false);
    }
    // Test builds leave the record of ordinary play as it was. A track of -1, stored when nothing
    // was found, makes the next load choose afresh.
    if (testStatus == 0) {
        prefs.set(game_keys::kBuiltLevel, built);
        prefs.set(game_keys::kBuiltTrack, track);
    }
    GenerateLevel();
}

// Works from currentLevel and appends to road and roadRunners without emptying them, so LoadMap
// clears those first.
void LevelController::GenerateLevel() {
    engine::Engine& e = engine::Engine::current();
    for (auto& child : gameObject().children()) engine::GameObject::destroy(child.get());
    splinePaths.clear();
    mapLength = 0;
    engine::Vec3 cursor{0};
    float heading = 0;
    bool turned = false;
    bool backward = GameManager::GameMode == GAMEMODE::BACKWARD;
    // Places a piece at the cursor without moving it; the caller advances the cursor by the
    // piece's length.
    auto place = [&](const std::string& path, float yaw) -> engine::GameObject* {
        engine::GameObject* made = e.instantiate(path, &gameObject());
        if (!made) return nullptr;
        made->transform().setPosition(cursor);
        made->transform().setRotation(engine::quatFromEuler({0, yaw, 0}));
        return made;
    };
    // A piece that is missing or has no model counts as 0 long, so the next one takes its place.
    auto lengthOf = [](engine::GameObject* made) {
        auto* model = made ? made->getComponent<ItemMapModel>() : nullptr;
        return model ? model->moduleInfo.length : 0.0f;
    };
    if (backward) {
        // The three path pieces run towards positive z from 0. The cursor is then put at -25,
        // because the track itself runs towards negative z.
        for (int i = 0; i < 3; ++i) cursor.z += lengthOf(place(backwardPath, 0));
        cursor.z = -kEndingClearance;
    } else {
        // With start pieces 25 long, they stand at -12.5, 12.5 and 37.5, and the track begins at
        // 62.5.
        cursor.z = -kStartPieceBack;
        for (int i = 0; i < 3; ++i) cursor.z += lengthOf(place(moduleStart, 0));
    }
    for (const ModuleInfo& info : currentLevel) {
        engine::GameObject* made = place(info.pathRes, heading);
        auto* model = made ? made->getComponent<ItemMapModel>() : nullptr;
        if (!model) {
            engine::Log::error("game: module " + info.pathRes +
                               " has no ModuleInfo; the level builds without it");
            continue;
        }
        std::vector<RoadStep> steps = roadSteps(*made, roadRunners);
        road.insert(road.end(), steps.begin(), steps.end());
        const ModuleInfo& m = model->moduleInfo;
        // Taken before a turn changes the heading, so it describes the direction in which this
        // module was placed.
        float sinH = std::sin(heading * engine::kDeg2Rad);
        // Tested before the module type, so the heading changes at most once and a later turning
        // module is laid like a straight one. After the turn the cursor moves along x alone: at
        // heading 90 it gains the full length, at -90 it loses it.
        if (turned) {
            cursor.x += sinH * m.length;
        } else if (m.type == ModuleType::Turning) {
            heading += m.turnAngle;
            turned = true;
            if (backward) {
                cursor.x += m.width;
                cursor.z -= m.length;
            } else {
                // Uses the new heading, so the sign of the turn decides the side. A 90 degree turn
                // 30 wide and 40 long moves the cursor by 30 in x and 40 in z.
                cursor.x += std::sin(heading * engine::kDeg2Rad) * m.width;
                cursor.z += m.length;
            }
        } else {
            cursor.z += backward ? -m.length : m.length;
        }
        mapLength += m.length;
    }
    // The callback holds a handle because the controller may be gone when the delay ends. Until it
    // runs, splinePaths is empty and GetProject returns false.
    engine::Handle<LevelController> self(this);
    invoke(
        [self] {
            if (self) self->LoadSplinePath();
        },
        kSplineDelay);
    if (backward) {
        if (engine::GameObject* ending = place("EndingDefend", heading)) {
            engine::Vec3 f = ending->transform().forward();
            engine::Vec3 p = ending->transform().position();
            // Moves the board 25 units behind the ending, measured along the ending's own forward
            // direction. The half turn below makes the board face the opposite way.
            cursor = {p.x - kEndingClearance * f.x, p.y, p.z - kEndingClearance * f.z};
        }
        heading += 180;
    }
    // Cleared first, so a board that cannot be made does not leave the previous level's controller
    // in the handle.
    currentBattleController.reset();
    if (engine::GameObject* board = place(battleController, heading))
        if (auto* controller = board->getComponent<BattleController>()) {
            currentBattleController = engine::Handle<BattleController>(controller);
            controller->Initialize();
        }
    // Comes last because the cursor now marks where the board stands, which is the track's end for
    // the scenery.
    if (auto* scenery = EnvironmentController::Instance()) scenery->DisplayElements(cursor.x, cursor.z);
}

// In the backward mode the turn triggers and the level's waves go to the enemy factory as well.
// The waves pointer is null when the track holds no BackwardLevel.
void LevelController::LoadSplinePath() {
    splinePaths.clear();
    if (GameManager::GameMode == GAMEMODE::BACKWARD) {
        triggerChanges.clear();
        std::vector<TriggerChangeDirection*> found;
        gameObject().getComponentsInChildren(found);
        for (auto* t : found) triggerChanges.emplace_back(t);
        auto* waves = gameObject().getComponentInChildren<BackwardLevel>();
        if (auto* factory = EnemyFactory::Instance()) factory->PrepareLevel(triggerChanges, waves);
    }
    std::vector<engine::Spline*> splines;
    gameObject().getComponentsInChildren(splines);
    for (auto* s : splines) splinePaths.emplace_back(s);
}

bool LevelController::GetProject(engine::Vec3 position, engine::Spline*& spline,
                                 engine::SplineSample& evalResult) const {
    spline = nullptr;
    float best = kNoDistance;
    for (auto& handle : splinePaths) {
        engine::Spline* s = handle.get();
        // A spline of a track already destroyed is skipped.
        if (!s || s->points().size() < 2) continue;
        engine::SplineSample sample = s->project(position);
        // Written as a negation so that a percent that is not a number is rejected too. A position
        // that projects onto the very start, percent 0, does not count as on the spline.
        if (!(sample.percent > 0 && sample.percent <= 1)) continue;
        float distance = glm::length(s->transform().position() - position);
        if (distance < best) {
            best = distance;
            spline = s;
            // Written only for a better candidate, so evalResult keeps the caller's value when the
            // function returns false.
            evalResult = sample;
        }
    }
    return spline != nullptr;
}

void LevelController::GenStartLevel(int level) {
    constexpr int kMinCodeText = 10;
    auto& prefs = PlayerPrefsBase::Instance();
    currentLevel.clear();
    std::vector<int> codes;
    std::string remote = prefs.get(game_keys::kRemoteLevel(level));
    auto tableOf = [&](int kind) -> const std::vector<ModuleInfo>* {
        switch (kind) {
            case 1:
                return &modulesContainer.mapItemJump;
            case 2:
                return &modulesContainer.mapItemModule;
            case 3:
                return &modulesContainer.mapItemSpeed;
            case 4:
                return &modulesContainer.mapItemTurning;
            default:
                return nullptr;
        }
    };
    // Shorter remote text, an empty one included, counts as no list and leads to the random
    // composition.
    if (int(remote.size()) > kMinCodeText) {
        for (const std::string& part : engine::split(remote, ',')) {
            int code = int(engine::parseInt(engine::trim(part)));
            // Codes between -999 and 999 stand for a start piece, whatever their value.
            if (code > -1000 && code < 1000) {
                ModuleInfo start;
                start.pathRes = moduleStart;
                currentLevel.push_back(start);
                codes.push_back(code);
                continue;
            }
            // The thousands name the table and the rest the index: 2005 is entry 5 of
            // mapItemModule. A code with an unknown table or an index past its end is dropped from
            // the level and from the stored list.
            const auto* table = tableOf(code / 1000);
            int id = code % 1000;
            if (!table || id < 0 || id >= int(table->size())) continue;
            currentLevel.push_back((*table)[size_t(id)]);
            codes.push_back(code);
        }
    } else {
        // A clock-seeded composition: an end module by difficulty, jumps and plain modules that
        // grow with the level, sometimes a speed module, and fillers up to a minimum length.
        engine::Random random(uint64_t(engine::Engine::current().wallClock().utcMillis()));
        int hard3 = PlayerPrefsUtil::Count4Hard3(), hard4 = PlayerPrefsUtil::Count4Hard4();
        const std::vector<ModuleInfo>* end = &listEndHard1;
        // The counters raise the odds with each call: at 3 the chance is 3 in 10, at 10 it is
        // certain. The hardest list is drawn first, and the next one gets its draw when that
        // misses. A list that is chosen has its counter reset, so 1 is stored for it below.
        if (!listEndHard4.empty() && random.range(0, 10) < hard4) {
            end = &listEndHard4;
            hard4 = 0;
        } else if (!listEndHard3.empty() && random.range(0, 10) < hard3) {
            end = &listEndHard3;
            hard3 = 0;
        } else if (!listEndHard2.empty() && level > 3) {
            end = &listEndHard2;
        }
        PlayerPrefsUtil::Count4Hard3(hard3 + 1);
        PlayerPrefsUtil::Count4Hard4(hard4 + 1);
        // Returns the length added, or 0 for an empty table, which the filler loop takes as a sign
        // to stop.
        auto add = [&](const std::vector<ModuleInfo>& table, int kind) {
            if (table.empty()) return 0.0f;
            const ModuleInfo& m = table[size_t(random.range(0, int(table.size())))];
            currentLevel.push_back(m);
            codes.push_back(kind * 1000 + m.id);
            return m.length;
        };
        // Level 3 needs at least 25 units; from level 18 on the minimum stays at 40.
        float minLength = std::min(40.0f, 22.0f + float(level));
        float length = 0;
        // Level 12 gives 3 jumps and 3 plain modules.
        int count = 1 + level / 5;
        for (int i = 0; i < count; ++i) length += add(modulesContainer.mapItemJump, 1);
        for (int i = 0; i < count; ++i) length += add(modulesContainer.mapItemModule, 2);
        if (random.range(0, 3) == 0) length += add(modulesContainer.mapItemSpeed, 3);
        // The guard bounds the loop when modules are very short.
        for (int guard = 0; length < minLength && guard < kTries; ++guard) {
            float added = add(modulesContainer.mapItemModule, 2);
            if (added <= 0) break;
            length += added;
        }
        if (!end->empty()) {
            const ModuleInfo& m = (*end)[size_t(random.range(0, int(end->size())))];
            currentLevel.push_back(m);
            // The end lists mix modules from four tables, so the thousands come from the module's
            // own type.
            codes.push_back(int(m.type) * 1000 + m.id);
        }
    }
    std::string stored;
    // Joins the codes with commas, the form the remote list is read in: 1002 and 2005 become
    // "1002,2005".
    for (size_t i = 0; i < codes.size(); ++i) stored += (i ? "," : "") + std::to_string(codes[i]);
    PlayerPrefsUtil::mapdata(stored);
}

}  // namespace muster
