/*
 * Joins the player's presses to the board, the path search and the figure. Starting up hands this
 * controller to the level and the figure, then loads the chosen level or an empty board. After
 * that each frame looks for a press, turns the pressed collider into its cell and, if a path
 * exists, sends the figure along it.
 */
#include "game/treasure/FindTreasureAdventure.h"

#include <fmt/format.h>

#include <variant>

#include "foundation/GameKeys.h"
#include "game/treasure/Board.h"
#include "game/treasure/FindTreasureLevel.h"
#include "game/treasure/MapObjects.h"
#include "game/treasure/PlayerObj.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderPresses.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Settings.h"

namespace muster::FindTreasure {

std::optional<int> FindTreasureAdventure::level() const {
    auto* settings = engine::Engine::current().service<engine::Settings>();
    constexpr IntKey key = game_keys::kTreasureLevel;
    if (!settings) return key.fallback;
    // An unset key gives the fallback, but a value of another type gives nothing, and start() then
    // reports it and loads an empty board.
    std::optional<engine::SettingValue> value = settings->get(key.name);
    if (!value) return key.fallback;
    if (const int32_t* i = std::get_if<int32_t>(&*value)) return *i;
    return std::nullopt;
}

void FindTreasureAdventure::awake() {
    Registration::claim(*this);
    engine::ColliderPresses::of(engine::Engine::current());
}

void FindTreasureAdventure::start() {
    FindTreasureLevel* levels = levelController.get();
    if (!levels) {
        engine::Log::error("treasure: the board has no level controller");
        return;
    }
    // Must come before any loading: it finds the grid and stores the manager through which the
    // level reaches the figure.
    levels->Initialize(this);
    if (PlayerObj* player = playerObj.get()) player->Initialize(this);
    std::optional<int> n = level();
    if (!n) {
        engine::Log::error(
            fmt::format("treasure: \"{}\" is not a whole number", game_keys::kTreasureLevel.name));
        levels->LoadEmpty();
        return;
    }
    levels->LoadLevel(*n);
}

void FindTreasureAdventure::update() {
    PlayerObj* player = playerObj.get();
    // Presses during a walk are dropped, so a path is never replaced halfway between two cells.
    if (!player || player->isInteracting) return;
    const auto& press = engine::ColliderPresses::of(engine::Engine::current()).pressed();
    if (!press || !press->collider) return;
    PressCell(nodeOf(&press->collider->gameObject()));
}

void FindTreasureAdventure::PressCell(Node* cell) {
    PlayerObj* player = playerObj.get();
    FindTreasureLevel* levels = levelController.get();
    if (!cell || !player || !levels || player->isInteracting) return;
    // This has to precede the search, because FindPath skips cells that are not walkable, the goal
    // included.
    if (dynamic_cast<Mob*>(cell->obj.get())) cell->walkable = true;
    auto path = levels->FindPath(player->currentNodeStand.get(), cell);
    // No path at all leaves the figure as it is, which differs from the empty path handled below.
    if (!path) return;
    player->MoveToPath(*path);
    // The figure's own cell: the walk ends before it begins.
    if (path->empty()) player->StopWalking();
}

}  // namespace muster::FindTreasure
