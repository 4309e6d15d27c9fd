#pragma once
// The key chest's treasure chests: a low-poly wooden chest with gold bands and a lock, whose
// box and lid are its children 0 and 1, with a beam of light and a handful of coins hidden
// inside; and the "Open" clip that shakes it, flips the lid, lets the light and coins burst out
// and, at its reveal moment, raises the event that pays the prize.

#include <memory>

namespace engine {
class AnimatorController;
class GameObject;
struct AnimationClip;
}  // namespace engine

namespace muster::content {

// The clip's reveal moment, in seconds from its start.
constexpr float kChestRevealTime = 0.95f;

// Builds one chest model under `parent`, with its animator; returns its root.
engine::GameObject& buildChestModel(engine::GameObject& parent, const char* name);
std::shared_ptr<engine::AnimatorController> chestController();
std::shared_ptr<const engine::AnimationClip> chestOpenClip();

}  // namespace muster::content
