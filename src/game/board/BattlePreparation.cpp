/*
 * Sets up a level's board in two stages, both working on the state held by the BattleController.
 * Initialize loads the stored record, spawns the enemy army and the saved units, and gives the
 * GameManager a list of them for despawning. PrepareBattle then runs at most once per Initialize:
 * it reloads the record, sends the crowd's runners to free tiles or the reserve, and starts a
 * routine that opens the preparation after a delay. That routine moves BattleState from NONE to
 * PREPARE, which dragging and the support offer wait for.
 */
#include "game/board/BattlePreparation.h"

#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsUtil.h"
#include "game/GameRandom.h"
#include "game/board/BattleController.h"
#include "game/board/ChessContainerSO.h"
#include "game/board/EnemyArmy.h"
#include "game/board/GridManager.h"
#include "game/board/LevelDataSO.h"
#include "game/board/SupplyCoin.h"
#include "game/board/Tiled.h"
#include "game/crowd/AllyRunner.h"
#include "game/crowd/CrowdController.h"
#include "game/crowd/Utilities.h"
#include "game/flow/AudioManager.h"
#include "game/flow/CameraController.h"
#include "game/screens/BattlePanel.h"
#include "game/screens/UIManager.h"
#include "game/units/AICharacter.h"
#include "game/units/AnimatorHandle.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace muster {

namespace {
constexpr float kPrepareTilt = 50;
constexpr float kEnemyTurn = 180;
// An exclusive bound, like the two music and count limits nearby: the supply flyer can first come
// at normal level 6.
constexpr int kFlyerLevel = 5;
constexpr int kFlyerEvery = 2;
// Divides the help by losses: with 0 or 1 the supply flyer may come, from 2 on the support plane
// is asked for instead.
constexpr int kSupportAfterLosses = 1;
constexpr int kBattleMusicLevel = 5;

void warn(const std::string& text) {
    engine::Log::warning(text);
}

// The height difference is dropped, so a unit turns about the vertical axis and does not tilt
// toward a higher or lower point.
engine::Quat facing(engine::Vec3 from, engine::Vec3 to) {
    engine::Vec3 d = to - from;
    d.y = 0;
    return engine::lookRotation(d);
}

void standStill(AllyRunner& runner, engine::Vec3 towards) {
    runner.transform().setRotation(facing(runner.transform().position(), towards));
    if (AnimatorHandle* a = runner.animatorHandle.get()) a->SetFloat("MoveAmount", 0);
}
}  // namespace

ChessManager readStoredRecord(const std::string& text, std::string_view setting) {
    return parseChessManager(text, warn, setting);
}

ChessManager BattlePreparation::storedBoard() const {
    ChessManager record = readStoredRecord(PlayerPrefsUtil::chessInfo());
    if (const ChessContainerSO* table = board_.allyContainer.get())
        clampHighestLevels(record, table->HighestLevel(ChessType::MELEE),
                           table->HighestLevel(ChessType::RANGER));
    return record;
}

// Works on a copy, so the board's own record keeps its pieces and levels.
ChessManager BattlePreparation::generatorBudget() const {
    ChessManager budget = board_.chessManager;
    const ChessContainerSO* table = board_.allyContainer.get();
    const GridManager* grid = board_.gridManager.get();
    auto has = [table](int level, ChessType type) { return table && table->GetChess(level, type); };
    std::vector<ChessStats> standing;
    // Counted from the grid's measures, because SpawnEnemy runs before SpawnAlly has filled
    // gridAlly. Without a grid the count is 0.
    int tiles = grid ? grid->width * grid->height : 0;
    for (size_t i : placeablePieces(budget.chessPieces, tiles, has, [](const std::string&) {}))
        standing.push_back(budget.chessPieces[i]);
    budget.chessPieces = std::move(standing);
    // The limits are now those of the enemy table, since the generated army is spawned from it: a
    // player's level 9 counts as 7 if that table ends at 7.
    if (const ChessContainerSO* enemies = board_.enemyContainer.get())
        clampHighestLevels(budget, enemies->HighestLevel(ChessType::MELEE),
                           enemies->HighestLevel(ChessType::RANGER));
    return budget;
}

// The order matters: the record must be loaded before SpawnEnemy, whose generator measures the
// player's board, and before SpawnAlly, which places its pieces. Both crowds are emptied first
// because spawning only appends to them.
void BattlePreparation::Initialize() {
    prepared_ = false;
    if (auto* rig = CameraController::Instance()) board_.cam = rig->mainCamera;
    PlayerPrefsUtil::countShowSupply(PlayerPrefsUtil::countShowSupply() + 1);
    if (SupplyCoin* flyer = board_.supplyCoin.get()) flyer->Deactive();
    board_.chessManager = storedBoard();
    board_.allyCrowd.clear();
    board_.enemyCrowd.clear();
    // A new list each time, so that one handed to the GameManager earlier is not changed by this
    // level.
    board_.listTemp = std::make_shared<UnitHandles>();
    SpawnEnemy();
    board_.SpawnAlly();
    for (auto& u : board_.allyCrowd) board_.listTemp->push_back(u);
    for (auto& u : board_.enemyCrowd) board_.listTemp->push_back(u);
    if (auto* game = GameManager::Instance()) game->AddToDespawnListAICharacter(board_.listTemp);
    // Until openSoon sets PREPARE, BoardDrag::update ignores the pointer and no support can be
    // offered.
    GameManager::BattleState = BattleState::NONE;
}

int BattlePreparation::placeEnemies(const std::vector<ChessStats>& pieces) {
    const ChessContainerSO* table = board_.enemyContainer.get();
    auto has = [table](int level, ChessType type) { return table && table->GetChess(level, type); };
    int placed = 0;
    // placeablePieces gets the tile count and the template test and returns positions in the list;
    // the tile lookup below relies on it for indexes within the grid.
    for (size_t i : placeablePieces(pieces, int(board_.gridEnemy.size()), has, warn)) {
        const ChessStats& piece = pieces[i];
        Tiled* tile = board_.gridEnemy[size_t(piece.index)].get();
        AICharacter* unit = tile ? board_.SpawnUnit(table, piece.level, piece.type) : nullptr;
        if (!unit) continue;
        unit->transform().setPosition(tile->transform().position());
        unit->transform().setLocalRotation(engine::angleAxis(kEnemyTurn, engine::vec3::up));
        unit->index = piece.index;
        unit->Initialize();
        unit->PrepareBattle(&board_);
        // Set a second time so that the unit ends up facing the player's side whatever Initialize
        // and PrepareBattle did to its rotation.
        unit->transform().setLocalRotation(engine::angleAxis(kEnemyTurn, engine::vec3::up));
        board_.enemyCrowd.emplace_back(unit);
        ++placed;
    }
    return placed;
}

void BattlePreparation::SpawnEnemy() {
    GridManager* grid = board_.gridManager.get();
    engine::GameObject* anchor = board_.enemyAnchor.get();
    if (!grid || !anchor) return;
    board_.gridEnemy = grid->CreateGrid(*anchor, board_.transform().forward(), true, false);
    int level = GameRes::GetLevel(Level_type::Normal);
    LevelDataSO* designed = board_.levelData.get();
    // Levels count from 1 and the list from 0: with 5 designed levels, level 5 uses entry 4 and
    // level 6 gets a generated army.
    if (!designed || int(designed->levels.size()) < level || level < 1) return GenerateEnemyLevel();
    std::vector<ChessStats> pieces;
    for (const Slots& s : designed->levels[size_t(level - 1)].slots)
        pieces.push_back({s.chessType, s.level, s.index});
    if (placeEnemies(pieces) == 0) {
        warn("board: the designed army of level " + std::to_string(level) + " has no unit to place");
        GenerateEnemyLevel();
    }
}

void BattlePreparation::GenerateEnemyLevel() {
    // An army kept from an earlier try comes first, so a lost level is met again with the same
    // enemies.
    std::string stored = BattleController::enemyDataPref();
    if (!stored.empty()) {
        if (placeEnemies(readStoredRecord(stored, game_keys::kEnemyArmy.name).chessPieces) > 0) return;
        warn("board: the stored enemy army has no unit to place; a new one is made");
    }
    engine::Random& random = engine::Engine::current().random();
    IntRange R = [&random](int a, int b) { return rangeR(random, a, b); };
    GeneratedArmy made = generateEnemyArmy(generatorBudget(), PlayerPrefsUtil::countTypeLevelEnemy(), R);
    // The pattern counter and the army are both stored before placing, so the next launch finds
    // this army rather than rolling another.
    PlayerPrefsUtil::countTypeLevelEnemy(made.nextPattern);
    BattleController::enemyDataPref(writeChessManager(made.army));
    if (placeEnemies(made.army.chessPieces) > 0) return;
    // An army that cannot stand is not kept: every launch would place nothing again.
    warn("board: the generated enemy army has no unit to place");
    BattleController::enemyDataPref("");
}

// The flag makes repeated calls harmless; a second run would send the runners off again and start
// a second opening routine.
void BattlePreparation::PrepareBattle() {
    if (prepared_) return;
    prepared_ = true;
    // Replaces the record in memory by the stored one. This has to come before walkOn, which adds
    // surplus runners to the reserve of this record and saves it.
    board_.chessManager = storedBoard();
    board_.hasCallSupport = false;
    GameManager::GameState = GameState::ENDGAME;
    if (auto* rig = CameraController::Instance()) {
        if (engine::GameObject* pos = board_.cameraPos.get())
            rig->MoveTo(pos->transform().position(), kCameraSeconds);
        rig->Rotate({kPrepareTilt, 0, 0}, kCameraSeconds);
    }
    for (auto& t : board_.gridAlly)
        if (Tiled* tile = t.get()) tile->SetVisible(true);
    walkOn();
    board_.startRoutine(openSoon());
}

// Hands out the free tiles in the crowd's order. With 3 free tiles and 5 runners that all carry a
// unit, the first 3 walk to tiles and the other 2 join the reserve.
void BattlePreparation::walkOn() {
    int free = 0;
    for (auto& t : board_.gridAlly)
        if (Tiled* tile = t.get(); tile && !tile->character) ++free;
    CrowdController* crowd = CrowdController::Instance();
    if (!crowd || !crowd->crowd) return;
    // A copy, so the loop stays valid if the crowd's own list changes while runners are being
    // placed.
    std::vector<engine::Handle<AllyRunner>> runners = *crowd->crowd;
    engine::GameObject* enemySide = board_.enemyAnchor.get();
    engine::Vec3 enemyAt = enemySide ? enemySide->transform().position() : board_.transform().position();
    engine::GameObject* allySide = board_.allyAnchor.get();
    engine::Vec3 reserveAt = allySide ? allySide->transform().position() : board_.transform().position();
    int i = 0;
    for (auto& handle : runners) {
        AllyRunner* runner = handle.get();
        if (!runner) continue;
        runner->hasSlot = false;
        auto* unit = runner->getComponent<AICharacter>();
        engine::Transform& body = runner->transform();
        // The tweens may end after the runner is gone, so their callbacks hold a handle and look
        // it up again.
        engine::Handle<AllyRunner> weak(runner);
        engine::tweens::kill(body);
        if (i < free && unit) {
            // Used without a null check: i < free means fewer runners than free tiles have been
            // handled, and each one took at most one tile.
            Tiled* tile = board_.GetEmptySlot();
            engine::Vec3 goal = tile->transform().position();
            // Time is distance over speed, so all runners move equally fast. At a speed of 3, a
            // walk of 6 takes 2 seconds and the turn fills the first of them.
            float t = glm::length(goal - body.position()) / Utilities::CROWDS_STANDARD_MOVING_SPEED;
            engine::tweens::rotateQuaternion(body, facing(body.position(), goal), t * 0.5f);
            engine::tweens::move(body, goal, t).onComplete([weak, enemyAt] {
                if (AllyRunner* r = weak.get()) standStill(*r, enemyAt);
            });
            // The tile is taken when the walk starts, not when it ends, so the next runner's
            // GetEmptySlot finds another one.
            board_.AddAlly(tile, unit);
        } else {
            ChessType type = unit ? unit->chessType : ChessType::MELEE;
            // Reserve entries are level 1 with index 0, which names no tile here. A runner without
            // a unit component counts as melee.
            board_.chessManager.reinforcement.push_back({type, 1, 0});
            float t = glm::length(reserveAt - body.position()) / Utilities::CROWDS_STANDARD_MOVING_SPEED;
            engine::tweens::move(body, reserveAt, t).onComplete([weak, enemyAt] {
                if (AllyRunner* r = weak.get()) {
                    r->gameObject().setActive(false);
                    standStill(*r, enemyAt);
                }
            });
        }
        ++i;
    }
    board_.SaveInfoChess();
}

engine::Routine BattlePreparation::openSoon() {
    co_await engine::seconds(kOpenDelay);
    GameManager::BattleState = BattleState::PREPARE;
    if (auto* audio = AudioManager::Instance()) {
        audio->Stop();
        audio->Play(GameRes::GetLevel(Level_type::Normal) > kBattleMusicLevel ? "music_battle" : "Vevizi",
                    true);
        audio->PlayOneShot("Ready", 1, 0);
    }
    if (auto* ui = UIManager::Instance())
        if (auto* panel = ui->ShowScreen<BattlePanel>(ScreenName::BATTLE, nullptr)) {
            board_.battlePanel = engine::Handle<BattlePanel>(panel);
            panel->InitBattle(&board_);
        }
    int normal = GameRes::GetLevel(Level_type::Normal);
    // Initialize adds one to the show count for each level built, so from 0 the third level
    // reaches 3 and passes the limit of 2. The count then starts over.
    if (PlayerPrefsUtil::countShowSupply() > kFlyerEvery && normal > kFlyerLevel &&
        PlayerPrefsUtil::countLose() <= kSupportAfterLosses) {
        PlayerPrefsUtil::countShowSupply(0);
        if (SupplyCoin* flyer = board_.supplyCoin.get()) flyer->Active(&board_);
    }
    // Asked before the reserve is placed, because ReinforcementPatrol gives up when no tile is
    // free.
    if (PlayerPrefsUtil::countLose() > kSupportAfterLosses) board_.ReinforcementPatrol();
    board_.FillFromReserve();
    // AddAlly looks for pairs only when there is a battle panel, so units placed before the panel
    // opened may not have been checked yet.
    board_.Check4Merge(true);
}

}  // namespace muster
