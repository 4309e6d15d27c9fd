/*
 * Runs a gun's firing clock and turns each volley into pooled projectiles. Active must come first,
 * since it sets the owner and the random first wait; UpdateLogic then counts down and calls Fire,
 * which asks the concrete gun for its volley. The shot count is shared by the guns of one engine.
 */
#include "game/crowd/WeaponItem.h"

#include "foundation/PerEngine.h"
#include "game/units/DamageInfo.h"
#include "game/units/Projectile.h"
#include "platform/engine/Engine.h"
#include "platform/pool/PoolManager.h"
#include "platform/scene/GameObject.h"

namespace muster {

namespace {

// The guns as one table: what differs between them is only these values.
enum class Gun { Rifle, CrossBow, Shotgun };
// Indexed by the enum's value, so rows must stay in the order of Gun.
constexpr Volley kVolleys[] = {
    /* Rifle    */ {1, 0, 0.8f, true},
    /* CrossBow */ {1, 0, 1.0f, false},
    /* Shotgun  */ {3, 15, 2.5f, true},
};
constexpr Volley volleyOf(Gun gun) {
    return kVolleys[int(gun)];
}

struct GunCounters {
    long fired = 0;
};

}  // namespace

Volley AK47::volley() const {
    return volleyOf(Gun::Rifle);
}
Volley CrossBow::volley() const {
    return volleyOf(Gun::CrossBow);
}
Volley Shotgun::volley() const {
    return volleyOf(Gun::Shotgun);
}

// Only reads the counters, which Fire creates on first use; before that, or with no engine, the
// answer is 0.
long WeaponItem::shotsFired() {
    auto* e = engine::Engine::currentOrNull();
    auto* c = e ? e->service<GunCounters>() : nullptr;
    return c ? c->fired : 0;
}

void WeaponItem::Active(engine::GameObject* ownerNode) {
    owner = engine::Handle<engine::GameObject>(ownerNode);
    timer = engine::Engine::current().random().range(0.0f, kFirstVolleyMax);
}

// Fires at most once per call. The timer is set afresh rather than added to, so time overshot in a
// long frame is not carried into the next interval.
void WeaponItem::UpdateLogic() {
    timer -= engine::Engine::current().frameTime().deltaTime;
    if (timer > 0) return;
    Fire();
    timer = volley().interval;
}

// Without a live owner or a template nothing is fired, yet UpdateLogic still starts a new
// interval.
void WeaponItem::Fire() {
    engine::GameObject* node = owner.get();
    if (!node || projectileTemplate.empty()) return;
    Volley v = volley();
    engine::Vec3 forward = node->transform().forward();
    engine::Vec3 from = transform().position();
    engine::Pool& pool = engine::PoolManager::current().pool(Projectile::kPool);
    auto& counters = perEngine<GunCounters>();
    for (int i = 0; i < v.shots; ++i) {
        // The first along the forward, then alternately turned one way and the other.
        float turn = i == 0 ? 0 : (i % 2 ? v.spreadDegrees : -v.spreadDegrees) * float((i + 1) / 2);
        // The shotgun's three shots turn by 0, 15 and -15 degrees; a fourth and fifth would turn
        // by 30 and -30.
        engine::Vec3 direction = engine::angleAxis(turn, engine::vec3::up) * forward;
        engine::GameObject* shot = v.resetRotation
                                       ? pool.spawn(projectileTemplate, from, engine::identityQuat())
                                       : pool.spawn(projectileTemplate);
        if (!shot) continue;
        // This spawn was given no position, so the shot is moved to the gun here, before it is
        // initialized.
        if (!v.resetRotation) shot->transform().setPosition(from);
        ++counters.fired;
        if (auto* projectile = shot->getComponent<Projectile>()) {
            DamageInfo hit;
            hit.damage = 1;
            projectile->Initialize(direction, hit);
        }
    }
}

}  // namespace muster
