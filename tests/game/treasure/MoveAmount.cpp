// The figure's walk parameter, read where the animation headers are not next to the input ones
// (both name a `Key`).
#include "game/treasure/PlayerObj.h"
#include "platform/animation/Animator.h"

namespace treasuretest {

float moveAmount(const muster::FindTreasure::PlayerObj& player) {
    const engine::Animator* a = player.animator.get();
    return a ? a->getFloat("MoveAmount") : -1;
}

}  // namespace treasuretest
