#pragma once
// The result screens of the game scene: the simpler loss screen and the full result screen with
// its win and loss displays, multiplier bars and key chest panel.

namespace engine {
class GameObject;
}

namespace muster {
class EndGame;
class LoseUI;
}  // namespace muster

namespace muster::content {

LoseUI& buildLoseUI(engine::GameObject& uiRoot);
EndGame& buildEndGame(engine::GameObject& uiRoot);

}  // namespace muster::content
