/*
 * Moves the figure along a path, one frame at a time. MoveToPath stores the cells and raises
 * isInteracting, which makes update() walk and the controller ignore presses; StopWalking lowers
 * it again. Each cell reached gets its object's Interact call and becomes the cell from which the
 * next path starts.
 */
#include "game/treasure/PlayerObj.h"

#include "game/treasure/Board.h"
#include "game/treasure/FindTreasureAdventure.h"
#include "game/treasure/MapObjects.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/math/Math.h"

namespace muster::FindTreasure {

void PlayerObj::Initialize(FindTreasureAdventure* m) {
    manager = engine::Handle<FindTreasureAdventure>(m);
    currentHealth = 100;
}

void PlayerObj::SetToNode(Node* n) {
    currentNodeStand = engine::Handle<Node>(n);
    // With a null cell the figure keeps its position but stands on no cell, so no path can start
    // from it.
    if (n) transform().setPosition(n->transform().position());
}

void PlayerObj::MoveToPath(const std::vector<Node*>& path) {
    setMoving(true);
    currentPath.clear();
    // Cells are held as handles, so update() can notice one that was destroyed during the walk.
    for (Node* n : path) currentPath.emplace_back(n);
    isInteracting = true;
    currentIndexPath = 0;
}

void PlayerObj::StopWalking() {
    setMoving(false);
    isInteracting = false;
}

void PlayerObj::setMoving(bool moving) {
    if (auto* a = animator.get()) a->setFloat("MoveAmount", moving ? 1.0f : 0.0f);
}

void PlayerObj::update() {
    if (!isInteracting) return;
    if (currentIndexPath >= int(currentPath.size())) {
        StopWalking();
        return;
    }
    Node* target = currentPath[size_t(currentIndexPath)].get();
    if (!target) {
        // The board went away under the figure.
        StopWalking();
        return;
    }
    engine::Vec3 at = transform().position();
    engine::Vec3 goal = target->transform().position();
    float dt = engine::Engine::current().frameTime().deltaTime;
    engine::Vec3 next = engine::moveTowards(at, goal, speed * dt);
    transform().setPosition(next);
    engine::Vec3 heading = goal - at;
    heading.y = 0;
    // Normalizing a zero vector would give an invalid rotation, so a heading shorter than about
    // 0.0001 units leaves the figure facing as it was.
    if (glm::dot(heading, heading) > 1e-8f)
        transform().setRotation(
            glm::slerp(transform().rotation(), engine::lookRotation(glm::normalize(heading)), kTurnShare));
    // At most one cell is reached per frame, and the rest of that frame's step is not carried over
    // to the next cell.
    if (glm::dot(goal - next, goal - next) >= kArrived) return;
    if (ObjOnMap* o = target->obj.get()) o->Interact(*this);
    ++currentIndexPath;
    currentNodeStand = engine::Handle<Node>(target);
    if (currentIndexPath >= int(currentPath.size())) StopWalking();
}

}  // namespace muster::FindTreasure
