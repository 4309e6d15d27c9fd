/*
 * Runs a one-shot trap: start hides the barrels above the track, StartTNT plays a timed drop and
 * flashes, and explode arms the colliders at the end. The barrels' colliders stay off until that
 * last step, so falling barrels do not hit through them.
 */
#include "game/hazards/TrapTNT.h"

#include "game/flow/AudioManager.h"
#include "game/hazards/Triggers.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace muster {

namespace {
constexpr float kButtonSeconds = 0.2f;
constexpr float kDropSeconds = 0.5f;
constexpr float kFlashSeconds = 0.3f;
constexpr int kFlashes = 3;
}  // namespace

void TrapTNT::start() {
    for (auto& c : colliderAttack) {
        if (!c) continue;
        c->setEnabled(false);
        engine::Transform& barrel = c->transform();
        engine::Vec3 p = barrel.position();
        // The lift is in world height, but the drop ends at local height kLanding, so the landing
        // point depends on the parent and not on where the barrel stood before.
        barrel.setPosition({p.x, p.y + kLift, p.z});
        c->gameObject().setActive(false);
    }
    setTint(BntUpBridge.get(), trapColours::ready);
}

void TrapTNT::StartTNT() {
    // The first touch lights it; the runners behind must not keep putting off the blast, or it
    // goes off behind the crowd that set it off.
    if (lit_) return;
    lit_ = true;
    tweenTint(BntUpBridge.get(), trapColours::pressed, kButtonSeconds);
    engine::Handle<TrapTNT> self(this);
    sequence_ = engine::tweens::sequence();
    bool first = true;
    for (auto& c : colliderAttack) {
        if (!c) continue;
        c->gameObject().setActive(true);
        engine::Tween drop =
            engine::tweens::localMoveY(c->transform(), kLanding, kDropSeconds).setEase(engine::Ease::Linear);
        // The first barrel opens a step and the others join it, so they fall side by side and the
        // flashes wait for a single 0.5 s drop.
        if (first)
            sequence_.append(drop);
        else
            sequence_.join(drop);
        first = false;
    }
    // A weak pointer keeps the running tween from holding the material alive.
    std::weak_ptr<engine::Material> material = matTNT;
    auto flash = [material](float from, float to) {
        return engine::tweens::value(from, to, kFlashSeconds,
                                     [material](float v) {
                                         if (auto m = material.lock())
                                             m->setFloat(engine::Material::kIntensity, v);
                                     })
            .setEase(engine::Ease::Linear);
    };
    // Each flash restarts at 1 and climbs to 2; the extra one brings the intensity back to 1. With
    // a barrel present the blast comes after 0.5 + 3 × 0.3 + 0.3 = 1.7 s.
    for (int i = 0; i < kFlashes; ++i) sequence_.append(flash(1, 2));
    sequence_.append(flash(2, 1));
    sequence_.appendCallback([self] {
        if (self) self->explode();
    });
}

void TrapTNT::explode() {
    for (auto& c : colliderAttack)
        if (c) {
            c->setEnabled(true);
            // Only the renderers go off: the object must stay active for its collider to keep
            // working.
            for (auto* r : c->gameObject().getComponents<engine::MeshRenderer>()) r->setEnabled(false);
        }
    for (auto& f : fx)
        if (f) f->play();
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("explosion", 1, 0);
}

}  // namespace muster
