#pragma once
// The dim backdrop laid over the game around a full-screen ad, with a spinner card as its first
// child. Before a full-screen ad the backdrop and its card are hidden; a second later the card
// comes back when a full-screen show has put the backdrop up meanwhile, so that a slow ad shows a
// spinner rather than a dead screen. The backdrop is a scene object held weakly: once it is gone
// nothing happens.

#include "platform/core/Handle.h"
#include "platform/scene/GameObject.h"

namespace muster {

// Hides the backdrop and its card, and brings the card back in a second (UTC clock, on the
// callback queue) if the backdrop is then on screen.
void showTransFullGift(engine::Handle<engine::GameObject> bgFullGift);

}  // namespace muster
