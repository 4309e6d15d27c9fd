#pragma once
// The way into the treasure hunt and out of it, in debug mode only. `TreasureHuntBtn` sits in
// the menu's debug corner: it hides the menu with the coin and key counters over it, turns the
// game's camera off and builds the board (a template holding the controller and its own camera).
// The board's `TreasureBackBtn` destroys the board and shows again what it hid.

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace muster::FindTreasure {

class TreasureHuntBtn : public engine::Component {
  public:
    static constexpr const char* kBoardTemplate = "Treasure/Adventure";
    engine::Handle<engine::Button> button;
    void start() override;
    // Builds the board over the hidden menu; the open board when one is open already.
    static engine::GameObject* Open(engine::GameObject* menu);
};

class TreasureBackBtn : public engine::Component {
  public:
    engine::Handle<engine::Button> button;
    // The board to destroy, and what it hid.
    engine::Handle<engine::GameObject> board;
    std::vector<engine::Handle<engine::GameObject>> hidden;
    void start() override;
    void Back();
};

}  // namespace muster::FindTreasure
