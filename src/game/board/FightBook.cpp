/*
 * Runs a battle from the tap on Fight to the result screen, moving GameManager::BattleState from
 * PREPARE through FIGHT to FINISH. StartBattle copies the ally crowd into allyFighter and sums the
 * health; hits then lower the current totals, and deaths shrink allyFighter and enemyCrowd. When
 * one of these lists empties the battle is decided, and both outcomes go through FinishBattle. The
 * lists and totals live in the board, not here. Loops that call into units mostly walk a copy, so
 * that a call may change the list without breaking the loop.
 */
#include "game/board/FightBook.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsUtil.h"
#include "game/Helper.h"
#include "game/board/AirSupport.h"
#include "game/board/BattleController.h"
#include "game/board/GridManager.h"
#include "game/board/SupplyCoin.h"
#include "game/board/Tiled.h"
#include "game/flow/AudioManager.h"
#include "game/flow/CameraController.h"
#include "game/screens/BattlePanel.h"
#include "game/screens/EndGame.h"
#include "game/screens/UIManager.h"
#include "game/units/AICharacter.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {
// Steep enough that the board's depth, both armies, fits the screen's height with the units large.
constexpr float kFightTilt = 55;

void removeFrom(UnitHandles& list, const AICharacter* unit) {
    list.erase(std::remove_if(list.begin(), list.end(), [unit](auto& h) { return h.get() == unit; }),
               list.end());
}

// What a side's bar shows: the health its living units have left, as a share of the side's
// total at the start. The side's own total loses every hit in full, overkill too, and the
// result reads it; a bar drawn from it would empty while a unit of the side still fights.
float livingShare(const UnitHandles& units, float total) {
    // Two units of 100 health make a total of 200; with one dead and the other at 50 the bar shows
    // 50 / 200 = 0.25.
    float left = 0;
    for (auto& h : units)
        if (const AICharacter* u = h.get(); u && u->isActive) left += std::max(0.0f, u->stats.currentHealth);
    return total > 0 ? std::clamp(left / total, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

float enemyHealthShare(float current, float total) {
    // A float division by zero does not stop the program: 0 / 0 gives NaN, which counts as 1. With
    // overkill, -30 / 200 = -0.15 is held to 0.
    float share = current / total;
    if (std::isnan(share)) return 1;
    return std::clamp(share, 0.0f, 1.0f);
}

void FightBook::StartBattle() {
    // Outside the preparation the call does nothing, so a second tap on Fight cannot start the
    // battle twice or sum the health again.
    if (GameManager::BattleState != BattleState::PREPARE) return;
    if (SupplyCoin* flyer = board_.supplyCoin.get()) flyer->MoveOut();
    if (AirSupport* plane = board_.airSupport.get()) plane->MoveOut();
    if (auto* rig = CameraController::Instance()) {
        if (engine::GameObject* pos = board_.cameraPos2.get())
            rig->MoveTo(pos->transform().position(), kCameraSeconds);
        rig->Rotate({kFightTilt, 0, 0}, kCameraSeconds);
    }
    // Tiles left free at the tap on Fight are not left empty while the reserve holds units.
    board_.FillFromReserve();
    GameManager::BattleState = BattleState::FIGHT;
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("Fight", 1, 0);
    board_.Check4Merge(false);
    if (GridManager* grid = board_.gridManager.get()) grid->DeactiveGrid();
    board_.totalEnemyHealth = board_.totalAllyHealth = 0;
    // The copy is taken after the reserve has filled the tiles and after the merge check, so it
    // holds the crowd as these steps leave it. The support unit joins this list alone and not
    // allyCrowd.
    board_.allyFighter = board_.allyCrowd;
    if (board_.hasCallSupport)
        if (AICharacter* support = board_.characterSupport.get()) {
            if (AirSupport* plane = board_.airSupport.get()) plane->Complete();
            board_.allyFighter.emplace_back(support);
        }
    UnitHandles allies = board_.allyFighter;
    for (auto& h : allies)
        if (AICharacter* u = h.get()) {
            u->Active();
            board_.totalAllyHealth += u->stats.health;
        }
    UnitHandles enemies = board_.enemyCrowd;
    for (auto& h : enemies)
        if (AICharacter* u = h.get()) {
            u->Active();
            board_.totalEnemyHealth += u->stats.health;
        }
    // The current totals start from the finished sums, so both loops above must have run first.
    board_.currentAllyHealth = board_.totalAllyHealth;
    board_.currentEnemyHealth = board_.totalEnemyHealth;
    if (BattlePanel* panel = board_.BattlePanel()) panel->OnFightStarted();
    // An army with nobody left to fight (none could be placed) is beaten at once.
    if (board_.enemyCrowd.empty()) won();
}

void FightBook::OnAllyTakeDamage(const DamageInfo& damageInfo) {
    board_.currentAllyHealth -= damageInfo.damage;
    if (BattlePanel* panel = board_.BattlePanel())
        panel->UpdateAllyHealth(livingShare(board_.allyFighter, board_.totalAllyHealth));
}

void FightBook::OnEnemyTakeDamage(const DamageInfo& damageInfo) {
    board_.currentEnemyHealth -= damageInfo.damage;
    if (BattlePanel* panel = board_.BattlePanel())
        panel->UpdateEnemyHealth(livingShare(board_.enemyCrowd, board_.totalEnemyHealth));
}

void FightBook::faceAndCheer(AICharacter& unit) {
    if (engine::GameObject* pos = board_.cameraPos2.get()) {
        engine::Vec3 d = pos->transform().position() - unit.transform().position();
        // The direction is normalized before its height is dropped, so the unit turns level
        // towards the camera point and does not tilt up to it. Without that point it keeps its
        // facing and still cheers.
        d = engine::normalizedOrZero(d);
        d.y = 0;
        unit.transform().setRotation(engine::lookRotation(d));
    }
    unit.Celebration();
}

void FightBook::OnAllyDie(AICharacter* character) {
    removeFrom(board_.allyFighter, character);
    if (BattlePanel* panel = board_.BattlePanel()) panel->UpdateDisplay();
    // The battle is lost only when the last fighter is gone; the remaining enemies then cheer at
    // once, with no delay as after a win.
    if (!board_.allyFighter.empty()) return;
    FinishBattle(false);
    UnitHandles enemies = board_.enemyCrowd;
    for (auto& h : enemies)
        if (AICharacter* u = h.get()) faceAndCheer(*u);
}

void FightBook::RemoveEnemy(AICharacter* character) {
    removeFrom(board_.enemyCrowd, character);
    if (!board_.enemyCrowd.empty()) return;
    won();
}

void FightBook::won() {
    // FinishBattle must come first: it takes the support unit out of allyFighter and destroys it,
    // so the loop and the later cheer deal with the fighters that stay.
    FinishBattle(true);
    for (auto& h : board_.allyFighter)
        if (AICharacter* u = h.get()) u->SetMoveAmount(0);
    board_.startRoutine(cheerSoon());
}

engine::Routine FightBook::cheerSoon() {
    co_await engine::seconds(kCheerDelay);
    // The list is copied after the wait, not before, so a fighter removed during the half second
    // is not asked to cheer.
    UnitHandles fighters = board_.allyFighter;
    for (auto& h : fighters)
        if (AICharacter* u = h.get()) faceAndCheer(*u);
}

void FightBook::FinishBattle(bool isWin) {
    // The first result stands: a later call returns here, before it can count a second loss or
    // open another result screen.
    if (GameManager::BattleState == BattleState::FINISH) return;
    board_.SaveInfoChess();
    if (auto* audio = AudioManager::Instance()) {
        audio->Stop();
        audio->PlayOneShot(isWin ? "WinBattle" : "LoseBattle", 1, 0);
    }
    GameManager::BattleState = BattleState::FINISH;
    float share = enemyHealthShare(board_.currentEnemyHealth, board_.totalEnemyHealth);
    // The lambda holds copies of the result and the share, not `this`, so later changes to the
    // board's totals cannot alter what the screen shows.
    Helper::Delay(kResultDelay, [isWin, share] { EndGame::ShowResult(isWin, share, false); });
    if (AICharacter* support = board_.characterSupport.get()) {
        if (engine::ParticleSystem* fx = board_.respawnFX.get()) {
            fx->transform().setPosition(support->transform().position());
            fx->play();
        }
        // The support unit leaves the fighters, the allies and its tile before it is destroyed, so
        // none of them is left naming it. This also comes before listTemp is filled, which keeps
        // it off the despawn list.
        removeFrom(board_.allyFighter, support);
        board_.RemoveAlly(support);
        for (auto& t : board_.gridAlly)
            if (Tiled* tile = t.get(); tile && tile->character.get() == support) tile->RemoveCharacter();
        engine::GameObject::destroy(&support->gameObject());
        board_.characterSupport.reset();
    }
    // Clearing first keeps units of an earlier battle out. What follows is the survivors, as the
    // dead were removed from both lists when they fell.
    board_.listTemp->clear();
    for (auto& u : board_.enemyCrowd) board_.listTemp->push_back(u);
    for (auto& u : board_.allyFighter) board_.listTemp->push_back(u);
    if (auto* game = GameManager::Instance()) game->AddToDespawnListAICharacter(board_.listTemp);
    int level = GameRes::GetLevel(Level_type::Normal);
    // A win sets the loss count to 0 and writes the enemy preference; a loss adds one and leaves
    // that preference as it stands. Level 7 is logged as "level_007_win" or "level_007_lose".
    if (isWin) {
        PlayerPrefsUtil::countLose(0);
        BattleController::enemyDataPref("");
        FIRhelper::logEvent(fmt::format("level_{:03}_win", level));
    } else {
        PlayerPrefsUtil::countLose(PlayerPrefsUtil::countLose() + 1);
        // Moves the counter from 0 to 1 on a loss; any other value is kept, so further losses do
        // not change it.
        if (PlayerPrefsUtil::countShowTutorial() == 0) PlayerPrefsUtil::countShowTutorial(1);
        FIRhelper::logEvent(fmt::format("level_{:03}_lose", level));
    }
}

}  // namespace muster
