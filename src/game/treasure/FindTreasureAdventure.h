#pragma once
// The treasure hunt's controller. At its first frame it loads the level that the setting
// "find_treasure_level" names (1 when unset) onto its board; then a press on a cell, made with
// the figure standing still and not begun over the UI, walks the figure there by the shortest
// path. A monster's cell opens for good when pressed, so the figure can walk onto the monster.
// Nothing in the game starts the mode but the debug corner's button, and nothing reads it.

#include <optional>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace engine {
class Camera;
}

namespace muster::FindTreasure {

class FindTreasureLevel;
class Node;
class PlayerObj;

class FindTreasureAdventure : public engine::Component {
  public:
    engine::Handle<FindTreasureLevel> levelController;
    engine::Handle<PlayerObj> playerObj;
    engine::Handle<engine::Camera> mainCamera;

    // The open board, if any.
    static FindTreasureAdventure* Current() { return Registration::get(); }

    // The level to load: the setting, or 1 when unset; nothing when it holds no whole number.
    std::optional<int> level() const;
    // Handles a press on `cell`: what a press on the board does, as the press tracker reports it.
    void PressCell(Node* cell);

    void awake() override;
    void start() override;
    void update() override;

  private:
    using Registration = engine::RegisteredInstance<FindTreasureAdventure, engine::SecondInstance::TakeOver>;
};

}  // namespace muster::FindTreasure
