/*
 * Gives the end point its manager, and lets health items and monsters show their number and act on
 * the figure that reaches them.
 */
#include "game/treasure/MapObjects.h"

#include <string>

#include "game/treasure/FindTreasureAdventure.h"
#include "game/treasure/PlayerObj.h"
#include "platform/graphics/TextMesh.h"

namespace muster::FindTreasure {

void EndPoint::Initialize(FindTreasureAdventure* m, ObjStats) {
    manager = engine::Handle<FindTreasureAdventure>(m);
}

void HealthItem::Initialize(FindTreasureAdventure*, ObjStats stats) {
    objStats = stats;
    // The label is written only here, so a later change to objStats does not show.
    if (auto* t = txt.get()) t->text = std::to_string(objStats.healthBonus);
}

void HealthItem::Interact(PlayerObj& player) {
    player.currentHealth = objStats.healthBonus;
}

void Mob::Initialize(FindTreasureAdventure*, ObjStats stats) {
    objStats = stats;
    if (auto* t = txt.get()) t->text = std::to_string(objStats.healthBonus);
}

void Mob::Interact(PlayerObj& player) {
    // The old health is replaced, not reduced: a bonus of 30 leaves -30, whatever it was before.
    player.currentHealth = -objStats.healthBonus;
}

}  // namespace muster::FindTreasure
