// The game scene: light and sky, the camera rig, the game's managers, the crowd, the scenery
// pool and the screens, as an editor would have saved them.
#include <nlohmann/json.hpp>

#include <memory>

#include "content/BattleUnits.h"
#include "content/Content.h"
#include "content/Figures.h"
#include "content/Props.h"
#include "content/TrackKit.h"
#include "game/board/ChessContainerSO.h"
#include "game/chase/EnemyFactory.h"
#include "game/crowd/CrowdController.h"
#include "game/crowd/CrowdDisplayAmount.h"
#include "game/crowd/CrowdMovement.h"
#include "game/flow/AudioManager.h"
#include "game/flow/CameraController.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "game/rewards/FXConnection.h"
#include "game/screens/BattlePanel.h"
#include "game/screens/CoinDisplay.h"
#include "game/screens/EndGame.h"
#include "game/screens/GiftUI.h"
#include "game/screens/Screens.h"
#include "game/screens/UIManager.h"
#include "game/track/EnvironmentController.h"
#include "game/track/LevelController.h"
#include "game/units/DamageDisplayManager.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/TextMesh.h"
#include "platform/graphics/WorldLighting.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Kit.h"

namespace muster::content {

namespace {

using namespace engine;

constexpr int kGameCanvasOrder = 0;

// What the track table gave, kept for every build of the scene.
std::shared_ptr<TrackTable>& tracks() {
    static std::shared_ptr<TrackTable> table = std::make_shared<TrackTable>();
    return table;
}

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
    light.fogColour = palette::meadowSkyHorizon;
    light.fogStart = 45;
    light.fogEnd = 170;
    return *lighting.getComponent<WorldLighting>();
}

CameraController& buildCamera(Scene& scene) {
    GameObject& rig = scene.createRoot("CameraRig");
    GameObject& pivot = GameObject::create("Pivot", &rig);
    GameObject& holder = GameObject::create("HolderCamera", &pivot);
    GameObject& cameraObject = GameObject::create("Main Camera", &holder);
    cameraObject.setTag(Camera::kMainTag);
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.fieldOfView = 60;
    camera.farClipPlane = 400;
    auto& controller = rig.addComponent<CameraController>();
    controller.pivot = Handle<GameObject>(&pivot);
    controller.holderCamera = Handle<GameObject>(&holder);
    controller.mainCamera = Handle<Camera>(&camera);
    controller.ResetCamera();
    return controller;
}

CrowdController& buildCrowd(Scene& scene, CameraController& camera) {
    GameObject& crowdObject = scene.createRoot("Crowd");
    GameObject& holder = GameObject::create("Holder", &crowdObject);
    auto& movement = crowdObject.addComponent<CrowdMovement>();
    auto& crowd = crowdObject.addComponent<CrowdController>();
    crowd.holder = Handle<GameObject>(&holder);
    crowd.crowdMovement = Handle<CrowdMovement>(&movement);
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
    env.fogColors = {palette::meadowSkyHorizon, palette::desertSkyHorizon, palette::snowSkyHorizon,
                     palette::nightSkyHorizon};
    env.skyBoxs = {{palette::meadowSkyTop, palette::meadowSkyHorizon},
                   {palette::desertSkyTop, palette::desertSkyHorizon},
                   {palette::snowSkyTop, palette::snowSkyHorizon},
                   {palette::nightSkyTop, palette::nightSkyHorizon}};
    GameObject& plane = GameObject::create("Plane", &root);
    placeMesh(plane, "Meadow", unitBox(), {0, -0.6f, 100}, {}, {900, 0.8f, 900}, palette::grass);
    env.plane = Handle<GameObject>(&plane);
    return env;
}

Text& hudLabel(GameObject& parent, const char* name, const char* text, float size, Vec2 box) {
    Text& t = kit::label(parent, name, text, size, box);
    return t;
}

GameObject& screenRoot(GameObject& canvas, const char* name) {
    GameObject& s = GameObject::create(name, &canvas);
    s.addComponent<RectTransform>().stretch();
    return s;
}

MainMenu& buildMenu(GameObject& canvas) {
    GameObject& s = screenRoot(canvas, "MainMenu");
    Text& level = hudLabel(s, "Level", "Level 1", 110, {900, 160});
    kit::rectOf(level).place({0.5f, 1}, {900, 160}, {0, -260});
    Text& hint = hudLabel(s, "Hint", "Drag to steer your crowd", kit::kBodyFontSize, {900, 90});
    kit::rectOf(hint).place({0.5f, 0}, {900, 90}, {0, 520});
    Button& play = kit::button(s, "Play", "PLAY", kit::ButtonColour::Green, {520, 180});
    kit::rectOf(play).place({0.5f, 0}, {520, 180}, {0, 280});
    auto& menu = s.addComponent<MainMenu>();
    menu.levelText = Handle<Text>(&level);
    // Play acts as the pointer goes down: a clear area over the button takes the press.
    GameObject& area = GameObject::create("PressArea", &play.gameObject());
    area.addComponent<RectTransform>().stretch();
    area.addComponent<Image>().colour = {1, 1, 1, 0};
    menu.playButton = Handle<PressTrigger>(&area.addComponent<PressTrigger>());
    // The rotating promo button, under the level title on the left (tests that build only the
    // game scene go without it).
    if (Engine::current().hasTemplate(kPromoButtonResource))
        if (GameObject* promo = Engine::current().instantiate(kPromoButtonResource, &s))
            if (auto* rect = promo->getComponent<RectTransform>())
                rect->place({0, 1}, rect->sizeDelta, {40, -400});
    return menu;
}

Ingame& buildIngame(GameObject& canvas) {
    GameObject& s = screenRoot(canvas, "Ingame");
    Text& level = hudLabel(s, "Level", "Level 1", 80, {700, 120});
    kit::rectOf(level).place({0.5f, 1}, {700, 120}, {0, -190});
    auto& screen = s.addComponent<Ingame>();
    screen.levelText = Handle<Text>(&level);
    return screen;
}

LoadingScreen& buildLoading(GameObject& canvas) {
    GameObject& s = screenRoot(canvas, "Loading");
    kit::backdrop(s);
    auto& screen = s.addComponent<LoadingScreen>();
    screen.screenName = ScreenName::LOADING;
    GameObject& def = GameObject::create("RootDefault", &s);
    def.addComponent<RectTransform>().stretch();
    GameObject& cf = GameObject::create("RootCf", &s);
    cf.addComponent<RectTransform>().stretch();
    for (GameObject* root : {&def, &cf}) {
        Text& t = hudLabel(*root, "Title", "Next track", kit::kTitleFontSize, {900, 150});
        kit::rectOf(t).place({0.5f, 0.5f}, {900, 150}, {0, 160});
    }
    kit::ProgressBar& bar = kit::progressBar(s, "Progress", {700, 70});
    kit::rectOf(bar).place({0.5f, 0.5f}, {700, 70}, {0, -40});
    screen.progress = Handle<kit::ProgressBar>(&bar);
    Image& tip = kit::panel(cf, "PopupRootCf", {800, 220});
    kit::rectOf(tip).place({0.5f, 0.5f}, {800, 220}, {0, -330});
    Text& tipText =
        kit::label(tip.gameObject(), "Tip", "Bigger crowds win battles", kit::kSmallFontSize, {600, 120});
    tipText.colour = palette::textDark;
    tipText.outlineWidth = 0;
    Button& close = kit::closeButton(tip.gameObject());
    kit::rectOf(close).place({1, 1}, kit::kCloseButtonSize, {-10, -10});
    screen.RootDefault = Handle<GameObject>(&def);
    screen.RootCf = Handle<GameObject>(&cf);
    screen.PopupRootCf = Handle<GameObject>(&tip.gameObject());
    screen.CloseRootCfBtn = Handle<Button>(&close);
    return screen;
}

// A buy button: the unit's kind above, its price with a coin below.
Button& buyButton(GameObject& parent, const char* name, const char* kind, kit::ButtonColour colour, Vec2 at,
                  Handle<Text>& price) {
    Button& b = kit::button(parent, name, kind, colour, {330, 190});
    kit::rectOf(b).place({0.5f, 0}, {330, 190}, at);
    if (Text* l = kit::labelOf(b)) kit::rectOf(*l).place({0.5f, 0.5f}, {300, 80}, {0, 30});
    Image& coin = kit::icon(b.gameObject(), "Coin", "ui/coin.svg", {60, 60});
    kit::rectOf(coin).place({0.5f, 0.5f}, {60, 60}, {-70, -40});
    coin.raycastTarget = false;
    Text& cost = kit::label(b.gameObject(), "Price", "100", 50, {170, 70});
    kit::rectOf(cost).place({0.5f, 0.5f}, {170, 70}, {40, -40});
    price = Handle<Text>(&cost);
    return b;
}

BattlePanel& buildBattle(GameObject& canvas) {
    GameObject& s = screenRoot(canvas, "BattlePanel");
    auto& screen = s.addComponent<BattlePanel>();
    GameObject& controls = GameObject::create("Controls", &s);
    controls.addComponent<RectTransform>().stretch();
    Button& melee =
        buyButton(controls, "BuyMelee", "FIGHTER", kit::ButtonColour::Blue, {-360, 90}, screen.meleePrice);
    Button& ranger =
        buyButton(controls, "BuyRanger", "ARCHER", kit::ButtonColour::Orange, {360, 90}, screen.rangerPrice);
    Button& fight = kit::button(controls, "Fight", "FIGHT", kit::ButtonColour::Green, {340, 210});
    kit::rectOf(fight).place({0.5f, 0}, {340, 210}, {0, 80});
    GameObject& bars = GameObject::create("Health", &s);
    bars.addComponent<RectTransform>().stretch();
    kit::ProgressBar& allies = kit::progressBar(bars, "AllyHealth", {420, 56});
    kit::rectOf(allies).place({0.5f, 1}, {420, 56}, {-230, -210});
    allies.showPercent = false;
    kit::ProgressBar& enemies = kit::progressBar(bars, "EnemyHealth", {420, 56});
    kit::rectOf(enemies).place({0.5f, 1}, {420, 56}, {230, -210});
    enemies.showPercent = false;
    if (Image* f = enemies.fill.get()) f->colour = palette::enemyRed;
    for (kit::ProgressBar* bar : {&allies, &enemies})
        if (Text* l = bar->label.get()) l->gameObject().setActive(false);
    if (Image* f = allies.fill.get()) f->colour = palette::allyBlue;
    Text& versus = hudLabel(bars, "Versus", "VS", 60, {120, 80});
    kit::rectOf(versus).place({0.5f, 1}, {120, 80}, {0, -210});
    Text& note = hudLabel(s, "Note", "", 64, {900, 120});
    kit::rectOf(note).place({0.5f, 1}, {900, 120}, {0, -330});
    note.gameObject().setActive(false);
    Image& offer = kit::panel(s, "SupportOffer", {760, 560});
    kit::rectOf(offer).place({0.5f, 0.5f}, {760, 560}, {0, 60});
    Text& title = kit::title(offer.gameObject(), "Title", "Air support", {640, 120});
    kit::rectOf(title).place({0.5f, 1}, {640, 120}, {0, -80});
    Text& level = kit::label(offer.gameObject(), "Level", "Level 5", kit::kBodyFontSize, {500, 90});
    kit::rectOf(level).place({0.5f, 0.5f}, {500, 90}, {0, 20});
    level.colour = palette::textDark;
    level.outlineWidth = 0;
    Button& call =
        kit::button(offer.gameObject(), "CallSupport", "CALL", kit::ButtonColour::Green, {380, 150});
    kit::rectOf(call).place({0.5f, 0}, {380, 150}, {0, 60});
    Button& close = kit::closeButton(offer.gameObject());
    kit::rectOf(close).place({1, 1}, kit::kCloseButtonSize, {-10, -10});
    offer.gameObject().setActive(false);
    screen.fightBtn = Handle<Button>(&fight);
    screen.buyMeleeBtn = Handle<Button>(&melee);
    screen.buyRangerBtn = Handle<Button>(&ranger);
    screen.note = Handle<Text>(&note);
    screen.allyBar = Handle<kit::ProgressBar>(&allies);
    screen.enemyBar = Handle<kit::ProgressBar>(&enemies);
    screen.controlPanel = Handle<GameObject>(&controls);
    screen.healthPanel = Handle<GameObject>(&bars);
    screen.supportOffer = Handle<GameObject>(&offer.gameObject());
    screen.supportAccept = Handle<Button>(&call);
    screen.supportClose = Handle<Button>(&close);
    screen.supportLevel = Handle<Text>(&level);
    return screen;
}

Image& card(GameObject& parent, const char* name, Vec2 size, Vec2 position) {
    Image& c = kit::panel(parent, name, size);
    kit::rectOf(c).place({0.5f, 0.5f}, size, position);
    return c;
}

Text& darkLabel(GameObject& parent, const char* name, const char* text, float size, Vec2 box) {
    Text& t = kit::label(parent, name, text, size, box);
    t.colour = palette::textDark;
    t.outlineWidth = 0;
    return t;
}

ChooseLanguageScreen& buildLanguage(GameObject& canvas) {
    GameObject& s = screenRoot(canvas, "ChooseLanguage");
    kit::backdrop(s);
    Image& c = card(s, "Card", {860, 1100}, {0, 40});
    Text& title = darkLabel(c.gameObject(), "Title", "Language", kit::kTitleFontSize, {700, 140});
    kit::rectOf(title).place({0.5f, 1}, {700, 140}, {0, -110});
    const char* names[4] = {"English", "Deutsch", "Español", "Français"};
    for (int i = 0; i < 4; ++i) {
        Image& row = kit::panel(c.gameObject(), "Language", {640, 120});
        row.colour = i == 0 ? palette::buttonBlue : palette::panelBottom;
        kit::rectOf(row).place({0.5f, 1}, {640, 120}, {0, -260 - float(i) * 145});
        Text& t = darkLabel(row.gameObject(), "Name", names[i], kit::kBodyFontSize, {560, 100});
        if (i == 0) t.colour = palette::textWhite;
    }
    Button& done = kit::button(c.gameObject(), "Done", "DONE", kit::ButtonColour::Green, {440, 150});
    kit::rectOf(done).place({0.5f, 0}, {440, 150}, {0, 70});
    Button& cont = kit::button(s, "Continue", "Continue", kit::ButtonColour::Blue, {440, 130});
    kit::rectOf(cont).place({0.5f, 0}, {440, 130}, {0, 170});
    auto& screen = s.addComponent<ChooseLanguageScreen>();
    screen.screenName = ScreenName::CHOOSELANGUAGE;
    screen.DoneBtn = Handle<Button>(&done);
    screen.ContinueBtn = Handle<Button>(&cont);
    return screen;
}

ChooseAgeScreen& buildAge(GameObject& canvas) {
    GameObject& s = screenRoot(canvas, "ChooseAge");
    kit::backdrop(s);
    Image& c = card(s, "Card", {860, 900}, {0, 40});
    Text& title = darkLabel(c.gameObject(), "Title", "How old are you?", 72, {760, 140});
    kit::rectOf(title).place({0.5f, 1}, {760, 140}, {0, -110});
    Text& age = hudLabel(c.gameObject(), "Age", "18", 150, {300, 200});
    kit::rectOf(age).place({0.5f, 0.5f}, {300, 200}, {0, 60});
    Button& left = kit::button(c.gameObject(), "Minus", "-", kit::ButtonColour::Orange, {150, 150});
    kit::rectOf(left).place({0.5f, 0.5f}, {150, 150}, {-260, 60});
    Button& right = kit::button(c.gameObject(), "Plus", "+", kit::ButtonColour::Orange, {150, 150});
    kit::rectOf(right).place({0.5f, 0.5f}, {150, 150}, {260, 60});
    Text& count = darkLabel(c.gameObject(), "Countdown", "3", kit::kBodyFontSize, {200, 80});
    kit::rectOf(count).place({0.5f, 0}, {200, 80}, {0, 250});
    Button& confirm = kit::button(c.gameObject(), "Confirm", "DONE", kit::ButtonColour::Green, {440, 150});
    kit::rectOf(confirm).place({0.5f, 0}, {440, 150}, {0, 70});
    auto& screen = s.addComponent<ChooseAgeScreen>();
    screen.screenName = ScreenName::CHOOSEAGE;
    screen.Agetxt = Handle<Text>(&age);
    screen.TimeCountDowntxt = Handle<Text>(&count);
    screen.ConfirmBtn = Handle<Button>(&confirm);
    screen.LeftBtn = Handle<Button>(&left);
    screen.RightBtn = Handle<Button>(&right);
    return screen;
}

EndGame& buildEndGame(GameObject& canvas, GameObject*& coinCounterIcon) {
    GameObject& s = screenRoot(canvas, "EndGame");
    auto& group = s.addComponent<CanvasGroup>();
    kit::backdrop(s);
    Text& level = hudLabel(s, "Level", "Level 1", 80, {700, 120});
    kit::rectOf(level).place({0.5f, 1}, {700, 120}, {0, -190});
    Image& c = card(s, "Card", {860, 820}, {0, 60});
    Text& title = darkLabel(c.gameObject(), "Title", "Track complete", 86, {760, 150});
    kit::rectOf(title).place({0.5f, 1}, {760, 150}, {0, -110});
    Image& coin = kit::icon(c.gameObject(), "Coin", "ui/coin.svg", {150, 150});
    kit::rectOf(coin).place({0.5f, 0.5f}, {150, 150}, {-150, 40});
    Text& reward = hudLabel(c.gameObject(), "Reward", "X300", 110, {360, 160});
    reward.colour = palette::textGold;
    reward.align = TextAlign::Left;
    kit::rectOf(reward).place({0.5f, 0.5f}, {360, 160}, {120, 40});
    Button& cont = kit::button(c.gameObject(), "Continue", "CONTINUE", kit::ButtonColour::Green, {500, 160});
    kit::rectOf(cont).place({0.5f, 0}, {500, 160}, {0, 70});
    // The screen's own gold label, in the counter's place.
    Image& pill = kit::panel(s, "Gold", {330, 100});
    kit::rectOf(pill).place({1, 1}, {330, 100}, {-40, -60});
    Image& goldIcon = kit::icon(pill.gameObject(), "Icon", "ui/coin.svg", {110, 110});
    kit::rectOf(goldIcon).place({0, 0.5f}, {110, 110}, {0, 0});
    Text& gold = hudLabel(pill.gameObject(), "Amount", "0", 60, {220, 90});
    kit::rectOf(gold).place({0.5f, 0.5f}, {220, 90}, {30, 0});
    auto& screen = s.addComponent<EndGame>();
    screen.canvasGroup = Handle<CanvasGroup>(&group);
    screen.levelText = Handle<Text>(&level);
    screen.titleText = Handle<Text>(&title);
    screen.rewardText = Handle<Text>(&reward);
    screen.coinText = Handle<Text>(&gold);
    screen.continueBtn = Handle<Button>(&cont);
    screen.card = Handle<GameObject>(&c.gameObject());
    screen.iconCoin = Handle<GameObject>(&coin.gameObject());
    // The coins fly to the screen's own gold label, which stands in for the hidden counter.
    screen.endCoinAnchor = Handle<GameObject>(&goldIcon.gameObject());
    (void)coinCounterIcon;
    return screen;
}

void buildUi(Scene& scene, GameManager& manager) {
    GameObject& canvas = kit::canvas("GameCanvas", kGameCanvasOrder);
    GameObject& uiRoot = GameObject::create("UIManager", &canvas);
    uiRoot.addComponent<RectTransform>().stretch();
    auto& ui = uiRoot.addComponent<UIManager>();
    ui.canvas = Handle<Canvas>(canvas.getComponent<Canvas>());
    ui.canvasScaler = Handle<CanvasScaler>(canvas.getComponent<CanvasScaler>());

    // Screens in their scene order: EndGame after LoseUI, so that it wins the shared id.
    MainMenu& menu = buildMenu(uiRoot);
    Ingame& ingame = buildIngame(uiRoot);
    BattlePanel& battlePanel = buildBattle(uiRoot);
    GameObject& slime = screenRoot(uiRoot, "IngameSlime");
    auto& slimeScreen = slime.addComponent<IngameSlime>();
    GameObject& lose = screenRoot(uiRoot, "LoseUI");
    auto& loseScreen = lose.addComponent<LoseUI>();
    ChooseLanguageScreen& language = buildLanguage(uiRoot);
    ChooseAgeScreen& age = buildAge(uiRoot);

    // The coin counter and the key display sit over the screens.
    Image& pill = kit::panel(uiRoot, "CoinDisplay", {330, 100});
    kit::rectOf(pill).place({1, 1}, {330, 100}, {-40, -60});
    Image& coinIcon = kit::icon(pill.gameObject(), "Icon", "ui/coin.svg", {110, 110});
    kit::rectOf(coinIcon).place({0, 0.5f}, {110, 110}, {0, 0});
    Text& gold = hudLabel(pill.gameObject(), "Amount", "0", 60, {220, 90});
    kit::rectOf(gold).place({0.5f, 0.5f}, {220, 90}, {30, 0});
    auto& coins = pill.gameObject().addComponent<CoinDisplay>();
    coins.coinText = Handle<Text>(&gold);
    Image& keys = kit::panel(uiRoot, "GiftUI", {250, 100});
    kit::rectOf(keys).place({0, 1}, {250, 100}, {40, -60});
    Image& keyIcon = kit::icon(keys.gameObject(), "Icon", "ui/key.svg", {100, 100});
    kit::rectOf(keyIcon).place({0, 0.5f}, {100, 100}, {0, 0});
    Text& keyCount = hudLabel(keys.gameObject(), "Count", "0/3", 56, {150, 90});
    kit::rectOf(keyCount).place({0.5f, 0.5f}, {150, 90}, {40, 0});
    auto& gift = keys.gameObject().addComponent<GiftUI>();
    gift.keyText = Handle<Text>(&keyCount);
    gift.UpdateDisplay();

    GameObject* coinAnchor = &coinIcon.gameObject();
    EndGame& endGame = buildEndGame(uiRoot, coinAnchor);
    LoadingScreen& loading = buildLoading(uiRoot);
    pill.transform().setAsLastSibling();
    keys.transform().setAsLastSibling();
    loading.transform().setAsLastSibling();

    GameObject& fxRoot = GameObject::create("FXConnection", &uiRoot);
    fxRoot.addComponent<RectTransform>().stretch();
    auto& fx = fxRoot.addComponent<FXConnection>();
    fx.endPos = Handle<GameObject>(&coinIcon.gameObject());
    fx.maxDistance = 120;

    ui.screens = {Handle<ScreenUI>(&menu),        Handle<ScreenUI>(&ingame),   Handle<ScreenUI>(&battlePanel),
                  Handle<ScreenUI>(&slimeScreen), Handle<ScreenUI>(&language), Handle<ScreenUI>(&age),
                  Handle<ScreenUI>(&loseScreen),  Handle<ScreenUI>(&endGame),  Handle<ScreenUI>(&loading)};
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
        root.getComponent<Image>()->raycastTarget = false;
    });
    engine.registerTemplate("UI/FlyCoinGroup",
                            [](GameObject& root) { root.addComponent<RectTransform>().stretch(); });
}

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
    managerObject.addComponent<EnemyFactory>();
    GameManager& manager = managerObject.addComponent<GameManager>();
    manager.dataManager = Handle<DataManager>(&data);

    GameObject& levelObject = scene.createRoot("LevelController");
    auto& level = levelObject.addComponent<LevelController>();
    level.modulesContainer.mapStart = tracks()->modules;
    level.moduleStart = kModuleStart;
    level.battleController = kBoard;
    manager.levelController = Handle<LevelController>(&level);

    GameObject& numbers = scene.createRoot("DamageNumbers");
    numbers.addComponent<DamageDisplayManager>().damageDisplay = kDamageNumber;

    CrowdController& crowd = buildCrowd(scene, camera);
    manager.crowdController = Handle<CrowdController>(&crowd);
    buildUi(scene, manager);
}

}  // namespace

const std::vector<std::string>& gameSounds() {
    return kEffects;
}

void registerGameScene(engine::Engine& engine) {
    loadBattleTable(engine);
    registerFigures(engine);
    registerBattleUnits(engine);
    registerTrackPieces(engine);
    registerUiTemplates(engine);
    std::string json;
    if (auto* files = engine.service<Files>())
        if (auto text = files->readResource(kTrackFile)) json = *text;
    if (json.empty()) Log::error(std::string("content: ") + kTrackFile + " cannot be read");
    *tracks() = registerTracks(engine, json, kTrackFile);
    engine.registerScene(kGameScene, "Game", buildGame);
}

}  // namespace muster::content
