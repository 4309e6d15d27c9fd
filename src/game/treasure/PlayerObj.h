#pragma once
// The treasure hunt's figure: it stands on a cell and walks a found path cell by cell, turning
// towards each, and meets the object of every cell it reaches.

#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
}

namespace muster::FindTreasure {

class FindTreasureAdventure;
class Node;

class PlayerObj : public engine::Component {
  public:
    // Closer than this (squared) to a cell, the figure has reached it.
    static constexpr float kArrived = 1e-10f;
    // The share of the way it turns towards the next cell, each frame.
    static constexpr float kTurnShare = 0.2f;

    engine::Handle<FindTreasureAdventure> manager;
    engine::Handle<engine::Animator> animator;
    engine::Handle<Node> currentNodeStand;
    std::vector<engine::Handle<Node>> currentPath;
    int currentIndexPath = 0;
    float speed = 1;
    // Whether it is walking.
    bool isInteracting = false;
    int currentHealth = 0;

    void Initialize(FindTreasureAdventure* manager);
    void SetHealth(int h) { currentHealth = h; }
    void SetToNode(Node* n);
    void MoveToPath(const std::vector<Node*>& path);
    // Ends the walk where the figure stands.
    void StopWalking();
    void update() override;

  private:
    void setMoving(bool moving);
};

}  // namespace muster::FindTreasure
