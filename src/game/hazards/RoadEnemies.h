#pragma once
// Road enemies take runners out of the crowd. A zombie pulls one runner into a duel in which
// both die; a creeper runs at the crowd, faster and faster, and explodes, killing up to two.
// Their spawner places one at its first frame; two small components serve their models'
// animation events.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace muster {

class AllyRunner;
class AnimatorHandle;
class AIAnimator;

class EnemyRoad : public engine::Component, public engine::TriggerListener {
  public:
    engine::Handle<AnimatorHandle> animator;
    // The source of its attack sound, with its clip.
    engine::Handle<engine::AudioSource> soundSource;
    // The template of its death effect.
    std::string deathFx = "FX/Explosion";
    float speed = 6;
    float attackRange = 1.5f;
    engine::Handle<AllyRunner> target;
    bool active = false;

    virtual void UpdateLogic() = 0;
    virtual void TriggerEnter(engine::Collider& other) = 0;
    virtual void Die();

    void update() override { UpdateLogic(); }
    void onTriggerEnter(engine::Collider& other) override { TriggerEnter(other); }

  protected:
    // The target, while it lives the life it had when it was taken.
    AllyRunner* liveTarget() const;
    void take(AllyRunner* runner);
    void stepTowards(engine::Vec3 goal, float distance);

  private:
    uint32_t targetLife_ = 0;
};

class Zombie : public EnemyRoad {
  public:
    static constexpr float kStrikeSeconds = 0.4f;
    float timer = 0;
    int state = 0;  // 0 approaching, 1 striking, 2 finished

    void start() override;
    void UpdateLogic() override;
    void TriggerEnter(engine::Collider& other) override;
};

class Creeper : public EnemyRoad {
  public:
    static constexpr int kMaxVictims = 2;
    float kIncreSpeed = 6;
    float explodeRadius = 2;
    engine::LayerMask layerTarget = 0;

    void start() override;
    void UpdateLogic() override;
    void TriggerEnter(engine::Collider& other) override;
};

class EnemySpawner : public engine::Component {
  public:
    std::vector<std::string> enemyOnRoads;
    int enemyID = 0;
    bool isRandom = false;
    engine::Handle<engine::GameObject> Sphere;
    void start() override;
};

class EnemyRoadAnimEvent : public engine::Component {
  public:
    engine::Handle<EnemyRoad> enemyRoad;
    engine::Handle<engine::GameObject> bomb;
    void ThrowBomb();
    void KillTarget() {}
};

class LongNeck : public engine::Component {
  public:
    engine::Handle<AIAnimator> aiAnimator;
    engine::Handle<engine::GameObject> head;
    // The unit the neck strikes at.
    engine::Handle<engine::GameObject> aiTarget;
    engine::Vec3 pos{0};
    void start() override;
    void ActiveNeck();
};

}  // namespace muster
