#include "content/BoardKit.h"

#include <cmath>

#include "content/BattleUnits.h"
#include "content/Props.h"
#include "game/board/AirSupport.h"
#include "game/board/BattleController.h"
#include "game/board/GridManager.h"
#include "game/board/SupplyCoin.h"
#include "game/track/SceneryClearance.h"
#include "game/units/AnimatorHandle.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/sight/Seen.h"

namespace muster::content {

namespace {

using namespace engine;

// Board space: the crowd arrives from -z; the player's grid rises from z 6, the enemy's from 24.
constexpr float kAllyRow = 6;
constexpr float kEnemyRow = 24;
constexpr float kArenaZ = 19;
constexpr float kArenaRadius = 22;
constexpr float kClearMargin = 2;
constexpr int kGridWidth = 5;
constexpr int kGridHeight = 4;
constexpr int kTileSize = 3;
// The plane patrols at about the drop zone's depth: its flight to a tile is timed by x alone.
// Its loop keeps to the band of the preparation's view between the bars at the top and the
// buttons at the bottom, whole on the screen at 9:16, 9:20 and 3:4.
constexpr float kPatrolZ = 5.5f;
constexpr float kPatrolHeight = 12;
constexpr float kPatrolHalfWidth = 2.2f;
constexpr float kPatrolHalfDepth = 0.75f;
constexpr float kPlaneScale = 0.5f;
// The balloon swings 20 either way of its lane, as its rules say; the lane is narrowed to the
// view, and the balloon's look is widened back by as much, so that it stays round.
constexpr float kSupplyLaneBack = -25;
constexpr float kSupplyLaneDrop = -4;
constexpr float kSupplyLaneWidth = 0.13f;

ChessContainerSO& table(GameObject& root, const char* name, std::vector<ChessInfo> entries) {
    GameObject& o = GameObject::create(name, &root);
    auto& t = o.addComponent<ChessContainerSO>();
    t.chesses = std::move(entries);
    return t;
}

void buildArena(GameObject& root) {
    // No tree or rock of the track's scenery stands on the board or its battlefield.
    child(root, "KeepClear", {0, 0, kArenaZ}).addComponent<KeepClear>().radius = kArenaRadius + kClearMargin;
    Colour stone = palette::hex(0xB09A7C);
    placeMesh(root, "Arena", unitCylinder(), {0, -0.2f, kArenaZ}, {},
              {2 * kArenaRadius, 0.5f, 2 * kArenaRadius}, stone);
    placeMesh(root, "Ring", unitCylinder(), {0, -0.1f, kArenaZ}, {},
              {2 * kArenaRadius - 4, 0.5f, 2 * kArenaRadius - 4}, palette::hex(0xCDB993));
    placeMesh(root, "Road", unitBox(), {0, -0.05f, 0}, {}, {14, 0.1f, 8}, palette::road);
    placeMesh(root, "Midline", unitBox(), {0, 0.16f, (kAllyRow + 12 + kEnemyRow) / 2}, {}, {22, 0.05f, 0.4f},
              palette::hex(0xFFFFFF, 0.7f));
    for (int i = 0; i < 14; ++i) {
        float a = float(i) / 14 * 2 * kPi + 0.2f;
        Vec3 p{std::sin(a) * (kArenaRadius - 1.5f), 0, kArenaZ + std::cos(a) * (kArenaRadius - 1.5f)};
        if (p.z < 4) continue;
        placeMesh(root, "Pillar", unitBox(), p + Vec3(0, 1.5f, 0), {}, {1.4f, 3, 1.4f}, stone);
        placeMesh(root, "Flag", unitBox(), p + Vec3(0.7f, 3.8f, 0), {}, {1.4f, 0.9f, 0.08f},
                  p.z < kArenaZ ? palette::allyBlue : palette::enemyRed);
    }
}

void buildSupplyFlyer(GameObject& root, BattleController& board) {
    // The flyer starts its swing at a fixed local point; its lane is set back so that the point
    // lies in the sky that the preparation's camera shows, above the enemy's grid.
    GameObject& lane = child(root, "SupplyLane", {0, kSupplyLaneDrop, kSupplyLaneBack});
    lane.transform().setLocalScale({kSupplyLaneWidth, 1, 1});
    GameObject& flyer = GameObject::create("SupplyFlyer", &lane);
    auto& coin = flyer.addComponent<SupplyCoin>();
    GameObject& look = GameObject::create("Look", &flyer);
    look.transform().setLocalScale({1 / kSupplyLaneWidth, 1, 1});
    GameObject& body = GameObject::create("Body", &look);
    static const SharedMesh balloon = share([] {
        MeshData m;
        mesh::append(m, mesh::sphere(1.6f, 10, 6, palette::gold), mesh::transform({0, 2.2f, 0}));
        mesh::append(m, mesh::cylinder(0.3f, 0.6f, 0.5f, 8, palette::hazard), mesh::transform({0, 0.5f, 0}));
        return m;
    }());
    placeMesh(body, "Balloon", balloon, {});
    body.addComponent<AnimatorHandle>();
    GameObject& hand = GameObject::create("Crate", &look);
    placeMesh(hand, "Box", unitBox(), {0, -0.4f, 0}, {}, {1.2f, 1, 1.2f}, palette::wood);
    auto& hit = flyer.addComponent<SphereCollider>();
    hit.setTrigger(true);
    hit.setRadius(2.5f);
    hit.setCenter({0, 1.5f, 0});
    flyer.addComponent<Seen>().kind = "flyer";
    coin.hand = Handle<GameObject>(&hand);
    coin.targetRotate = Handle<GameObject>(&body);
    board.supplyCoin = Handle<SupplyCoin>(&coin);
    flyer.setActive(false);
}

void buildPlane(GameObject& root, BattleController& board) {
    GameObject& plane = GameObject::create("AirSupport", &root);
    auto& support = plane.addComponent<AirSupport>();
    static const SharedMesh body = share([] {
        MeshData m;
        mesh::append(m, mesh::capsule(0.7f, 5, 8, 2, palette::metal), mesh::transform({}, {90, 0, 0}));
        mesh::append(m, mesh::box({7, 0.18f, 1.4f}, palette::allyBlue), mesh::transform({0, 0.1f, 0.3f}));
        mesh::append(m, mesh::box({2.6f, 0.14f, 0.8f}, palette::allyBlue), mesh::transform({0, 0.2f, -2.1f}));
        mesh::append(m, mesh::box({0.14f, 1.1f, 0.8f}, palette::allyBlueDark),
                     mesh::transform({0, 0.7f, -2.1f}));
        mesh::append(m, mesh::cylinder(0.25f, 0.05f, 0.4f, 6, palette::hazard),
                     mesh::transform({0, 0, 2.7f}, {90, 0, 0}));
        return m;
    }());
    placeMesh(plane, "Body", body, {}, {}, Vec3(kPlaneScale));
    auto& hit = plane.addComponent<BoxCollider>();
    hit.setTrigger(true);
    hit.setSize(Vec3(8, 3, 6) * kPlaneScale);
    plane.addComponent<Seen>().kind = "plane";
    const float w = kPatrolHalfWidth, d = kPatrolHalfDepth;
    for (Vec3 p : {Vec3(-w, kPatrolHeight, kPatrolZ - d), Vec3(w, kPatrolHeight, kPatrolZ - d),
                   Vec3(w, kPatrolHeight, kPatrolZ + d), Vec3(-w, kPatrolHeight, kPatrolZ + d)})
        support.point.emplace_back(&child(root, "PlanePoint", p));
    GameObject& landing = GameObject::create("Landing", &plane);
    BurstStyle dust;
    dust.count = 18;
    dust.colour = palette::hex(0xE8D9B8);
    dust.colourOther = palette::hex(0xFFFFFF);
    dust.speed = 5;
    support.fx = Handle<ParticleSystem>(&addBurst(landing, dust));
    board.airSupport = Handle<AirSupport>(&support);
    plane.setActive(false);
}

}  // namespace

void buildBattleBoard(GameObject& root, BattleController& board) {
    buildArena(root);
    GameObject& grid = GameObject::create("Grid", &root);
    auto& maker = grid.addComponent<GridManager>();
    maker.width = kGridWidth;
    maker.height = kGridHeight;
    maker.sizeTile = kTileSize;
    maker.tiled = kTile;
    board.gridManager = Handle<GridManager>(&maker);
    board.allyAnchor = Handle<GameObject>(&child(root, "AllyAnchor", {0, 0, kAllyRow}));
    board.enemyAnchor = Handle<GameObject>(&child(root, "EnemyAnchor", {0, 0, kEnemyRow}));
    board.cameraPos = Handle<GameObject>(&child(root, "CameraPrepare", {0, 24, -7}));
    // The fight's view, looking down at the fight camera's tilt: as close as it can be while both
    // armies stand whole on a 9:16 screen, from the outer columns of the player's back row to the
    // enemy's back row, between the bars at the top and the banner at the bottom. The main
    // camera's width fit keeps that width on taller phones; wider screens see more at the sides.
    board.cameraPos2 = Handle<GameObject>(&child(root, "CameraFight", {0, 29.4f, -0.4f}));
    // The board's billboard slots: markers behind the enemy rows, left and right of the arena.
    GameObject& slots = child(root, "AdsMixGroup", {0, 0, kEnemyRow + 6});
    child(slots, "BillBoardL", {-9, 0, 0});
    child(slots, "BillBoardR", {9, 0, 0});
    board.adsMixGroup = Handle<GameObject>(&slots);
    board.allyContainer = Handle<ChessContainerSO>(&table(root, "AllyTable", unitTable(Side::Ally)));
    board.enemyContainer = Handle<ChessContainerSO>(&table(root, "EnemyTable", unitTable(Side::Enemy)));
    board.specialContainer = Handle<ChessContainerSO>(&table(root, "SupportTable", supportTable()));
    GameObject& armies = GameObject::create("Armies", &root);
    auto& designed = armies.addComponent<LevelDataSO>();
    designed.levels = designedArmies();
    board.levelData = Handle<LevelDataSO>(&designed);
    // The support unit leaves in the crowd's own death burst.
    if (GameObject* respawn = Engine::current().instantiate("FX/FireDeath", &root)) {
        respawn->setName("RespawnFX");
        if (auto* fx = respawn->getComponent<ParticleSystem>()) {
            fx->playOnAwake = false;
            board.respawnFX = Handle<ParticleSystem>(fx);
        }
    }
    buildSupplyFlyer(root, board);
    buildPlane(root, board);
}

}  // namespace muster::content
