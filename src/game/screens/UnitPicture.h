#pragma once
// Unit pictures of the battle screen: each card, buy button and reserve button shows the ally
// unit's own model in a model view, copied from the ally table's template. The card atlas names
// ("Melee01" to "Ranger11") stay the pictures' names.

#include <string>

#include "game/board/ChessRecord.h"

namespace engine {
class ModelView;
}

namespace muster {

class AICharacter;
class ChessContainerSO;

// A unit's health or damage in its shortest decimal form, at the six significant digits stats
// are authored with: 30.800001 (a product of floats) shows as "30.8".
std::string statText(float value);
// "Melee" or "Ranger" and the level in two digits.
std::string cardName(ChessType type, int level);
// Shows the ally of that kind and level in the view; a locked unit shows as a dark silhouette.
// The unit copy (asleep, for its stats), or null when the table (by default the game's ally
// table) has no such unit.
AICharacter* showUnitModel(engine::ModelView& view, ChessType type, int level, bool locked = false,
                           const ChessContainerSO* table = nullptr);

}  // namespace muster
