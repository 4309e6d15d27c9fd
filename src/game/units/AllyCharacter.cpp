/*
 * Adds the player's side to the fighting unit: scale by level, targets from the board's
 * enemyCrowd, and reports to the board. Hits and deaths pass through the base class first, then go
 * to the board if there is one.
 */
#include "game/units/AllyCharacter.h"

#include "game/board/BattleController.h"
#include "game/units/AnimatorHandle.h"
#include "platform/graphics/ParticleSystem.h"

namespace muster {

namespace {
constexpr float kVictoryFade = 0.1f;
constexpr int kActionLayer = 1;
}  // namespace

float allyScale(int level) {
    // Level 1 and the support unit's -1 give 1; level 2 gives about 1.29 and level 7 gives 2.
    return level >= 2 ? 1 + float(level) / AllyCharacter::kLevelScale : 1;
}

void AllyCharacter::Initialize() {
    AICharacter::Initialize();
    if (level >= 2) transform().setLocalScale(engine::Vec3(allyScale(level)));
    // New states carry no remembered target and an attack timer of 0 into the next life.
    makeStates();
}

void AllyCharacter::OnTakeDamage(DamageInfo hit) {
    // The base makes the same test, but without this one the board would count hits that the unit
    // ignored.
    if (!isActive) return;
    // A killing hit runs Die inside this call, so the board hears OnAllyDie before
    // OnAllyTakeDamage.
    AICharacter::OnTakeDamage(hit);
    // The whole hit counts against the side, also the part beyond the health that was left.
    if (BattleController* board = battleController.get()) board->OnAllyTakeDamage(hit);
}

void AllyCharacter::Die(bool deactiveCharacter) {
    // The base clears isActive, so a repeated call cannot despawn the unit or report its death
    // twice.
    if (!isActive) return;
    AICharacter::Die(deactiveCharacter);
    if (BattleController* board = battleController.get()) board->OnAllyDie(this);
}

std::vector<AICharacter*> AllyCharacter::GetTargets() {
    BattleController* board = battleController.get();
    return board ? alive(board->enemyCrowd) : std::vector<AICharacter*>{};
}

void AllyCharacter::Celebration() {
    AICharacter::Celebration();
    if (AnimatorHandle* a = animatorHandle.get()) a->PlayAnimation("Victory", kVictoryFade, kActionLayer);
}

void AllyCharacter::PlayMergeEffect(int index) {
    if (index < 0 || index >= int(mergeEffects.size())) return;
    // An effect already emitting is left alone, so repeated calls do not restart it.
    if (engine::ParticleSystem* fx = mergeEffects[size_t(index)].get())
        if (!fx->isEmitting()) fx->play();
}

void AllyCharacter::StopMergeEffect(int index) {
    if (index < 0 || index >= int(mergeEffects.size())) return;
    if (engine::ParticleSystem* fx = mergeEffects[size_t(index)].get())
        if (fx->isEmitting()) fx->stop();
}

}  // namespace muster
