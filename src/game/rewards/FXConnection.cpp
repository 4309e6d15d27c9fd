/*
 * Flies copies of a coin picture from a point to a target with chained tweens. The coins of a call
 * live in one container object, so destroying it clears them together. PlayFx3 and PlayFx3End
 * share burst and differ only in where the coins end; PlayFX4 sends its coins straight to the
 * counter without scattering.
 */
#include "game/rewards/FXConnection.h"

#include "game/flow/AudioManager.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace muster {

void FXConnection::start() {
    if (engine::Transform* coin = transform().child(0)) firstPos = coin->localPosition();
}

// Measures from the centre of the root frame, divides by the UI scale and flips y, which grows
// downward on screen. With a 1000 by 2000 root at the origin and scale 2, a centre at (700, 500)
// becomes (100, 250). An object without a rectangle gives zero.
engine::Vec3 FXConnection::uiPoint(const engine::GameObject* object) const {
    auto* rect = object ? object->getComponent<engine::RectTransform>() : nullptr;
    if (!rect) return engine::vec3::zero;
    engine::UiRect r = rect->screenRect();
    engine::LayoutFrame root = engine::layoutFrameOf(gameObject());
    engine::Vec2 scale = root.unitScale;
    float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    return {(cx - (root.rect.x + root.rect.w / 2)) / scale.x,
            ((root.rect.y + root.rect.h / 2) - cy) / scale.y, 0};
}

// With no endPos the coins scatter and gather again at their starting point.
void FXConnection::PlayFx3(engine::Vec3 position) {
    burst(position, endPos, endPos ? endPos->transform().position() : position);
}

void FXConnection::PlayFx3End(engine::Vec3 position, engine::Vec3 end) {
    // The empty target makes burst use the fixed end.
    burst(position, {}, end);
}

void FXConnection::burst(engine::Vec3 position, engine::Handle<engine::GameObject> target, engine::Vec3 end) {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("IconUIfly", 1.5f, 0);
    engine::Engine& e = engine::Engine::current();
    engine::GameObject* group = e.instantiate(containerTemplate, &gameObject());
    if (!group) return;
    group->transform().setLocalPosition(engine::vec3::zero);
    engine::Handle<engine::GameObject> groupHandle(group);
    // Must outlast the slowest coin. With the default times the tenth starts at 0.225 s, scatters
    // for 0.12, rests for 1, flies for 0.55 and pulses for 0.22, ending near 2.1 s. Longer times
    // need a longer kLifetime.
    engine::tweens::delayedCall(kLifetime, [groupHandle] {
        if (groupHandle) engine::GameObject::destroy(groupHandle.get());
    });
    engine::Random& random = e.random();
    engine::Handle<FXConnection> self(this);
    for (int i = 0; i < kCoins; ++i) {
        engine::GameObject* coin = e.instantiate(coinTemplate, group);
        if (!coin) continue;
        coin->transform().setPosition(position);
        engine::Vec3 scatter = position + engine::Vec3(random.range(-maxDistance, maxDistance),
                                                       random.range(-maxDistance, maxDistance), 0);
        engine::Handle<engine::GameObject> coinHandle(coin);
        float flight = moveTime + 0.2f;
        float rest = moveUpDelayTime;
        engine::tweens::move(coin->transform(), scatter, moveTime / 3)
            .setEase(engine::Ease::InOutCubic)
            .setDelay(0.025f * float(i))
            .onComplete([self, coinHandle, target, end, flight, rest] {
                if (!coinHandle) return;
                // The target is read as the second flight begins, so a counter that moved during
                // the scatter is still met; end serves when the target is unset or gone.
                engine::Vec3 goal = target ? target->transform().position() : end;
                engine::tweens::move(coinHandle->transform(), goal, flight)
                    .setEase(engine::Ease::InOutCubic)
                    .setDelay(rest)
                    .onComplete([self, coinHandle] {
                        if (self && coinHandle) self->IconScale(coinHandle.get());
                    });
            });
    }
    invoke([this] { CallSound(); }, kSoundDelay);
}

void FXConnection::PlayFX4(engine::Vec3 position, int amount) {
    engine::Engine& e = engine::Engine::current();
    engine::GameObject* group = e.instantiate(containerTemplate, &gameObject());
    if (!group || !endPos) return;
    // Converted once into this effect's space, so these coins do not follow a counter that moves
    // after the call.
    engine::Vec3 target = transform().inverseTransformPoint(endPos->transform().position());
    engine::Handle<engine::GameObject> groupHandle(group);
    engine::Handle<FXConnection> self(this);
    for (int i = 0; i < amount; ++i) {
        engine::GameObject* coin = e.instantiate(coinTemplate, group);
        if (!coin) continue;
        coin->transform().setPosition(position + engine::Vec3(0, 1.5f, 0));
        engine::tweens::localMove(coin->transform(), target, moveTime)
            .setEase(engine::Ease::InOutCubic)
            .setDelay(0.05f * float(i))
            .onComplete([self, groupHandle] {
                // The counter itself pulses here, while in burst it is the landed coin.
                if (self && self->endPos) self->IconScale(self->endPos.get());
                if (groupHandle) engine::GameObject::destroy(groupHandle.get());
            });
    }
}

void FXConnection::IconScale(engine::GameObject* cur) {
    if (!cur) return;
    engine::Transform& t = cur->transform();
    // Starting from one keeps a repeated pulse from growing out of an already enlarged size.
    t.setLocalScale(engine::vec3::one);
    engine::Handle<engine::GameObject> h(cur);
    engine::tweens::scale(t, 1.5f, 0.12f).onComplete([h] {
        if (h) engine::tweens::scale(h->transform(), 1.0f, 0.1f);
    });
}

void FXConnection::CallSound() {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("coin_add", 1, 0);
}

}  // namespace muster
