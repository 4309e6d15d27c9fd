#pragma once
// The burst of coins that flies from where a reward was won to the coin counter: ten coins
// scatter, rest a moment and fly to the target, each pulsing as it lands.

#include "game/Singleton.h"
#include "platform/core/Handle.h"
#include "platform/math/Math.h"

namespace muster {

class FXConnection : public Singleton<FXConnection> {
  public:
    static constexpr int kCoins = 10;
    static constexpr float kLifetime = 2.5f;
    static constexpr float kSoundDelay = 1.5f;

    engine::Handle<engine::GameObject> endPos;
    float moveTime = 0.35f;
    float maxDistance = 0.35f;
    float moveUpDelayTime = 1;
    engine::Vec3 firstPos{0};
    // The coin picture and the empty container the effect copies (template paths).
    std::string coinTemplate = "UI/FlyCoin";
    std::string containerTemplate = "UI/FlyCoinGroup";

    void start() override;
    void PlayFx3(engine::Vec3 position);
    void PlayFx3End(engine::Vec3 position, engine::Vec3 end);
    void PlayFX4(engine::Vec3 position, int amount);
    void IconScale(engine::GameObject* cur);
    void CallSound();
    // Where a UI object's centre lies in the effect's own space, for bursts between labels.
    engine::Vec3 uiPoint(const engine::GameObject* object) const;

  private:
    void burst(engine::Vec3 position, engine::Handle<engine::GameObject> target, engine::Vec3 end);
};

}  // namespace muster
