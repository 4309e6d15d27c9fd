/*
 * Turns the live battle into the JSON text of the `board` record and into the totals for the
 * `stats` record. Both entry points look up the current board afresh at each call and only read
 * from it, so no state is kept between them. For the record a camera is chosen first, and a
 * Projector then carries it through tiles, enemies, plane and flyer. Fighters are counted from the
 * board's own lists, but projectiles and particles from a walk over the engine's objects, so those
 * two are counted even without a board.
 */
#include "Board.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "game/board/AirSupport.h"
#include "game/board/BattleController.h"
#include "game/board/SupplyCoin.h"
#include "game/board/Tiled.h"
#include "game/flow/GameManager.h"
#include "game/track/LevelController.h"
#include "game/units/AICharacter.h"
#include "game/units/RocketProjectile.h"
#include "game/units/SimpleProjectile.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Screen.h"

namespace muster::drive {

namespace {

using Json = nlohmann::ordered_json;

// The switch has no default, so a compiler can warn when a new state is not handled; a value
// outside the enumerators reads as NONE.
const char* stateName(BattleState s) {
    switch (s) {
        case BattleState::NONE:
            return "NONE";
        case BattleState::PREPARE:
            return "PREPARE";
        case BattleState::FIGHT:
            return "FIGHT";
        case BattleState::FINISH:
            return "FINISH";
    }
    return "NONE";
}

BattleController* currentBoard() {
    LevelController* level = LevelController::Instance();
    return level ? level->currentBattleController.get() : nullptr;
}

// A float as JSON with two decimals, so that records stay short and stable.
Json rounded(float v) {
    // JSON has no NaN or infinity, so both become null. The division is done in double: 33.337f
    // gives 3334 / 100 and prints as 33.34, where a float result would print a long tail of
    // digits.
    return std::isfinite(v) ? Json(std::round(double(v) * 100) / 100) : Json(nullptr);
}

class Projector {
  public:
    Projector(engine::Engine& engine, const engine::Camera* camera)
        : screen_(engine::Screen::of(engine)), camera_(camera) {}
    // The point on the screen, or null when it lies behind the camera.
    Json at(engine::Vec3 world) const {
        if (!camera_) return nullptr;
        engine::Vec3 p = screen_.worldToScreenPoint(*camera_, world);
        // A point behind the camera can still come out with a plausible x and y, so depth decides.
        // A point in front but beside the screen keeps its coordinates, which may be negative or
        // larger than the screen.
        if (p.z <= 0) return nullptr;
        return Json{{"x", std::lround(p.x)}, {"y", std::lround(p.y)}};
    }

  private:
    const engine::Screen& screen_;
    const engine::Camera* camera_;
};

Json unitJson(const AICharacter& u, const Projector& project) {
    return Json{{"id", u.gameObject().instanceId()},
                {"type", u.chessType == ChessType::MELEE ? "melee" : "ranged"},
                {"level", u.level},
                {"active", u.isActive},
                {"health", rounded(u.stats.currentHealth)},
                {"screen", project.at(u.transform().position())}};
}

}  // namespace

std::string boardRecord(engine::Engine& engine) {
    BattleController* board = currentBoard();
    Json data{{"state", stateName(GameManager::BattleState)}};
    if (!board) return data.dump();
    // The board's own camera is preferred to the main one. With neither, each screen point in the
    // record is null and the rest is still reported.
    const engine::Camera* camera = board->cam.get() ? board->cam.get() : engine::Camera::main(engine);
    Projector project(engine, camera);
    Json tiles = Json::array();
    for (auto& h : board->gridAlly) {
        Tiled* tile = h.get();
        if (!tile) continue;
        Json t{{"index", tile->index}, {"screen", project.at(tile->transform().position())}};
        AICharacter* unit = tile->character.get();
        t["unit"] = unit ? unitJson(*unit, project) : Json(nullptr);
        if (unit) {
            // A unit the tile holds but the board no longer lists, or one back in its pool.
            bool listed = board->characterSupport.get() == unit;
            for (auto& a : board->allyCrowd) listed = listed || a.get() == unit;
            // Added only when there is a unit: indexing the null of an empty tile by key would
            // turn it into an object.
            t["unit"]["listed"] = listed;
            t["unit"]["shown"] = unit->gameObject().activeInHierarchy();
        } else if (tile->character.token()) {
            t["missing"] = true;  // it held a unit that was destroyed
        }
        tiles.push_back(t);
    }
    Json enemies = Json::array();
    for (auto& h : board->enemyCrowd)
        if (AICharacter* u = h.get()) {
            Json e = unitJson(*u, project);
            e["index"] = u->index;
            enemies.push_back(e);
        }
    data["tiles"] = tiles;
    data["enemies"] = enemies;
    data["ally_health"] =
        Json{{"current", rounded(board->currentAllyHealth)}, {"total", rounded(board->totalAllyHealth)}};
    data["enemy_health"] =
        Json{{"current", rounded(board->currentEnemyHealth)}, {"total", rounded(board->totalEnemyHealth)}};
    AirSupport* plane = board->airSupport.get();
    // Null stands for no plane, an inactive plane and a plane that cannot be projected alike.
    data["plane"] = plane && plane->gameObject().activeInHierarchy()
                        ? project.at(plane->transform().position())
                        : Json(nullptr);
    SupplyCoin* flyer = board->supplyCoin.get();
    data["flyer"] = flyer && flyer->gameObject().activeInHierarchy()
                        ? project.at(flyer->transform().position())
                        : Json(nullptr);
    return data.dump();
}

BattleCounts battleCounts(engine::Engine& engine) {
    BattleCounts counts;
    if (BattleController* board = currentBoard()) {
        // Allies come from allyFighter here, not from allyCrowd, which `listed` in the record is
        // checked against.
        for (const UnitHandles* side : {&board->allyFighter, &board->enemyCrowd})
            for (auto& h : *side)
                if (AICharacter* u = h.get(); u && u->isActive) ++counts.fighters;
    }
    engine.forEachObject([&](engine::GameObject& object) {
        if (!object.activeInHierarchy()) return;
        // An object with both components counts as one projectile.
        if (object.getComponent<SimpleProjectile>() || object.getComponent<RocketProjectile>())
            ++counts.projectiles;
        if (auto* p = object.getComponent<engine::ParticleSystem>()) counts.particles += p->particleCount();
    });
    return counts;
}

}  // namespace muster::drive
