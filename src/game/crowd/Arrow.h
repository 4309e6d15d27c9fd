#pragma once
// The crowd's shot in the backward mode: a pooled projectile that flies straight on for three
// seconds and hurts the first chaser it meets. On a hit it shows its impact, hides its streak
// and stops, waiting for its return to the pool; anything else it touches is ignored.

#include "game/units/Projectile.h"

namespace muster {

class Arrow : public Projectile {
  public:
    static constexpr float kLifeSeconds = 3;

    void Initialize(engine::Vec3 heading, DamageInfo hit) override;
    void OnContact(engine::Collider& other) override;
};

}  // namespace muster
