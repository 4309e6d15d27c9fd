#pragma once
// The running crowd of a level: the ordered list of runners the player steers, with the four
// runners at its edges and centre, its hexagonal formation, its lane height and the road death
// when it runs empty. Its frame step also drives the motion and steering of `CrowdMovement` on
// the same object.

#include <memory>
#include <string>
#include <vector>

#include "game/Singleton.h"
#include "game/crowd/WeaponItem.h"
#include "game/flow/GameManager.h"
#include "platform/core/Handle.h"
#include "platform/math/Math.h"

namespace muster {

class AllyRunner;
class CrowdDisplayAmount;
class CrowdMovement;

class CrowdController : public Singleton<CrowdController> {
  public:
    static constexpr float kLaneHeight = 20.5f;
    static constexpr float kLabelHeight = 5;
    static constexpr float kLabelFollow = 0.3f;
    static constexpr float kRegenDelay = 0.3f;
    static constexpr float kLoseDelay = 1.5f;

    RunnerList crowd;
    std::vector<engine::Vec3> formation;
    engine::Handle<CrowdDisplayAmount> displayAmount;
    engine::Handle<CrowdMovement> crowdMovement;
    std::string mainChar;
    engine::Handle<AllyRunner> leftChar, rightChar, centerChar, topChar;
    engine::Handle<engine::GameObject> holder;
    WeaponItem defaultWeapon;
    WeaponItem current;
    float yPosCrowd = 0;
    float timeRegen = 0;

    void Initialize();
    void PrepareLevel();
    void AddAlly(AllyRunner* runner);
    void RemoveAlly(AllyRunner* runner);
    void UpdateCrowd();
    void UpdateCrowdAnchors();
    void UpdateFormation();
    void CheckLose();
    void CrowdSwitchLane(bool jumpUp);
    void ChangeWeapon(const WeaponItem& weapon);
    int count() const { return crowd ? int(crowd->size()) : 0; }

    void update() override;

  private:
    std::vector<AllyRunner*> liveRunners() const;
};

}  // namespace muster
