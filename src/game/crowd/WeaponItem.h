#pragma once
// The guns the crowd carries in the backward mode: a gun is a small object held at a fixed
// point in the runner's hands that fires volleys straight ahead of its owner on its own clock.
// The three guns differ in values alone, so they share one volley rule and one table: shots per
// volley, the spread between them and the interval after each. A gun is named by the resource
// path of its template, which the crowd and the pickups hand round.

#include <string>

#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

namespace muster {

// The resource path of a gun's template.
using WeaponTemplate = std::string;

// One gun's volley: `shots` projectiles, the first along the owner's forward and the others
// turned by ±`spreadDegrees` about the world's vertical axis; then `interval` seconds to the next.
struct Volley {
    int shots = 1;
    float spreadDegrees = 0;
    float interval = 1;
    // Whether the projectile is given no rotation (else it keeps the one the pool gives it).
    bool resetRotation = true;
};

class WeaponItem : public engine::Component {
  public:
    // The most a freshly equipped gun waits before its first volley, so that the guns of a
    // crowd do not fire in step.
    static constexpr float kFirstVolleyMax = 1;

    std::string weaponName;
    // The projectile's template path, taken from the pool "Projectile".
    std::string projectileTemplate;
    // Seconds to the next volley.
    float timer = 0;
    // The shooter's node on the runner; its facing gives the firing direction.
    engine::Handle<engine::GameObject> owner;

    virtual void Active(engine::GameObject* ownerNode);
    virtual void UpdateLogic();
    virtual Volley volley() const = 0;
    // Projectiles fired since launch, by every gun.
    static long shotsFired();

  protected:
    void Fire();
};

class AK47 : public WeaponItem {
  public:
    Volley volley() const override;
};

class CrossBow : public WeaponItem {
  public:
    Volley volley() const override;
};

class Shotgun : public WeaponItem {
  public:
    Volley volley() const override;
};

}  // namespace muster
