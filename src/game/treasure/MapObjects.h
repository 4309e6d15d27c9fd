#pragma once
// The objects a treasure level puts on cells: the start pad, the end point (the chest), hedge
// walls, health items and monsters. A health item or a monster shows its number and sets the
// figure's health when the figure steps on its cell: to the number, or to minus it.

#include "game/treasure/TreasureData.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class TextMesh;
}

namespace muster::FindTreasure {

class FindTreasureAdventure;
class PlayerObj;

class ObjOnMap : public engine::Component {
  public:
    int typeID = 0;
    // Whether the cell it stands on stays walkable.
    bool walkable = true;
    ObjStats objStats;
    engine::Handle<FindTreasureAdventure> manager;

    virtual void Initialize(FindTreasureAdventure* manager, ObjStats stats) = 0;
    virtual void Interact(PlayerObj& player) = 0;
};

class StartPoint final : public ObjOnMap {
  public:
    void Initialize(FindTreasureAdventure*, ObjStats) override {}
    void Interact(PlayerObj&) override {}
};

class EndPoint final : public ObjOnMap {
  public:
    void Initialize(FindTreasureAdventure* manager, ObjStats) override;
    void Interact(PlayerObj&) override {}
};

class WallObject final : public ObjOnMap {
  public:
    void Initialize(FindTreasureAdventure*, ObjStats) override {}
    void Interact(PlayerObj&) override {}
};

class HealthItem final : public ObjOnMap {
  public:
    engine::Handle<engine::TextMesh> txt;
    void Initialize(FindTreasureAdventure* manager, ObjStats stats) override;
    void Interact(PlayerObj& player) override;
};

class Mob final : public ObjOnMap {
  public:
    engine::Handle<engine::TextMesh> txt;
    void Initialize(FindTreasureAdventure* manager, ObjStats stats) override;
    void Interact(PlayerObj& player) override;
};

}  // namespace muster::FindTreasure
