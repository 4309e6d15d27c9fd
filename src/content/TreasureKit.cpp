/*
 * Turns treasure level data into a playable board. Registration hands the engine one builder per
 * template, reads the level file against the same id table that boards use, and keeps the levels
 * and the mistakes found. The board's builder makes the garden, grid, explorer, camera and canvas,
 * and ties them together through handles on the adventure component. The levels and the id table
 * are shared by the whole process, while the mistakes belong to one engine. Levels have to be read
 * before a board is built, since the builder takes whichever container is current at that moment.
 */
#include "content/TreasureKit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/FigureClips.h"
#include "content/Props.h"
#include "content/Rig.h"
#include "content/WidthFit.h"
#include "game/debug/DebugCorner.h"
#include "game/treasure/Board.h"
#include "game/treasure/FindTreasureAdventure.h"
#include "game/treasure/FindTreasureLevel.h"
#include "game/treasure/MapObjects.h"
#include "game/treasure/PlayerObj.h"
#include "game/treasure/TreasureButtons.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/TextMesh.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Kit.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace muster::content {

namespace {

using namespace engine;
using namespace muster::FindTreasure;

// These names link the registration to the places that ask for a piece: the grid's block names the
// cell, and the id table names the rest.
constexpr const char* kCell = "Treasure/Cell";
constexpr const char* kStart = "Treasure/StartPad";
constexpr const char* kEnd = "Treasure/Chest";
constexpr const char* kWall = "Treasure/Hedge";
constexpr const char* kPotion = "Treasure/Potion";
constexpr const char* kMob = "Treasure/Monster";
constexpr int kCanvasOrder = 40;
constexpr float kExplorerSpeed = 2.6f;

// The level file's mistakes as read at the registration, kept by that engine.
struct TreasureErrors {
    std::vector<std::string> list;
};
// The list is made on first use, so asking before any registration gives an empty list.
std::vector<std::string>& errors(Engine& engine) {
    return engine.serviceOrMake<TreasureErrors>().list;
}

// Built once and then shared by the level reader and the boards. A new object kind needs an entry
// here, a registered template, and the matching typeID set in its builder.
std::shared_ptr<const ObjectContainerSO> objectTemplates() {
    static const auto container = [] {
        auto c = std::make_shared<ObjectContainerSO>();
        c->objOnMap = {{ids::kStart, kStart},
                       {ids::kEnd, kEnd},
                       {ids::kWall, kWall},
                       {ids::kHealth, kPotion},
                       {ids::kMob, kMob}};
        return c;
    }();
    return container;
}

// Returned by reference because registerTreasure replaces the pointer. It starts with a default
// container, so a board built before any registration still gets an object and not null.
std::shared_ptr<const FindTreasureLevelSO>& levels() {
    static std::shared_ptr<const FindTreasureLevelSO> shared = std::make_shared<FindTreasureLevelSO>();
    return shared;
}

// A number over an object, in outlined type turned to the camera.
TextMesh& number(GameObject& parent, Colour colour) {
    GameObject& o = GameObject::create("Number", &parent);
    // 1.55 up clears the potion, whose cork ends near 0.69. The text is left unset; callers keep
    // the returned mesh in their txt handle.
    o.transform().setLocalPosition({0, 1.55f, 0});
    auto& t = o.addComponent<TextMesh>();
    t.size = 0.62f;
    t.colour = colour;
    t.outlineWidth = 0.16f;
    t.faceCamera = true;
    return t;
}

// The chest, hedge and monster pass half the height as the centre's y, which stands the box on the
// ground: the monster's 1.4 at 0.7 spans 0 to 1.4.
void solid(GameObject& root, Vec3 size, Vec3 centre) {
    auto& box = root.addComponent<BoxCollider>();
    box.setSize(size);
    box.setCenter(centre);
}

// The tops lie at different heights, so no two faces flicker in one plane: soil at 0, grass at
// 0.03, tuft at 0.06. Grass 0.92 wide on 1 of soil leaves a 0.08 strip between neighbouring cells,
// which draws the grid lines.
void buildCell(GameObject& root) {
    root.addComponent<Node>();
    placeMesh(root, "Soil", unitBox(), {0, -0.08f, 0}, {}, {1, 0.16f, 1}, palette::hex(0x5E8C3A));
    placeMesh(root, "Grass", unitBox(), {0, 0.01f, 0}, {}, {0.92f, 0.04f, 0.92f}, palette::hex(0x8FD15A));
    placeMesh(root, "Tuft", unitBox(), {0.22f, 0.04f, -0.18f}, {0, 30, 0}, {0.16f, 0.04f, 0.16f},
              palette::hex(0xA6E070));
    // Spans -0.1 to 0.1 over the full cell, so the soil rim counts as part of it too.
    solid(root, {1, 0.2f, 1}, {0, 0, 0});
}

// Adds no collider, as the potion does not either; the box of the cell below is the solid part
// there.
void buildStart(GameObject& root) {
    auto& o = root.addComponent<StartPoint>();
    o.typeID = ids::kStart;
    placeMesh(root, "Pad", unitCylinder(), {0, 0.05f, 0}, {}, {0.8f, 0.06f, 0.8f}, palette::hex(0x3A7BFF));
    placeMesh(root, "Ring", unitCylinder(), {0, 0.09f, 0}, {}, {0.56f, 0.04f, 0.56f}, palette::hex(0x9CC4FF));
}

void buildChest(GameObject& root) {
    auto& o = root.addComponent<EndPoint>();
    o.typeID = ids::kEnd;
    Colour wood = palette::hex(0x9A5B2E), band = palette::hex(0xFFC83A);
    placeMesh(root, "Box", unitBox(), {0, 0.25f, 0}, {}, {0.7f, 0.42f, 0.5f}, wood);
    placeMesh(root, "Lid", unitBox(), {0, 0.53f, 0}, {}, {0.74f, 0.16f, 0.54f}, palette::hex(0xB46B36));
    placeMesh(root, "BandL", unitBox(), {-0.22f, 0.33f, 0}, {}, {0.08f, 0.56f, 0.56f}, band);
    placeMesh(root, "BandR", unitBox(), {0.22f, 0.33f, 0}, {}, {0.08f, 0.56f, 0.56f}, band);
    // The lock is on the -z side, which faces the camera that buildAdventure sets up.
    placeMesh(root, "Lock", unitBox(), {0, 0.4f, -0.27f}, {}, {0.14f, 0.16f, 0.04f}, band);
    solid(root, {0.8f, 0.8f, 0.6f}, {0, 0.4f, 0});
    addShadow(root, 0.5f, 0.25f);
}

void buildHedge(GameObject& root) {
    auto& o = root.addComponent<WallObject>();
    o.typeID = ids::kWall;
    // The hedge and the monster clear this flag; the pad, chest and potion keep their class's
    // default.
    o.walkable = false;
    // Made when the first hedge is built and reused by later ones, so a board full of hedges
    // shares one copy of each mesh.
    static const SharedMesh hedge =
        share(mesh::roundedBox({0.96f, 0.8f, 0.96f}, 0.16f, palette::hex(0x2F7D32)));
    static const SharedMesh top = share(mesh::sphere(0.26f, 7, 4, palette::hex(0x43A047)));
    placeMesh(root, "Hedge", hedge, {0, 0.4f, 0});
    placeMesh(root, "LeavesA", top, {-0.22f, 0.8f, 0.18f});
    placeMesh(root, "LeavesB", top, {0.2f, 0.82f, -0.2f});
    placeMesh(root, "LeavesC", top, {0.12f, 0.78f, 0.24f}, {}, Vec3(0.8f));
    solid(root, {1, 1, 1}, {0, 0.5f, 0});
}

void buildPotion(GameObject& root) {
    auto& o = root.addComponent<HealthItem>();
    o.typeID = ids::kHealth;
    static const SharedMesh flask = share(mesh::sphere(0.24f, 9, 6, palette::hex(0xFF4D8D)));
    static const SharedMesh neck = share(mesh::cylinder(0.08f, 0.08f, 0.22f, 8, palette::hex(0xFFD1E3)));
    static const SharedMesh cork = share(mesh::cylinder(0.09f, 0.07f, 0.1f, 8, palette::hex(0x9A5B2E)));
    // The parts overlap so that no gap shows: the flask ends at 0.52 where the neck has begun at
    // 0.39, and the neck ends at 0.61 where the cork has begun at 0.59.
    placeMesh(root, "Flask", flask, {0, 0.28f, 0});
    placeMesh(root, "Neck", neck, {0, 0.5f, 0});
    placeMesh(root, "Cork", cork, {0, 0.64f, 0});
    placeMesh(root, "Glint", unitSphere(), {-0.09f, 0.36f, -0.16f}, {}, Vec3(0.07f), palette::hex(0xFFFFFF));
    o.txt = Handle<TextMesh>(&number(root, palette::hex(0x7CFF6B)));
    addShadow(root, 0.3f, 0.25f);
}

// One rig serves both figures because the hat slot is filled either way, with a brimmed hat or
// with two horns. The legs share a single mesh, while each arm gets its own.
RigMeshes figureMeshes(Colour body, Colour limbs, Colour skin, bool hat) {
    RigColours c{body, limbs, skin, palette::metal};
    RigMeshes m;
    m.body = share(mesh::roundedBox({0.56f, 0.5f, 0.38f}, 0.1f, c.body));
    m.head = share(headMesh(c.skin, 0.32f));
    m.armL = share(armMesh(c.limbs, 0.5f));
    m.armR = share(armMesh(c.limbs, 0.5f));
    m.legL = m.legR = share(legMesh(c.limbs));
    if (hat) {
        MeshData h;
        mesh::append(h, mesh::cylinder(0.46f, 0.46f, 0.04f, 10, palette::hex(0xC89B5A)), mesh::transform({}));
        mesh::append(h, mesh::cylinder(0.26f, 0.22f, 0.24f, 10, palette::hex(0xB0823F)),
                     mesh::transform({0, 0.12f, 0}));
        m.hat = share(h);
    } else {
        MeshData horns;
        // A second radius of 0 draws the cylinder to a point, and the opposite 20 degree tilts
        // make the horns mirror each other.
        mesh::append(horns, mesh::cylinder(0.08f, 0, 0.26f, 6, palette::hex(0xFFE8C2)),
                     mesh::transform({-0.18f, 0.1f, 0}, {0, 0, 20}));
        mesh::append(horns, mesh::cylinder(0.08f, 0, 0.26f, 6, palette::hex(0xFFE8C2)),
                     mesh::transform({0.18f, 0.1f, 0}, {0, 0, -20}));
        m.hat = share(horns);
    }
    return m;
}

void buildMonster(GameObject& root) {
    auto& o = root.addComponent<Mob>();
    o.typeID = ids::kMob;
    o.walkable = false;
    static const RigMeshes red =
        figureMeshes(palette::hex(0xE53935), palette::hex(0xA81F1F), palette::hex(0xFF8A80), false);
    buildRig(root, red, 0.8f);
    // The half turn faces it toward the camera, like the explorer. The number is a child and turns
    // along, but its faceCamera keeps it readable.
    root.transform().setLocalEulerAngles({0, 180, 0});
    root.addComponent<Animator>().controller = figureController();
    o.txt = Handle<TextMesh>(&number(root, palette::hex(0xFF5252)));
    solid(root, {0.8f, 1.4f, 0.8f}, {0, 0.7f, 0});
    addShadow(root, 0.4f, 0.3f);
}

GameObject& buildExplorer(GameObject& parent) {
    GameObject& e = GameObject::create("Explorer", &parent);
    static const RigMeshes blue = figureMeshes(palette::allyBlue, palette::allyBlueDark, palette::skin, true);
    buildRig(e, blue, 0.85f);
    addShadow(e, 0.4f, 0.3f);
    // The Animator comes before PlayerObj because the player's handle needs it.
    auto& animator = e.addComponent<Animator>();
    animator.controller = figureController();
    auto& player = e.addComponent<PlayerObj>();
    player.animator = Handle<Animator>(&animator);
    player.speed = kExplorerSpeed;
    // It starts facing the player; its walk turns it.
    e.transform().setLocalEulerAngles({0, 180, 0});
    return e;
}

// The garden around the board: a lawn, a hedge border and a few trees.
void buildGarden(GameObject& root) {
    float half = float(kTreasureBoardSize) / 2;
    // Centred at z 12, the lawn runs from -23 to 47, further on the far side that the tilted
    // camera looks into. Its top at -0.15 stays below the path's at -0.09, and that below the
    // cells' soil at 0.
    placeMesh(root, "Lawn", unitBox(), {0, -0.3f, 12}, {}, {60, 0.3f, 70}, palette::hex(0x6FB54A));
    placeMesh(root, "Path", unitBox(), {0, -0.14f, 0}, {}, {2 * half + 0.6f, 0.1f, 2 * half + 0.6f},
              palette::hex(0xD9C08A));
    static const SharedMesh border = share(mesh::roundedBox({1, 0.7f, 1}, 0.14f, palette::hex(0x2E7031)));
    for (int i = -1; i <= kTreasureBoardSize; ++i)
        for (int side = 0; side < 4; ++side) {
            float a = -half - 0.5f + 0.5f + float(i);
            // For a board of 7, half is 3.5 and this is 4.4: the one-unit blocks begin at 3.9,
            // just outside the path's edge at 3.8.
            float b = half + 0.9f;
            Vec3 at = side == 0   ? Vec3(a, 0.2f, b)
                      : side == 1 ? Vec3(a, 0.2f, -b)
                      : side == 2 ? Vec3(b, 0.2f, a)
                                  : Vec3(-b, 0.2f, a);
            // Side 1 is the near side, at negative z. For a board of 7 this skips i from 2 to 4, a
            // gap of three blocks.
            if (side == 1 && i >= 2 && i <= kTreasureBoardSize - 3) continue;  // the garden's gate
            placeMesh(root, "Border", border, at);
        }
    static const SharedMesh trunk = share(mesh::cylinder(0.18f, 0.14f, 1, 7, palette::hex(0x8D5A34)));
    static const SharedMesh crown = share(mesh::sphere(0.9f, 8, 5, palette::hex(0x3E9B40)));
    // The trunks keep at least 5.5 from the middle in x, beyond the border's outer face at 4.9.
    for (Vec3 at : {Vec3(-6, 0, 5), Vec3(6.2f, 0, 3), Vec3(-6.5f, 0, -2), Vec3(6.4f, 0, -3.5f),
                    Vec3(-5.5f, 0, 8.5f), Vec3(5.8f, 0, 8)}) {
        placeMesh(root, "Trunk", trunk, at + Vec3(0, 0.5f, 0));
        placeMesh(root, "Crown", crown, at + Vec3(0, 1.6f, 0));
    }
}

void buildUi(GameObject& root) {
    GameObject& canvas = kit::canvas("TreasureCanvas", kCanvasOrder, &root);
    Text& title = kit::title(canvas, "Title", "TREASURE HUNT", {760, 130});
    // The anchor picks a screen edge and the offset moves inward from it: the title hangs 150
    // below the top, the hint stands 220 above the bottom.
    kit::rectOf(title).place({0.5f, 1}, {760, 130}, {0, -150});
    Text& hint = kit::label(canvas, "Hint", "Tap a cell to walk there", kit::kBodyFontSize, {820, 100});
    kit::rectOf(hint).place({0.5f, 0}, {820, 100}, {0, 220});
    Button& back = kit::button(canvas, "TreasureBackBtn", "BACK", kit::ButtonColour::Orange, {300, 130});
    kit::rectOf(back).place({0, 1}, {300, 130}, {190, -300});
    auto& control = back.gameObject().addComponent<TreasureBackBtn>();
    control.button = Handle<Button>(&back);
}

// Needs the cell and object templates registered, since the grid and the level know their pieces
// by name only.
void buildAdventure(GameObject& root) {
    auto& adventure = root.addComponent<FindTreasureAdventure>();
    buildGarden(root);
    GameObject& boardObject = GameObject::create("Board", &root);
    // The cells' layout puts cell centres from -n/2 to n/2 - 1: half a cell over, the board is
    // centred in the garden.
    boardObject.transform().setLocalPosition({0.5f, 0, 0.5f});
    auto& grid = boardObject.addComponent<Grid>();
    // This has to be the size that registerTreasure passes to readLevels, or the levels would be
    // checked for another board than the one built.
    grid.gridSizeX = grid.gridSizeY = kTreasureBoardSize;
    grid.size = 1;
    grid.block = kCell;
    grid.holder = Handle<GameObject>(&boardObject);
    auto& level = boardObject.addComponent<FindTreasureLevel>();
    level.levelContainer = levels();
    level.objectContainer = objectTemplates();
    adventure.levelController = Handle<FindTreasureLevel>(&level);
    adventure.playerObj = Handle<PlayerObj>(buildExplorer(root).getComponent<PlayerObj>());
    // A tilted top view that holds the whole board in the narrowest portrait screen.
    GameObject& cameraObject = GameObject::create("TreasureCamera", &root);
    cameraObject.setTag(Camera::kMainTag);
    // From 12.5 up, a 55 degree pitch meets the ground 12.5 / tan 55 = 8.75 ahead, at z 0.15, so
    // the view centres on the board.
    cameraObject.transform().setLocalPosition({0, 12.5f, -8.6f});
    cameraObject.transform().setLocalEulerAngles({55, 0, 0});
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.fieldOfView = 50;
    // halfWidthTan keeps its default of 0.33, which takes over below an aspect of about 0.71: at
    // 0.45 the field opens from 50 to about 72.5 degrees. The board's middle is about 15.3 away,
    // so 0.33 shows some 5 units to each side, and the board needs 3.5.
    cameraObject.addComponent<WidthFit>().baseFieldOfView = camera.fieldOfView;
    camera.farClipPlane = 120;
    adventure.mainCamera = Handle<Camera>(&camera);
    buildUi(root);
}

void registerDebugEntry() {
    DebugCorner::Register({"TreasureHuntBtn", [](GameObject& slot) {
                               Button& b =
                                   kit::button(slot, "TreasureHuntBtn", "TREASURE", kit::ButtonColour::Green,
                                               {DebugCorner::kSlotWidth, DebugCorner::kSlotHeight});
                               kit::rectOf(b).stretch();
                               auto& open = b.gameObject().addComponent<TreasureHuntBtn>();
                               open.button = Handle<Button>(&b);
                           }});
}

}  // namespace

// Answers for the current engine. The reference points into that engine's service, so it must not
// be kept beyond the engine's life; without an engine a shared empty list stands in.
const std::vector<std::string>& treasureErrors() {
    static const std::vector<std::string> none;
    Engine* engine = Engine::currentOrNull();
    return engine ? errors(*engine) : none;
}

void registerTreasure(Engine& engine) {
    engine.registerTemplate(kCell, buildCell);
    engine.registerTemplate(kStart, buildStart);
    engine.registerTemplate(kEnd, buildChest);
    engine.registerTemplate(kWall, buildHedge);
    engine.registerTemplate(kPotion, buildPotion);
    engine.registerTemplate(kMob, buildMonster);
    engine.registerTemplate(TreasureHuntBtn::kBoardTemplate, buildAdventure);
    // Without a Files service or the resource, the text stays empty and still goes through
    // readLevels, so whatever that reports reaches the same log and list.
    std::string text;
    if (auto* files = engine.service<Files>())
        if (auto read = files->readResource(kTreasureLevelFile)) text = *read;
    LevelFile file = readLevels(text, kTreasureLevelFile, kTreasureBoardSize, *objectTemplates());
    for (const std::string& e : file.errors) Log::error("content: " + e);
    // Replaces the list, so it speaks for the latest read only.
    errors(engine) = file.errors;
    // Stored even when mistakes were found; treasureErrors is how a caller tells. The move takes
    // the levels alone.
    levels() = std::make_shared<FindTreasureLevelSO>(std::move(file.levels));
    registerDebugEntry();
    // Captures nothing and looks up the board at each call, so it holds while boards open and
    // close. No board, no player or no cell under the player gives no value.
    engine.addStatsEntry("treasure_cell", []() -> std::optional<Engine::StatsEntry> {
        FindTreasureAdventure* open = FindTreasureAdventure::Current();
        PlayerObj* player = open ? open->playerObj.get() : nullptr;
        Node* cell = player ? player->currentNodeStand.get() : nullptr;
        if (!cell) return std::nullopt;
        return std::vector<long>{cell->gridX, cell->gridY};
    });
    // Needs no cell, so health can be reported while the cell entry is still absent.
    engine.addStatsEntry("treasure_health", []() -> std::optional<Engine::StatsEntry> {
        FindTreasureAdventure* open = FindTreasureAdventure::Current();
        PlayerObj* player = open ? open->playerObj.get() : nullptr;
        if (!player) return std::nullopt;
        return long(player->currentHealth);
    });
}

}  // namespace muster::content
