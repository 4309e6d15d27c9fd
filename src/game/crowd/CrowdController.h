#pragma once
// The running crowd of a level: the ordered list of runners the player steers, with the four
// runners at its edges and centre, its hexagonal formation, its lane height and the road death
// when it runs empty. Its frame step also drives the motion and steering of `CrowdMovement` on
// the same object.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/Singleton.h"
#include "game/crowd/WeaponItem.h"
#include "game/flow/GameManager.h"
#include "platform/core/Handle.h"
#include "platform/math/Math.h"

namespace muster {

class AICharacter;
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
    // The gun every runner is handed at the start of a level, and the one it holds now.
    WeaponTemplate defaultWeapon;
    WeaponTemplate current;
    float yPosCrowd = 0;
    float timeRegen = 0;

    void Initialize();
    void PrepareLevel();
    // A runner made by the pool "Character" from the template at `path` joins the crowd: it
    // stands at `localPosition` in the holder, turned to the world `rotation`, and is readied and
    // collected without a sound. Null when the pool makes none.
    AllyRunner* JoinFromPool(const std::string& path, engine::Vec3 localPosition, engine::Quat rotation);
    void AddAlly(AllyRunner* runner);
    void RemoveAlly(AllyRunner* runner);
    void UpdateCrowd();
    void UpdateCrowdAnchors();
    void UpdateFormation();
    void CheckLose();
    void CrowdSwitchLane(bool jumpUp);
    void ChangeWeapon(const WeaponTemplate& weapon);
    int count() const { return crowd ? int(crowd->size()) : 0; }

    // A run of joins with nothing else moving in between, such as a gate's spawn. The anchors
    // are a left fold over the list in order, so while no member moves, a joiner appended to
    // the list needs only be compared with the anchors found so far: a burst costs one scan of
    // the crowd instead of one per joiner. The first join of a burst still scans in full, and
    // so does every removal.
    class JoinBurst {
      public:
        explicit JoinBurst(CrowdController& crowd) : crowd_(crowd) { ++crowd_.burstDepth_; }
        ~JoinBurst() {
            if (--crowd_.burstDepth_ == 0) crowd_.anchorsFresh_ = false;
        }
        JoinBurst(const JoinBurst&) = delete;
        JoinBurst& operator=(const JoinBurst&) = delete;

      private:
        CrowdController& crowd_;
    };

    void update() override;

  private:
    std::vector<AllyRunner*> liveRunners() const;
    // Refreshes the anchors after `joiner` was appended: by comparing it alone with them when
    // they are still those of the list before it, else by a full scan.
    void RefreshAnchors(AllyRunner* joiner);
    void EaseLabel();
    // The backward run's count over the crowd, while the run is on.
    void ShowCount();

    // The parts of each pooled runner that joining restarts, found by type once per object and
    // kept by its instance id, so that a gate taking hundreds from the pool makes no lookup by
    // type per runner. An entry whose runner is gone is looked up anew.
    struct Joiner {
        engine::Handle<AICharacter> unit;
        engine::Handle<AllyRunner> runner;
    };
    Joiner& joinerOf(engine::GameObject& made);
    std::unordered_map<int, Joiner> joiners_;
    static constexpr size_t kFewestJoiners = 256;
    size_t pruneJoinersAt_ = kFewestJoiners;

    int burstDepth_ = 0;
    // The anchors are those of the whole list at the present positions (only ever inside a burst).
    bool anchorsFresh_ = false;
};

}  // namespace muster
