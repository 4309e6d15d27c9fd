/*
 * Passes the board's calls on to six parts, each built with a reference to this controller,
 * through which they can reach its public fields and one another's operations. The controller
 * itself keeps little: it reads and writes the enemy army's text in the preferences, connects the
 * battle-start event to `StartBattle`, and gives dragging and the flyers their frame update.
 * `Initialize` makes that connection, so the event starts no fight before it, and `onDestroy` ends
 * it.
 */
#include "game/board/BattleController.h"

#include "foundation/GameKeys.h"
#include "foundation/PlayerPrefsBase.h"
#include "game/board/BattlePreparation.h"
#include "game/board/BoardDrag.h"
#include "game/board/BoardFlyers.h"
#include "game/board/BoardRoster.h"
#include "game/board/BoardShop.h"
#include "game/board/FightBook.h"
#include "game/screens/BattlePanel.h"
#include "game/units/AICharacter.h"

namespace muster {

// The parts receive `*this` while the controller is still being built, in the order of the member
// declarations. A part's constructor may keep the reference but must not call a method that
// forwards to a part created after it.
BattleController::BattleController()
    : roster_(std::make_unique<BoardRoster>(*this)),
      drag_(std::make_unique<BoardDrag>(*this)),
      shop_(std::make_unique<BoardShop>(*this)),
      preparation_(std::make_unique<BattlePreparation>(*this)),
      fight_(std::make_unique<FightBook>(*this)),
      flyers_(std::make_unique<BoardFlyers>(*this)) {}

// Defined here because the header only forward-declares the parts, and `unique_ptr` needs their
// complete types to delete them.
BattleController::~BattleController() = default;

std::string BattleController::enemyDataPref() {
    return PlayerPrefsBase::Instance().get(game_keys::kEnemyArmy);
}

void BattleController::enemyDataPref(const std::string& value) {
    PlayerPrefsBase::Instance().set(game_keys::kEnemyArmy, value);
}

// Inside the class the plain name `BattlePanel` means this method, so the type needs its namespace
// in front.
muster::BattlePanel* BattleController::BattlePanel() const {
    return battlePanel.get();
}

void BattleController::Initialize() {
    // Zero means not yet subscribed. Without the check, a second `Initialize` would add another
    // handler, and one event would start the fight twice.
    if (!battleStart_) battleStart_ = GameManager::onBattleStart().subscribe([this] { StartBattle(); });
    preparation_->Initialize();
}

void BattleController::SpawnEnemy() {
    preparation_->SpawnEnemy();
}
void BattleController::GenerateEnemyLevel() {
    preparation_->GenerateEnemyLevel();
}
void BattleController::PrepareBattle() {
    preparation_->PrepareBattle();
}

void BattleController::SpawnAlly() {
    roster_->SpawnAlly();
}
void BattleController::AddAlly(Tiled* slot, AICharacter* character) {
    roster_->AddAlly(slot, character);
}
void BattleController::RemoveAlly(AICharacter* character) {
    roster_->RemoveAlly(character);
}
// `AirSupport` relies on a null result meaning that no tile is free, and then ignores the tap.
Tiled* BattleController::GetEmptySlot() const {
    return roster_->GetEmptySlot();
}
bool BattleController::IsFullChess() const {
    return roster_->IsFullChess();
}
Tiled* BattleController::EmptySlotNear(engine::Vec3 point) const {
    return roster_->EmptySlotNear(point);
}
engine::Vec3 BattleController::StandingPoint(const AICharacter* unit) const {
    return roster_->StandingPoint(unit);
}
bool BattleController::Check4Merge(bool turnOn) {
    return roster_->Check4Merge(turnOn);
}
void BattleController::CheckUnlockChess(AICharacter* chess) {
    roster_->CheckUnlockChess(chess);
}
void BattleController::SaveInfoChess() {
    roster_->SaveInfoChess();
}
bool BattleController::DropOnTile(Tiled& target, AICharacter* chess) {
    return roster_->DropOnTile(target, chess);
}
AICharacter* BattleController::SpawnUnit(const ChessContainerSO* table, int level, ChessType type) {
    return roster_->SpawnUnit(table, level, type);
}

void BattleController::BuyAlly(ChessType type) {
    shop_->BuyAlly(type);
}
void BattleController::TakeAllyFromReward(ChessType type) {
    shop_->TakeAllyFromReward(type);
}
void BattleController::SummonAlly(ChessStats type) {
    shop_->SummonAlly(type);
}
int BattleController::FillFromReserve() {
    return shop_->FillFromReserve();
}

// Runs from the battle-start event once `Initialize` has subscribed, and can also be called
// directly.
void BattleController::StartBattle() {
    fight_->StartBattle();
}
void BattleController::OnAllyTakeDamage(const DamageInfo& damageInfo) {
    fight_->OnAllyTakeDamage(damageInfo);
}
void BattleController::OnEnemyTakeDamage(const DamageInfo& damageInfo) {
    fight_->OnEnemyTakeDamage(damageInfo);
}
void BattleController::OnAllyDie(AICharacter* character) {
    fight_->OnAllyDie(character);
}
void BattleController::RemoveEnemy(AICharacter* character) {
    fight_->RemoveEnemy(character);
}
void BattleController::FinishBattle(bool isWin) {
    fight_->FinishBattle(isWin);
}

void BattleController::ReinforcementPatrol() {
    flyers_->ReinforcementPatrol();
}
void BattleController::CallSupply() {
    flyers_->CallSupply();
}
// A tap on the plane arrives here after `AirSupport` has checked that it is active and a tile is
// free.
void BattleController::CallSuport() {
    flyers_->CallSuport();
}
void BattleController::AcceptSupport() {
    flyers_->AcceptSupport();
}

Tiled* BattleController::currentTileSelect() const {
    return drag_->currentTileSelect();
}
bool BattleController::isTouched() const {
    return drag_->isTouched();
}

void BattleController::update() {
    // Dragging goes first, so the flyers' step sees the board as this frame's drag left it.
    drag_->update();
    flyers_->update();
}

void BattleController::onDestroy() {
    // The handler captures `this`; left subscribed, a later battle start would call into a
    // destroyed board. Resetting the id to zero makes a second call do nothing.
    if (battleStart_) GameManager::onBattleStart().unsubscribe(battleStart_);
    battleStart_ = 0;
}

}  // namespace muster
