#pragma once
// The menu with its panels (settings, offline earnings, the lucky wheel, the debug corner), the
// first-play language and age screens, and the result screen's subscribe popup, as the scene
// lays them out.

#include <vector>

#include "game/rewards/WheelPiece.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace muster {
class MainMenu;
class ChooseLanguageScreen;
class ChooseAgeScreen;
class EndGame;
}  // namespace muster

namespace muster::content {

// The wheel's slot and divider templates and the debug corner's own entries.
void registerMetaTemplates(engine::Engine& engine);
// The wheel's slots as its table gave them when the game scene was registered.
const std::vector<WheelPiece>& wheelPieces();

MainMenu& buildMainMenu(engine::GameObject& uiRoot);
ChooseLanguageScreen& buildLanguageScreen(engine::GameObject& uiRoot);
ChooseAgeScreen& buildAgeScreen(engine::GameObject& uiRoot);
// The popup over the result screen, and the debug key that shows it.
void attachSubscribePopup(EndGame& endGame, engine::GameObject* coinTarget);

}  // namespace muster::content
