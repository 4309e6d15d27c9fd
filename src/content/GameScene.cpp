// The game scene: light and sky, the camera rig, the game's managers, the crowd, the scenery
// pool and the screens, as an editor would have saved them.
#include <memory>

#include "content/BackwardKit.h"
#include "content/BattleScreen.h"
#include "content/BattleUnits.h"
#include "content/Content.h"
#include "content/Figures.h"
#include "content/MetaScreens.h"
#include "content/Props.h"
#include "content/ResultScreens.h"
#include "content/ScreenKit.h"
#include "content/TrackKit.h"
#include "content/WidthFit.h"
#include "game/board/ChessContainerSO.h"
#include "game/chase/EnemyFactory.h"
#include "game/crowd/CrowdController.h"
#include "game/crowd/CrowdDisplayAmount.h"
#include "game/crowd/CrowdMovement.h"
#include "game/crowd/Layers.h"
#include "game/debug/BillboardDebug.h"
#include "game/flow/AudioManager.h"
#include "game/flow/CameraController.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "game/rewards/FXConnection.h"
#include "game/rewards/WheelTable.h"
#include "game/screens/BattlePanel.h"
#include "game/screens/CoinDisplay.h"
#include "game/screens/EndGame.h"
#include "game/screens/GiftUI.h"
#include "game/screens/LoseUI.h"
#include "game/screens/Screens.h"
#include "game/screens/UIManager.h"
#include "game/track/EnvironmentController.h"
#include "game/track/LevelController.h"
#include "game/units/DamageDisplayManager.h"
#include "platform/core/Log.h"
#include "platform/engine/DebugMode.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/TextMesh.h"
#include "platform/graphics/WorldLighting.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Kit.h"

namespace muster::content {

namespace {

using namespace engine;

constexpr int kGameCanvasOrder = 0;
// The main camera's vertical field, and the screen shape the game's views are framed for.
constexpr float kMainFieldOfView = 60;
// Width over height. At a vertical field of 60 degrees the half width seen at distance 1 is tan 30
// * 0.5625, about 0.325.
constexpr float kFramedAspect = 9.0f / 16.0f;
constexpr float kLoadingDim = 0.92f;
constexpr float kTipCloseInset = 26;

// What the track table gave, kept for every build of the scene.
std::shared_ptr<TrackTable>& tracks() {
    // Held in a function static, so it exists from the first call and starts as a default table.
    // registerGameScene assigns through the pointer, which replaces the contents and keeps the
    // same object, so whoever holds the pointer sees the new table.
    static std::shared_ptr<TrackTable> table = std::make_shared<TrackTable>();
    return table;
}

// The same arrangement for the backward levels: buildGame takes the chasers for the enemy factory
// and the modules for the level controller from it.
std::shared_ptr<BackwardTable>& backwardTable() {
    static std::shared_ptr<BackwardTable> table = std::make_shared<BackwardTable>();
    return table;
}

// Kept by value, and wheelPieces() hands out a reference into it. Loading the table again replaces
// the pieces, so don't hold on to single elements across a new registration.
WheelTable& wheelTable() {
    static WheelTable table;
    return table;
}

// One list for two readers: buildGame gives it to the AudioManager and gameSounds() returns it.
// The road enemies' clips are not in it; buildEnemy names those on each enemy's own AudioSource.
const std::vector<std::string> kEffects = {
    "upgrade_chess", "collect_chess", "Ready", "Fight", "WinBattle", "LoseBattle", "unlock_new_chess",
    "button_click", "collect_coin", "OpenChest", "coin_add", "IconUIfly", "TickSpin", "collect_item_14",
    "ConnectAllies", "death", "chess_level_up", "jump", "explosion", "TrapSound", "ButtonTrigger", "impact",
    // the units' and weapons' own
    "blade_swing", "hand_stretch", "spell_cast", "bow_release", "arrow_hit", "magic_hit", "thunder_strike",
    "beam_zap", "rocket_launch"};
const std::vector<std::string> kMusics = {"music_menu", "running", "music_battle", "Vevizi"};

WorldLighting& buildLight(Scene& scene) {
    GameObject& lighting = scene.createRoot("Lighting");
    WorldLight& light = lighting.addComponent<WorldLighting>().light;
    light.skyTop = palette::meadowSkyTop;
    light.skyHorizon = palette::meadowSkyHorizon;
    // The fog takes the horizon's colour, so that distant ground fades into the sky without an
    // edge. Change one and the other has to follow.
    light.fogColour = palette::meadowSkyHorizon;
    light.fogStart = 45;
    // Well inside the camera's far plane of 400, so things are lost in the fog before the plane
    // can cut them off.
    light.fogEnd = 170;
    return *lighting.getComponent<WorldLighting>();
}

// Nests four objects, rig, pivot, holder and camera, so that the controller on the rig can move
// the pivot and the holder separately and the camera follows both.
CameraController& buildCamera(Scene& scene) {
    GameObject& rig = scene.createRoot("CameraRig");
    GameObject& pivot = GameObject::create("Pivot", &rig);
    GameObject& holder = GameObject::create("HolderCamera", &pivot);
    GameObject& cameraObject = GameObject::create("Main Camera", &holder);
    cameraObject.setTag(Camera::kMainTag);
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.fieldOfView = kMainFieldOfView;
    camera.farClipPlane = 400;
    // The road, the board and the chase are framed for 9:16; a taller phone sees more above and
    // below instead of losing the board's outer columns and the chasers at the sides.
    auto& fit = cameraObject.addComponent<WidthFit>();
    // Must equal the field set on the camera above, hence the one constant for both.
    fit.baseFieldOfView = kMainFieldOfView;
    fit.halfWidthTan = WidthFit::halfWidthAt(kMainFieldOfView, kFramedAspect);
    auto& controller = rig.addComponent<CameraController>();
    controller.pivot = Handle<GameObject>(&pivot);
    controller.holderCamera = Handle<GameObject>(&holder);
    controller.mainCamera = Handle<Camera>(&camera);
    // Comes after the handles are set, so that the reset finds the whole rig in place.
    controller.ResetCamera();
    return controller;
}

// Needs a camera whose mainCamera handle is already set, because the amount label is pointed at
// that camera's object. The label is a root of its own and not a child of the crowd, so it doesn't
// inherit the crowd's transform.
CrowdController& buildCrowd(Scene& scene, CameraController& camera) {
    GameObject& crowdObject = scene.createRoot("Crowd");
    GameObject& holder = GameObject::create("Holder", &crowdObject);
    auto& movement = crowdObject.addComponent<CrowdMovement>();
    auto& crowd = crowdObject.addComponent<CrowdController>();
    crowd.holder = Handle<GameObject>(&holder);
    crowd.crowdMovement = Handle<CrowdMovement>(&movement);
    // A template path, not an object: registerFigures must have registered it before a runner can
    // be made from it.
    crowd.mainChar = kMeleeRunner;
    GameObject& label = scene.createRoot("CrowdAmount");
    auto& amount = label.addComponent<CrowdDisplayAmount>();
    auto& count = label.addComponent<TextMesh>();
    count.size = 1.6f;
    amount.txtDisplay = Handle<TextMesh>(&count);
    amount.targetCamera = Handle<GameObject>(&camera.mainCamera->gameObject());
    crowd.displayAmount = Handle<CrowdDisplayAmount>(&amount);
    return crowd;
}

EnvironmentController& buildScenery(Scene& scene, WorldLighting& lighting) {
    GameObject& root = scene.createRoot("Environment");
    auto& pool = root.addComponent<EnvironmentPooling>();
    pool.environmentTemplates = {"Scenery/Environment_half", "Scenery/Environment_0", "Scenery/Environment_A",
                                 "Scenery/Environment_B", "Scenery/Environment_C"};
    auto& env = root.addComponent<EnvironmentController>();
    env.environmentPooling = Handle<EnvironmentPooling>(&pool);
    env.lighting = Handle<WorldLighting>(&lighting);
    // Runs parallel to skyBoxs: meadow, desert, snow, night. Each fog colour equals the horizon of
    // the sky at the same index, and index 0 is the look buildLight starts with. Add or move
    // entries in both lists together.
    env.fogColors = {palette::meadowSkyHorizon, palette::desertSkyHorizon, palette::snowSkyHorizon,
                     palette::nightSkyHorizon};
    env.skyBoxs = {{palette::meadowSkyTop, palette::meadowSkyHorizon},
                   {palette::desertSkyTop, palette::desertSkyHorizon},
                   {palette::snowSkyTop, palette::snowSkyHorizon},
                   {palette::nightSkyTop, palette::nightSkyHorizon}};
    GameObject& plane = GameObject::create("Plane", &root);
    // The box is 0.8 high and centred at -0.6, so its top lies at -0.2, just under height zero,
    // and the two surfaces do not flicker through each other. Along z it runs from 100 - 450 =
    // -350 to 550.
    placeMesh(plane, "Meadow", unitBox(), {0, -0.6f, 100}, {}, {900, 0.8f, 900}, palette::grass);
    env.plane = Handle<GameObject>(&plane);
    return env;
}

Text& hudLabel(GameObject& parent, const char* name, const char* text, float size, Vec2 box) {
    Text& t = kit::label(parent, name, text, size, box);
    return t;
}

// An empty rect that fills its parent. In buildUi the parent is the UIManager object below the
// canvas, so the screens become siblings and their order there decides which one covers another.
GameObject& screenRoot(GameObject& canvas, const char* name) {
    GameObject& s = GameObject::create(name, &canvas);
    s.addComponent<RectTransform>().stretch();
    return s;
}

Ingame& buildIngame(GameObject& canvas) {
    GameObject& s = screenRoot(canvas, "Ingame");
    Text& level = hudLabel(s, "Level", "Level 1", 80, {700, 120});
    kit::rectOf(level).place({0.5f, 1}, {700, 120}, {0, -190});
    auto& screen = s.addComponent<Ingame>();
    screen.levelText = Handle<Text>(&level);
    screen.audioRect = Handle<RectTransform>(&audioAdSlot(s));
    return screen;
}

// Lays out two alternative roots under one screen. The progress bar hangs on the screen itself and
// so serves both, while the tip panel belongs to RootCf and disappears with it.
LoadingScreen& buildLoading(GameObject& canvas) {
    GameObject& s = screenRoot(canvas, "Loading");
    // Dark enough that the board's units and bars under it do not show through.
    kit::backdrop(s).colour = palette::withAlpha(palette::backdrop, kLoadingDim);
    auto& screen = s.addComponent<LoadingScreen>();
    screen.screenName = ScreenName::LOADING;
    GameObject& def = GameObject::create("RootDefault", &s);
    def.addComponent<RectTransform>().stretch();
    GameObject& cf = GameObject::create("RootCf", &s);
    cf.addComponent<RectTransform>().stretch();
    // Both roots get a title at the same place, and both go into screen.titles, so a change of
    // title can reach whichever root is showing.
    for (GameObject* root : {&def, &cf}) {
        Text& t = hudLabel(*root, "Title", LoadingScreen::kNextTitle, kit::kTitleFontSize, {900, 150});
        kit::rectOf(t).place({0.5f, 0.5f}, {900, 150}, {0, 160});
        screen.titles.emplace_back(&t);
    }
    kit::ProgressBar& bar = kit::progressBar(s, "Progress", {700, 70});
    // Measured from the centre, the bar covers -5 to -75 and the tip panel below it -220 to -440,
    // so they don't touch.
    kit::rectOf(bar).place({0.5f, 0.5f}, {700, 70}, {0, -40});
    screen.progress = Handle<kit::ProgressBar>(&bar);
    Image& tip = kit::panel(cf, "PopupRootCf", {800, 220});
    kit::rectOf(tip).place({0.5f, 0.5f}, {800, 220}, {0, -330});
    Text& tipText =
        kit::label(tip.gameObject(), "Tip", "Bigger crowds win battles", kit::kSmallFontSize, {600, 120});
    tipText.colour = palette::textDark;
    tipText.outlineWidth = 0;
    Button& close = kit::closeButton(tip.gameObject());
    // Inside the tip's border, not across it.
    kit::rectOf(close).place({1, 1}, kit::kCloseButtonSize, {-kTipCloseInset, -kTipCloseInset});
    screen.RootDefault = Handle<GameObject>(&def);
    screen.RootCf = Handle<GameObject>(&cf);
    screen.PopupRootCf = Handle<GameObject>(&tip.gameObject());
    screen.CloseRootCfBtn = Handle<Button>(&close);
    return screen;
}

// Expects manager.dataManager and its chess container to be set, since the battle screen is built
// from them. The manager receives its UIManager only at the end, so the screen builders must not
// rely on it.
void buildUi(Scene& scene, GameManager& manager) {
    GameObject& canvas = kit::canvas("GameCanvas", kGameCanvasOrder);
    GameObject& uiRoot = GameObject::create("UIManager", &canvas);
    uiRoot.addComponent<RectTransform>().stretch();
    auto& ui = uiRoot.addComponent<UIManager>();
    ui.canvas = Handle<Canvas>(canvas.getComponent<Canvas>());
    ui.canvasScaler = Handle<CanvasScaler>(canvas.getComponent<CanvasScaler>());

    // Screens in their scene order: EndGame after LoseUI, so that it wins the shared id.
    MainMenu& menu = buildMainMenu(uiRoot);
    Ingame& ingame = buildIngame(uiRoot);
    BattlePanel& battlePanel = buildBattleScreen(uiRoot, manager.dataManager->chessContainer.get());
    GameObject& slime = screenRoot(uiRoot, "IngameSlime");
    auto& slimeScreen = slime.addComponent<IngameSlime>();
    LoseUI& loseScreen = buildLoseUI(uiRoot);
    ChooseLanguageScreen& language = buildLanguageScreen(uiRoot);
    ChooseAgeScreen& age = buildAgeScreen(uiRoot);

    // The coin counter and the key display sit over the screens.
    Image& pill = kit::panel(uiRoot, "CoinDisplay", {330, 100});
    // The same size and corner as the gold label that attachSubscribePopup builds, so the two
    // counters coincide on screen.
    kit::rectOf(pill).place({1, 1}, {330, 100}, {-40, -60});
    Image& coinIcon = kit::icon(pill.gameObject(), "Icon", "ui/coin.svg", {110, 110});
    kit::rectOf(coinIcon).place({0, 0.5f}, {110, 110}, {0, 0});
    Text& gold = hudLabel(pill.gameObject(), "Amount", "0", 60, {220, 90});
    kit::rectOf(gold).place({0.5f, 0.5f}, {220, 90}, {30, 0});
    auto& coins = pill.gameObject().addComponent<CoinDisplay>();
    coins.coinText = Handle<Text>(&gold);
    GiftUI& gift = buildKeyCounter(uiRoot);

    EndGame& endGame = buildEndGame(uiRoot);
    // With no target given, the popup's coins fly to the icon of its own gold label.
    attachSubscribePopup(endGame, nullptr);
    LoadingScreen& loading = buildLoading(uiRoot);
    // Each call moves its object to the end, so the order of the calls is the order of drawing:
    // coin counter, gift display, the parent of the gift's pieces, then loading over them all.
    // Without this the result screen, made later, would cover the counters.
    pill.transform().setAsLastSibling();
    gift.transform().setAsLastSibling();
    if (GameObject* pieces = gift.PosObj.get())
        if (Transform* flight = pieces->transform().parent()) flight->setAsLastSibling();
    loading.transform().setAsLastSibling();

    // Made after the reordering, so it comes behind Loading in the sibling order and its effects
    // draw above the screens.
    GameObject& fxRoot = GameObject::create("FXConnection", &uiRoot);
    fxRoot.addComponent<RectTransform>().stretch();
    auto& fx = fxRoot.addComponent<FXConnection>();
    fx.endPos = Handle<GameObject>(&coinIcon.gameObject());
    fx.maxDistance = 120;

    // The list the manager works from, with LoseUI ahead of EndGame for the sake of their shared
    // id. A new screen must be entered here too, or the loop below leaves it active and the
    // manager doesn't know it.
    ui.screens = {Handle<ScreenUI>(&menu),        Handle<ScreenUI>(&ingame),   Handle<ScreenUI>(&battlePanel),
                  Handle<ScreenUI>(&slimeScreen), Handle<ScreenUI>(&language), Handle<ScreenUI>(&age),
                  Handle<ScreenUI>(&loseScreen),  Handle<ScreenUI>(&endGame),  Handle<ScreenUI>(&loading)};
    // Screens start hidden, and only now, when their components and handles are complete.
    for (auto& s : ui.screens) s->gameObject().setActive(false);
    ui.coinDisplay = Handle<CoinDisplay>(&coins);
    ui.giftUI = Handle<GiftUI>(&gift);
    manager.uiManager = Handle<UIManager>(&ui);
    (void)scene;
}

void registerUiTemplates(Engine& engine) {
    engine.registerTemplate("UI/FlyCoin", [](GameObject& root) {
        root.addComponent<RectTransform>().sizeDelta = {90, 90};
        root.addComponent<Image>().setSprite("ui/coin.svg");
        // A coin flying across a button must not catch the tap meant for it.
        root.getComponent<Image>()->raycastTarget = false;
    });
    engine.registerTemplate("UI/FlyCoinGroup",
                            [](GameObject& root) { root.addComponent<RectTransform>().stretch(); });
}

// Builds the scene from the tables that registerGameScene filled, so registration has to come
// first. The order matters within it too: the camera before the crowd, whose label looks at it,
// and the managers before the UI, which reads them.
void buildGame(Scene& scene) {
    WorldLighting& lighting = buildLight(scene);
    CameraController& camera = buildCamera(scene);
    EnvironmentController& env = buildScenery(scene, lighting);
    (void)env;

    GameObject& managerObject = scene.createRoot("GameManager");
    auto& data = managerObject.addComponent<DataManager>();
    auto& chess = managerObject.addComponent<ChessContainerSO>();
    chess.chesses = unitTable(Side::Ally);
    data.chessContainer = Handle<ChessContainerSO>(&chess);
    auto& audio = managerObject.addComponent<AudioManager>();
    audio.soundsFX = kEffects;
    audio.musics = kMusics;
    auto& factory = managerObject.addComponent<EnemyFactory>();
    // The factory's other half, the crowd, doesn't exist yet; its handle is set further down, once
    // buildCrowd has run.
    factory.factoryConfig = backwardTable()->chasers;
    // Applies to the physics world that is current while the scene is built, so it is repeated
    // with each build.
    layers::configure(PhysicsWorld::current());
    GameManager& manager = managerObject.addComponent<GameManager>();
    manager.dataManager = Handle<DataManager>(&data);

    GameObject& levelObject = scene.createRoot("LevelController");
    auto& level = levelObject.addComponent<LevelController>();
    level.modulesContainer.mapStart = tracks()->modules;
    level.modulesContainer.backwardLevels = backwardTable()->modules;
    // This and the next two are template paths, resolved when the level makes the objects, not
    // here.
    level.backwardPath = kBackwardPath;
    level.moduleStart = kModuleStart;
    level.battleController = kBoard;
    manager.levelController = Handle<LevelController>(&level);
    if (DebugMode::on()) levelObject.addComponent<BillboardDebug>();

    GameObject& numbers = scene.createRoot("DamageNumbers");
    numbers.addComponent<DamageDisplayManager>().damageDisplay = kDamageNumber;

    CrowdController& crowd = buildCrowd(scene, camera);
    manager.crowdController = Handle<CrowdController>(&crowd);
    // Assigns from right to left: the current weapon first, then the default, so both start as the
    // same gun.
    crowd.defaultWeapon = crowd.current = kDefaultGun;
    factory.crowdController = Handle<CrowdController>(&crowd);
    buildUi(scene, manager);
}

}  // namespace

// Effects only; the music names in kMusics are not part of it.
const std::vector<std::string>& gameSounds() {
    return kEffects;
}

const std::vector<WheelPiece>& wheelPieces() {
    return wheelTable().pieces;
}

// Starts from a copy of the track errors and appends the backward table's and then the wheel's, so
// the stored lists stay as they are. Meaningful only after registerGameScene has loaded the
// tables.
std::vector<std::string> gameTableErrors() {
    std::vector<std::string> all = tracks()->errors;
    for (const auto* more : {&backwardTable()->errors, &wheelTable().errors})
        all.insert(all.end(), more->begin(), more->end());
    return all;
}

// Loads the tables and registers the templates the scene draws on. The battle table comes first,
// as buildGame later takes the allies' unit table for the chess container.
void registerGameScene(engine::Engine& engine) {
    loadBattleTable(engine);
    registerFigures(engine);
    registerBattleUnits(engine);
    registerTrackPieces(engine);
    registerUiTemplates(engine);
    registerBattleScreenTemplates(engine);
    registerMetaTemplates(engine);
    std::string json;
    // The text stays empty when there is no Files service as well as when the resource can't be
    // read. Either way the error is logged and registration goes on with the empty text instead of
    // stopping.
    if (auto* files = engine.service<Files>())
        if (auto text = files->readResource(kTrackFile)) json = *text;
    if (json.empty()) Log::error(std::string("content: ") + kTrackFile + " cannot be read");
    *tracks() = registerTracks(engine, json, kTrackFile);
    std::string backward;
    if (auto* files = engine.service<Files>())
        if (auto text = files->readResource(kBackwardFile)) backward = *text;
    if (backward.empty()) Log::error(std::string("content: ") + kBackwardFile + " cannot be read");
    *backwardTable() = registerBackward(engine, backward, kBackwardFile);
    // Replaces the whole table, pieces and errors together, so errors from an earlier load do not
    // linger.
    wheelTable() = loadWheelTable(engine);
    // Last, so that the tables are filled and the templates known by the time the engine can call
    // buildGame.
    engine.registerScene(kGameScene, "Game", buildGame);
}

}  // namespace muster::content
