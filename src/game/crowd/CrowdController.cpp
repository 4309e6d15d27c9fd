/*
 * Holds the list of runners and keeps the data derived from it in step: the edge and centre
 * anchors, the formation slots and the count label. Runners are appended by AddAlly and taken out
 * by RemoveAlly, which also tests for the loss. PrepareLevel must run first, as it creates the
 * list when there is none and resets it for the level. On each frame the anchors are refreshed
 * before CrowdMovement steps, because steering reads them.
 */
#include "game/crowd/CrowdController.h"

#include <fmt/format.h>
#include <algorithm>

#include "foundation/GameRes.h"
#include "game/Helper.h"
#include "game/crowd/AllyRunner.h"
#include "game/crowd/AllyShooter.h"
#include "game/crowd/CrowdDisplayAmount.h"
#include "game/crowd/CrowdMovement.h"
#include "game/crowd/Formation.h"
#include "game/flow/AudioManager.h"
#include "game/screens/EndGame.h"
#include "game/screens/UIManager.h"
#include "game/units/AICharacter.h"
#include "platform/engine/Engine.h"
#include "platform/pool/PoolManager.h"
#include "platform/scene/GameObject.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {
bool backward() {
    return GameManager::GameMode == GAMEMODE::BACKWARD;
}
}  // namespace

void CrowdController::Initialize() {
    crowd = std::make_shared<std::vector<engine::Handle<AllyRunner>>>();
    if (!crowdMovement) crowdMovement = engine::Handle<CrowdMovement>(getComponent<CrowdMovement>());
    if (auto* movement = crowdMovement.get()) movement->Initialize(this);
}

// Takes a snapshot of the runners that still exist, in list order. Handles whose runner is gone
// are skipped, so the result can be shorter than count().
std::vector<AllyRunner*> CrowdController::liveRunners() const {
    std::vector<AllyRunner*> out;
    if (!crowd) return out;
    out.reserve(crowd->size());
    for (auto& r : *crowd)
        if (AllyRunner* runner = r.get()) out.push_back(runner);
    return out;
}

void CrowdController::PrepareLevel() {
    if (!crowd) Initialize();
    if (auto* audio = AudioManager::Instance()) audio->Stop();
    transform().setPosition(engine::vec3::zero);
    transform().setRotation(engine::identityQuat());
    crowd->clear();
    // Reset before the first runner joins, because AllyShooter::Active takes its gun from
    // `current`.
    current = defaultWeapon;
    if (holder) holder->transform().setLocalPosition(engine::vec3::zero);
    JoinFromPool(mainChar, engine::vec3::zero, transform().rotation());
    yPosCrowd = 0;
    if (auto* label = displayAmount.get()) label->Deactive();
    // The old anchors are dropped, and UpdateCrowd finds new ones if the game is already running;
    // otherwise they stay empty until a later refresh.
    leftChar.reset();
    rightChar.reset();
    centerChar.reset();
    topChar.reset();
    UpdateCrowd();
}

AllyRunner* CrowdController::JoinFromPool(const std::string& path, engine::Vec3 localPosition,
                                          engine::Quat rotation) {
    engine::GameObject* made =
        engine::PoolManager::current().pool(AICharacter::kCharacterPool).spawn(path, holder.get());
    if (!made) return nullptr;
    // Placed before it is readied and collected, so that code run by those calls sees the runner
    // where it will stand. The position is local to the holder, but the rotation is in world
    // space.
    made->transform().setLocalPosition(localPosition);
    made->transform().setRotation(rotation);
    Joiner& parts = joinerOf(*made);
    if (AICharacter* unit = parts.unit.get()) unit->Initialize();
    AllyRunner* runner = parts.runner.get();
    if (runner) {
        runner->Initialize();
        runner->OnCollect(false);
    }
    return runner;
}

CrowdController::Joiner& CrowdController::joinerOf(engine::GameObject& made) {
    auto it = joiners_.find(made.instanceId());
    // A matching id is not enough: the cached runner must still exist and sit on this very object,
    // otherwise the entry is filled again below.
    if (it != joiners_.end() && it->second.runner && &it->second.runner->gameObject() == &made)
        return it->second;
    // The pool's members are long-lived; entries of objects gone are dropped whenever the table
    // has doubled, so that it stays about the pool's size over many levels.
    if (joiners_.size() >= pruneJoinersAt_) {
        std::erase_if(joiners_, [](const auto& entry) { return !entry.second.runner; });
        // With 300 entries left the next pruning comes at 600; with 100 left the floor of 256
        // applies.
        pruneJoinersAt_ = std::max(kFewestJoiners, 2 * joiners_.size());
    }
    Joiner& parts = joiners_[made.instanceId()];
    parts.unit = engine::Handle<AICharacter>(made.getComponent<AICharacter>());
    parts.runner = engine::Handle<AllyRunner>(made.getComponent<AllyRunner>());
    return parts;
}

// Expects the list to exist and the runner not to be in it yet, since neither is checked here.
void CrowdController::AddAlly(AllyRunner* runner) {
    if (!runner) return;
    crowd->push_back(engine::Handle<AllyRunner>(runner));
    ShowCount();
    // Parented before the anchors are refreshed, because they compare positions local to the
    // holder.
    if (holder) runner->transform().setParent(&holder->transform(), true);
    // What UpdateCrowd does, with the joiner compared alone where the anchors allow it.
    if (GameManager::GameState == GameState::INGAME) {
        RefreshAnchors(runner);
        EaseLabel();
    } else {
        // The joiner was not compared with the anchors, so the next join has to scan the whole
        // list.
        anchorsFresh_ = false;
    }
    if (backward()) UpdateFormation();
}

void CrowdController::RemoveAlly(AllyRunner* runner) {
    if (!crowd) return;
    auto it =
        std::find_if(crowd->begin(), crowd->end(), [&](const auto& h) { return h.rawPointer() == runner; });
    if (it != crowd->end()) crowd->erase(it);
    ShowCount();
    // Each removal restarts the 0.3 second wait, so in the backward mode a string of quick deaths
    // closes the ranks once, after the last of them.
    timeRegen = kRegenDelay;
    // Comes before UpdateCrowd: when the last runner is gone the state is already MENU, and
    // UpdateCrowd then leaves the anchors alone.
    CheckLose();
    UpdateCrowd();
}

void CrowdController::UpdateCrowdAnchors() {
    anchorsFresh_ = false;
    if (!crowd) return;
    AllyRunner* left = nullptr;
    AllyRunner* right = nullptr;
    AllyRunner* top = nullptr;
    AllyRunner* centre = nullptr;
    engine::Vec3 l{0}, r{0}, t{0};
    float centreDistance = 0;
    for (auto& h : *crowd) {
        AllyRunner* runner = h.get();
        if (!runner) continue;
        engine::Vec3 p = runner->transform().localPosition();
        float d = glm::length(p);
        // The first live runner seeds all four anchors. Later ones must beat it strictly: with x
        // values -1, 2, -1 the first runner stays left and the second becomes right.
        if (!centre) {
            left = right = top = centre = runner;
            l = r = t = p;
            centreDistance = d;
            continue;
        }
        if (p.x < l.x) left = runner, l = p;
        if (p.x > r.x) right = runner, r = p;
        if (p.z > t.z) top = runner, t = p;
        if (d < centreDistance) centre = runner, centreDistance = d;
    }
    // With no live runner the former handles are left as they are, and the anchors stay marked as
    // not fresh.
    if (!centre) return;
    leftChar = engine::Handle<AllyRunner>(left);
    rightChar = engine::Handle<AllyRunner>(right);
    topChar = engine::Handle<AllyRunner>(top);
    centerChar = engine::Handle<AllyRunner>(centre);
    // Outside a burst runners may move before the next join, so the result is then not kept for
    // reuse.
    anchorsFresh_ = burstDepth_ > 0;
}

void CrowdController::RefreshAnchors(AllyRunner* joiner) {
    AllyRunner* left = leftChar.get();
    AllyRunner* right = rightChar.get();
    AllyRunner* top = topChar.get();
    AllyRunner* centre = centerChar.get();
    // The short path needs four live anchors that match the list before this joiner; failing that,
    // the full scan also covers the joiner.
    if (!anchorsFresh_ || !joiner || !left || !right || !top || !centre) return UpdateCrowdAnchors();
    // The same strict comparisons as the scan, so an earlier runner still wins a tie.
    engine::Vec3 p = joiner->transform().localPosition();
    engine::Handle<AllyRunner> handle(joiner);
    if (p.x < left->transform().localPosition().x) leftChar = handle;
    if (p.x > right->transform().localPosition().x) rightChar = handle;
    if (p.z > top->transform().localPosition().z) topChar = handle;
    if (glm::length(p) < glm::length(centre->transform().localPosition())) centerChar = handle;
}

void CrowdController::ShowCount() {
    // From the defence on the count stays hidden: a death there would show it again where the
    // crowd last ran, close under the camera, huge and cut off.
    if (!backward() || GameManager::GameState != GameState::INGAME) return;
    if (auto* label = displayAmount.get()) label->UpdateDisplay(std::to_string(crowd->size()));
}

void CrowdController::EaseLabel() {
    // The centre runner only decides whether the label moves; the goal itself is taken from the
    // holder.
    if (centerChar && displayAmount && holder) {
        engine::Transform& label = displayAmount->transform();
        engine::Vec3 goal = holder->transform().position() + engine::Vec3(0, kLabelHeight, 0);
        // Covers 30 percent of the remaining gap per call: a gap of 10 becomes 7, then 4.9.
        label.setPosition(glm::mix(label.position(), goal, kLabelFollow));
    }
}

void CrowdController::UpdateCrowd() {
    if (GameManager::GameState != GameState::INGAME || !crowd || crowd->empty()) {
        anchorsFresh_ = false;
        return;
    }
    UpdateCrowdAnchors();
    EaseLabel();
}

void CrowdController::UpdateFormation() {
    if (GameManager::GameState != GameState::INGAME) return;
    auto runners = liveRunners();
    engine::Vec3 c = centerChar ? centerChar->transform().localPosition() : engine::vec3::zero;
    // Slots come sorted by distance from the centre runner, so runners early in the list get the
    // inner places. Seven runners give two rings and rows of 3, 2 and 2.
    formation = formation::slots(int(runners.size()), c.x, c.z);
    for (size_t i = 0; i < runners.size() && i < formation.size(); ++i)
        runners[i]->SetFormationPosition(formation[i].x, formation[i].y, formation[i].z);
    UpdateCrowd();
}

void CrowdController::CheckLose() {
    if (crowd && !crowd->empty()) return;
    // The state changes at once, which halts the crowd's movement, while the result screen follows
    // 1.5 seconds later.
    GameManager::GameState = GameState::MENU;
    Helper::Delay(kLoseDelay, [] {
        EndGame::ShowResult(false, 0, true);
        // The level is padded to three digits, so level 7 is logged as level_007_over.
        FIRhelper::logEvent(fmt::format("level_{:03}_over", GameRes::GetLevel(Level_type::Normal)));
        if (auto* audio = AudioManager::Instance()) audio->Stop();
    });
}

void CrowdController::CrowdSwitchLane(bool jumpUp) {
    // The height accumulates: two jumps up from 0 give 41, and one down brings it back to 20.5.
    yPosCrowd += jumpUp ? kLaneHeight : -kLaneHeight;
    for (AllyRunner* runner : liveRunners()) runner->SwitchLane(jumpUp);
}

void CrowdController::ChangeWeapon(const WeaponTemplate& weapon) {
    // Stored first, so a runner whose shooter is switched on later gets the same gun as those
    // armed here.
    current = weapon;
    for (AllyRunner* runner : liveRunners())
        if (auto* shooter = runner->allyShooter.get()) shooter->EquipWeapon(weapon);
}

void CrowdController::update() {
    UpdateCrowd();
    if (auto* movement = crowdMovement.get()) movement->UpdateLogic();
    if (backward() && timeRegen > 0) {
        timeRegen -= engine::Engine::current().frameTime().deltaTime;
        // The timer is then at or below zero, so the slots are dealt once until another removal
        // sets it again.
        if (timeRegen <= 0) UpdateFormation();
    }
}

}  // namespace muster
