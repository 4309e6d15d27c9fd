#pragma once
// The battle board of a level, one per level: the player's grid of units and the enemy's, and
// everything that happens on them from the level's creation to the result. It is a facade: the
// board's units and tiles (`BoardRoster`), dragging and merging (`BoardDrag`), buying
// (`BoardShop`), the enemy army and the preparation (`BattlePreparation`), the fight's
// bookkeeping (`FightBook`) and the two flyers (`BoardFlyers`) each keep their own part.

#include <memory>
#include <string>
#include <vector>

#include "game/board/ChessRecord.h"
#include "game/flow/GameManager.h"
#include "game/units/DamageInfo.h"
#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace muster {

class AICharacter;
class AirSupport;
class BattlePanel;
class BattlePreparation;
class BoardDrag;
class BoardFlyers;
class BoardRoster;
class BoardShop;
class ChessContainerSO;
class FightBook;
class GridManager;
class LevelDataSO;
class SupplyCoin;
class Tiled;

using UnitHandles = std::vector<engine::Handle<AICharacter>>;

class BattleController : public engine::Component {
  public:
    BattleController();
    ~BattleController() override;

    UnitHandles allyCrowd;
    UnitHandles allyFighter;
    UnitHandles enemyCrowd;
    // Handed to the game manager: what goes back to the pool when the next level is made.
    UnitList listTemp = std::make_shared<UnitHandles>();
    engine::Handle<engine::GameObject> adsMixGroup;
    engine::Handle<GridManager> gridManager;
    engine::Handle<engine::GameObject> cameraPos, cameraPos2;
    engine::Handle<engine::GameObject> allyAnchor, enemyAnchor;
    engine::Handle<SupplyCoin> supplyCoin;
    engine::Handle<AirSupport> airSupport;
    engine::Handle<AICharacter> characterSupport;
    engine::Handle<engine::ParticleSystem> respawnFX;
    engine::Handle<LevelDataSO> levelData;
    engine::Handle<ChessContainerSO> allyContainer, enemyContainer, specialContainer;
    ChessManager chessManager;
    std::vector<engine::Handle<Tiled>> gridAlly, gridEnemy;
    engine::Handle<muster::BattlePanel> battlePanel;
    float totalEnemyHealth = 0, totalAllyHealth = 0, currentAllyHealth = 0, currentEnemyHealth = 0;
    bool hasCallSupport = false;
    engine::Handle<engine::Camera> cam;

    // "chess_enemy_pref": the generated army kept until a battle is won.
    static std::string enemyDataPref();
    static void enemyDataPref(const std::string& value);
    muster::BattlePanel* BattlePanel() const;

    // ---- preparation and the enemy army ----
    void Initialize();
    void SpawnEnemy();
    void GenerateEnemyLevel();
    void PrepareBattle();

    // ---- the player's board ----
    void SpawnAlly();
    void AddAlly(Tiled* slot, AICharacter* character);
    void RemoveAlly(AICharacter* character);
    Tiled* GetEmptySlot() const;
    // The free tile nearest to a world point, or none when the board is full.
    Tiled* EmptySlotNear(engine::Vec3 point) const;
    // Where a unit stands on the board: its tile's centre, which a unit still walking on or
    // being dragged has not reached yet; its own position when it has no tile.
    engine::Vec3 StandingPoint(const AICharacter* unit) const;
    bool IsFullChess() const;
    bool Check4Merge(bool turnOn);
    void CheckUnlockChess(AICharacter* chess);
    void BuyAlly(ChessType type);
    void TakeAllyFromReward(ChessType type);
    void SummonAlly(ChessStats type);
    int FillFromReserve();
    void SaveInfoChess();
    // The drop rule of a dragged unit on a tile (the tile's `Merge`).
    bool DropOnTile(Tiled& target, AICharacter* chess);
    // A unit of that level and kind from a table, taken from the pool under the board.
    AICharacter* SpawnUnit(const ChessContainerSO* table, int level, ChessType type);

    // ---- the fight ----
    void StartBattle();
    void OnAllyTakeDamage(const DamageInfo& damageInfo);
    void OnEnemyTakeDamage(const DamageInfo& damageInfo);
    void OnAllyDie(AICharacter* character);
    void RemoveEnemy(AICharacter* character);
    void FinishBattle(bool isWin);

    // ---- the flyers ----
    void ReinforcementPatrol();
    void CallSupply();
    void CallSuport();
    void AcceptSupport();

    // The tile a drag started on, and whether a unit is being dragged.
    Tiled* currentTileSelect() const;
    bool isTouched() const;

    void update() override;
    void onDestroy() override;

  private:
    friend class BattlePreparation;
    std::unique_ptr<BoardRoster> roster_;
    std::unique_ptr<BoardDrag> drag_;
    std::unique_ptr<BoardShop> shop_;
    std::unique_ptr<BattlePreparation> preparation_;
    std::unique_ptr<FightBook> fight_;
    std::unique_ptr<BoardFlyers> flyers_;
    int battleStart_ = 0;
};

}  // namespace muster
