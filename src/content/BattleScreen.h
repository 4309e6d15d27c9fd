#pragma once
// The battle screen and the key counter as an editor would have laid them out: buy buttons with
// their units' models and price tags, the start button, the reserve strip, the catalogue of unit
// cards, the unlock card, the supply and air-support offers, the health bars and the tutorial
// hands; and the key slots with their banner and flying pieces.

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace muster {
class BattlePanel;
class ChessContainerSO;
class GiftUI;
}  // namespace muster

namespace muster::content {

constexpr const char* kSummonAllyButton = "UI/SummonAllyButton";

BattlePanel& buildBattleScreen(engine::GameObject& uiRoot, ChessContainerSO* allyTable);
GiftUI& buildKeyCounter(engine::GameObject& uiRoot);
void registerBattleScreenTemplates(engine::Engine& engine);

}  // namespace muster::content
