#pragma once
// Something tall on the road that the running camera can pass through or look through: a
// pendulum's frame, an axe, a rising block. While any of its meshes stands on the line from the
// camera to the crowd (or around the camera itself) it fades to see-through, and comes back once
// the line is clear, so that the crowd stays in view exactly where it must steer. The level
// builder puts one on each hazard; the camera rig clears its line every frame it follows.

#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class Engine;
class MeshRenderer;
}  // namespace engine

namespace muster {

class CameraFade : public engine::Component {
  public:
    static constexpr float kFadedAlpha = 0.2f;
    static constexpr float kFadeSeconds = 0.15f;  // from clear to faded and back
    // Only hazards this close to the camera are tested.
    static constexpr float kNear = 40;
    // Around each mesh, so that a line that grazes it and a camera about to enter it count.
    static constexpr float kMargin = 0.6f;

    // Fades each live mark towards whether it stands between `eye` and any of `targets`.
    static void ClearLine(engine::Engine& engine, engine::Vec3 eye, const std::vector<engine::Vec3>& targets,
                          float deltaTime);
    // Every live mark fully shown at once (a new level, another mode).
    static void ShowAll(engine::Engine& engine);

    // Whether one of its meshes stands on a segment from the eye to a target.
    bool Blocks(engine::Vec3 eye, const std::vector<engine::Vec3>& targets);
    float alpha() const { return alpha_; }

    void onEnable() override;
    void onDisable() override;

  private:
    struct Part {
        engine::Handle<engine::MeshRenderer> renderer;
        engine::Vec3 min{0}, max{0};  // the mesh's box, in its object's space
        float alpha = 1;              // the tint's own alpha, which the fade multiplies
    };
    void collect();
    void apply(float alpha);
    std::vector<Part> parts_;
    bool collected_ = false;
    float alpha_ = 1;
};

}  // namespace muster
