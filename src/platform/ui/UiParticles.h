#pragma once
// Sparks on the UI: a burst of soft round dots that fly out from the element's centre, fall,
// shrink and fade, drawn over the element in its own layout (they turn and scale with it). The
// world's particles draw in 3D behind the UI; this is for rewards and upgrades on the screens.
// Sizes and speeds are canvas units; the sparks live on game time.

#include <vector>

#include "platform/time/Clocks.h"
#include "platform/ui/Graphic.h"

namespace engine {

struct UiBurst {
    int count = 24;
    float speedMin = 420, speedMax = 900;  // units per second, outward
    float sizeMin = 14, sizeMax = 30;
    float lifetime = 0.7f;  // seconds
    float gravity = 1400;   // units per second squared, downwards
    std::vector<Colour> colours{{1, 0.85f, 0.2f, 1}, {1, 1, 1, 1}};
};

class UiParticles : public Graphic {
  public:
    UiParticles() { raycastTarget = false; }

    UiBurst burst;
    // Starts a burst of `burst.count` sparks (more sparks join a running burst).
    void Play();
    void Play(const UiBurst& shape);
    int liveSparks() const { return int(sparks_.size()); }

    void update() override;
    void emit(UiDrawList& out, const LayoutFrame& frame, float alpha, const UiResources& resources) override;

  private:
    struct Spark {
        Vec2 position{0};  // from the centre, y up
        Vec2 velocity{0};
        float size = 0;
        float age = 0, lifetime = 1;
        Colour colour{1};
    };
    void advance(float seconds);
    std::vector<Spark> sparks_;
    float gravity_ = 0;
};

}  // namespace engine
