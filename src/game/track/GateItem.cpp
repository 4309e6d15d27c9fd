/*
 * Turns the first touch of a gate by a runner into a change of the crowd. The touch disables the
 * gate and its pair, then Spawn adds joiners or kills runners, rebuilds the formation and sinks
 * the pair's shared parent. Theme variants and the road key are simpler: each sets what is active
 * from a stored value.
 */
#include "game/track/GateItem.h"

#include "foundation/PlayerPrefsUtil.h"
#include "game/crowd/AllyRunner.h"
#include "game/crowd/CrowdController.h"
#include "game/flow/AudioManager.h"
#include "game/flow/DataManager.h"
#include "game/screens/GiftUI.h"
#include "game/screens/UIManager.h"
#include "game/track/EnvironmentController.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/TextMesh.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace muster {

// Types other than Add and Mul get the minus sign. For amounts from 1 to kMaxAmount, parseLabel
// reads the result back.
std::string GateItem::labelOf(MathType type, int amount) {
    const char* sign = type == MathType::Add ? "+" : type == MathType::Mul ? "X" : "-";
    return sign + std::to_string(amount);
}

// The size check leaves at least one character after the sign. Leading zeros pass, so "+007" gives
// 7.
std::optional<GateItem::Label> GateItem::parseLabel(std::string_view label) {
    if (label.size() < 2) return std::nullopt;
    Label out;
    switch (label[0]) {
        case '+':
            out.type = MathType::Add;
            break;
        case '-':
            out.type = MathType::Sub;
            break;
        case 'x':
        case 'X':
            out.type = MathType::Mul;
            break;
        default:
            return std::nullopt;
    }
    out.amount = 0;
    for (char c : label.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        out.amount = out.amount * 10 + (c - '0');
        // Checked after each digit so that a long number cannot overflow: "+10000" is refused at
        // its fifth digit.
        if (out.amount > kMaxAmount) return std::nullopt;
    }
    if (out.amount < 1) return std::nullopt;
    return out;
}

void GateItem::start() {
    if (auto* panel = meshRenderer.get()) panel->sharedMaterial = mats[typeGate == MathType::Sub ? 1 : 0];
    if (auto* label = textMesh.get()) label->text = labelOf(typeGate, amount);
}

// Both gates are disabled before Spawn, so the runners that follow, or that join meanwhile, cannot
// fire either of them again.
void GateItem::onTriggerEnter(engine::Collider& other) {
    if (disableGate || !other.gameObject().getComponent<AllyRunner>()) return;
    Deactive();
    if (auto* pair = otherGate.get()) pair->Deactive();
    Spawn(CrowdController::Instance());
}

void GateItem::Spawn(CrowdController* crowd) {
    if (!crowd || !crowd->crowd) return;
    // Nothing but the joiners moves until the formation is rebuilt.
    CrowdController::JoinBurst burst(*crowd);
    AudioManager* audio = AudioManager::Instance();
    // Counted before anyone joins, because multiplying works from the old size: 10 runners at X3
    // gain 10 * 2 = 20 and become 30.
    int n = crowd->count();
    auto addOne = [&] {
        engine::Random& random = engine::Engine::current().random();
        const std::string& path = allyObj[size_t(random.range(0, 2))];
        // A gate fired with no centre runner (the crowd is empty) spawns at the holder's origin.
        AllyRunner* centre = crowd->centerChar.get();
        // An emptied crowd still names its last centre runner, now resting in the pool.
        if (centre && (!centre->collected || centre->isDead)) centre = nullptr;
        crowd->JoinFromPool(path, centre ? centre->transform().localPosition() : engine::vec3::zero,
                            transform().rotation());
    };
    switch (typeGate) {
        case MathType::Mul:
            if (audio) audio->PlayOneShot("ConnectAllies", 1, 0);
            for (int i = 0; i < n * (amount - 1); ++i) addOne();
            break;
        case MathType::Sub: {
            if (audio) audio->PlayOneShot("death", 1, 0);
            // Keeps begin() + k inside the list: "-10" on a crowd of 6 takes 6.
            int k = std::min(amount, n);
            // Each death leaves the list it is walked from: take the first k before any dies.
            std::vector<engine::Handle<AllyRunner>> doomed(crowd->crowd->begin(), crowd->crowd->begin() + k);
            for (int i = k - 1; i >= 0; --i)
                if (AllyRunner* r = doomed[size_t(i)].get()) r->Die();
            break;
        }
        case MathType::Add:
            if (audio) audio->PlayOneShot("ConnectAllies", 1, 0);
            for (int i = 0; i < amount; ++i) addOne();
            break;
    }
    crowd->UpdateFormation();
    if (auto* burst = gameObject().getComponentInChildren<engine::ParticleSystem>()) burst->play();
    // The parent moves, so both gates sink together; from y = 0 it ends at -6.
    if (engine::Transform* pair = transform().parent()) {
        engine::Vec3 p = pair->position();
        engine::tweens::moveY(*pair, p.y - kSinkDepth, kSinkSeconds).setEase(engine::Ease::InQuad);
    }
}

// The index in the list is the theme number. A list too short for the theme leaves all of its
// gates off.
void GateCtrl::onEnable() {
    int t = EnvironmentController::currentTheme();
    for (size_t i = 0; i < gates.size(); ++i)
        if (gates[i]) gates[i]->setActive(int(i) == t);
}

// Stays hidden once onTriggerEnter has stored 1 for the key.
void ItemGift::start() {
    gameObject().setActive(DataManager::checkKeyAte() != 1);
}

void ItemGift::onTriggerEnter(engine::Collider& other) {
    if (isTrigged || !other.gameObject().getComponent<AllyRunner>()) return;
    // Set first, so that the next runner of the same crowd does not collect the key again.
    isTrigged = true;
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("chess_level_up", 1, 0);
    if (auto* ui = UIManager::Instance())
        if (auto* gift = ui->giftUI.get()) gift->addKey();
    DataManager::checkKeyAte(1);
    gameObject().setActive(false);
}

}  // namespace muster
