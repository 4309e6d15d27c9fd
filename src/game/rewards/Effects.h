#pragma once
// A burst of small pieces flung out from a point, shrinking as they fly: deaths, explosions,
// gate passes and coins use it. Its pieces are the effect object's children, laid out by the
// template; playing throws them out again from the centre.

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace muster {

class BurstEffect : public engine::Component {
  public:
    float speed = 4;  // units the pieces travel
    float lifetime = 0.6f;
    float rise = 1.5f;  // extra height at the top of the arc
    void awake() override;
    void Play();
    // Destroys the effect's object after `seconds` of game time.
    void destroyAfter(float seconds);
    void Stop();

  private:
    bool hidden_ = true;
};

}  // namespace muster
