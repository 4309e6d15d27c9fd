#include "game/flow/GameManager.h"

#include <fmt/format.h>

#include <string_view>
#include <unordered_map>

#include "ads/core/AdsHelper.h"
#include "app/SDKManager.h"
#include "foundation/GameRes.h"
#include "foundation/PerEngine.h"
#include "foundation/PlayerPrefsUtil.h"
#include "game/chase/EnemyChaser.h"
#include "game/chase/EnemyFactory.h"
#include "game/crowd/AllyRunner.h"
#include "game/crowd/CrowdController.h"
#include "game/flow/AudioManager.h"
#include "game/flow/CameraController.h"
#include "game/flow/DataManager.h"
#include "game/screens/CoinDisplay.h"
#include "game/screens/UIManager.h"
#include "game/track/LevelController.h"
#include "game/units/AICharacter.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Quality.h"
#include "platform/pool/PoolManager.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

::muster::GameState GameManager::GameState = ::muster::GameState::MENU;
::muster::BattleState GameManager::BattleState = ::muster::BattleState::NONE;
GAMEMODE GameManager::GameMode = GAMEMODE::NORMAL;
bool GameManager::IsLowEndDevice = false;

namespace {

constexpr int kFrameRateTarget = 60;
constexpr int kLowEndMemoryMb = 4095;
constexpr int kSupplyEveryNthLevel = 3;
constexpr int kSupplyCountAtLaunch = 4;
// Resting pool members kept of each template once a new level is built, by pool: enough for
// the start of a level, so that a busy level's peak (a backward level's bullets, pellets,
// chasers and bursts) is not kept for ever. The next busy level builds again what it needs.
struct PoolKeep {
    const char* pool;
    int perTemplate;
};
// However far a road multiplies its crowd, no more runners than this rest between levels.
constexpr int kRunnersKeptAtMost = 600;
constexpr PoolKeep kPoolKeep[] = {{AICharacter::kCharacterPool, 2}, {"Projectile", 8}, {"FX", 2}};

// The statics live for the process on a phone; here they start afresh with every engine, so
// that one test can launch, quit and launch again.
struct GameStatics {
    GameStatics() { reset(); }
    ~GameStatics() { reset(); }
    static void reset() {
        GameManager::GameState = GameState::MENU;
        GameManager::BattleState = BattleState::NONE;
        GameManager::GameMode = GAMEMODE::NORMAL;
        GameManager::IsLowEndDevice = false;
    }
    StaticEvent<> battleStart{"GameManager.onBattleStart"};
};

}  // namespace

StaticEvent<>& GameManager::onBattleStart() {
    return perEngine<GameStatics>().battleStart;
}

void GameManager::awake() {
    engine::Engine& e = engine::Engine::current();
    bool fresh = !e.service<GameStatics>();
    perEngine<GameStatics>();
    Singleton<GameManager>::awake();
    if (!fresh) return;
    // Live counts of the run for the driver's `stats` record.
    e.addStatsCounter("runners", [h = engine::Handle<GameManager>(this)]() -> long {
        auto* crowd = h ? h->crowdController.get() : nullptr;
        return crowd ? crowd->count() : 0;
    });
    e.addStatsCounter("game_state", [] { return long(GameState); });
    e.addStatsCounter("characters_out", [] {
        auto* pool = engine::PoolManager::current().find(AICharacter::kCharacterPool);
        return pool ? long(pool->spawnedCount()) : 0L;
    });
    // Where the player stands: the levels of both modes, the mode of the level built, the coins
    // and the keys collected on the road.
    e.addStatsCounter("level", [] { return long(GameRes::GetLevel(Level_type::Normal)); });
    e.addStatsCounter("level_backward", [] { return long(GameRes::GetLevel(Level_type::Backward)); });
    e.addStatsCounter("mode", [] { return long(GameMode); });
    e.addStatsCounter("coins", [] { return long(GameRes::getRes(RES_type::GOLD, 0)); });
    e.addStatsCounter("keys", [] { return long(DataManager::KeyGift()); });
}

void GameManager::start() {
    if (auto* data = dataManager.get()) data->LoadData();
    if (auto* ui = uiManager.get()) ui->Initialize();
    if (auto* crowd = crowdController.get()) crowd->Initialize();
    listDespawn = std::make_shared<std::vector<engine::Handle<AICharacter>>>();
    engine::Quality& quality = engine::Quality::of(engine::Engine::current());
    quality.setTargetFrameRate(kFrameRateTarget);
    if (GameRes::GetLevel(Level_type::Normal) % kSupplyEveryNthLevel == 0)
        PlayerPrefsUtil::countShowSupply(kSupplyCountAtLaunch);
    if (engine::Device::current().systemMemoryMb <= kLowEndMemoryMb) {
        IsLowEndDevice = true;
        quality.setShadows(false);
    }
    subscription_ = SDKManager::CBFinishShowLanAge().subscribe([this](int) { CreateLevel(); });
}

void GameManager::onDestroy() {
    if (subscription_) SDKManager::CBFinishShowLanAge().unsubscribe(subscription_);
    subscription_ = 0;
    Singleton<GameManager>::onDestroy();
}

void GameManager::CreateLevel() {
    started_ = true;
    ++levelsCreated_;
    engine::Pool& pool = engine::PoolManager::current().pool(AICharacter::kCharacterPool);
    for (auto& unit : *listDespawn)
        if (AICharacter* u = unit.get())
            if (!u->doNotPool && !u->getComponent<AllyRunner>()) pool.despawn(&u->gameObject());

    if (auto* crowd = crowdController.get()) runners = crowd->crowd;
    if (auto* factory = EnemyFactory::Instance()) {
        chasers = factory->chasers;
        // Until the new track's markers and waves reach it, the spawner must not spawn.
        factory->Idle();
    }
    for (auto& chaser : *chasers)
        if (EnemyChaser* c = chaser.get()) pool.despawn(&c->gameObject());
    // Every listed runner the pool counts as out goes back, the ones the board hid too: with
    // only the active ones, a hidden runner would stay out of the pool for ever.
    for (auto& runner : *runners)
        if (AllyRunner* r = runner.get())
            if (pool.isSpawned(&r->gameObject())) pool.despawn(&r->gameObject());

    int level;
    if (PlayerPrefsUtil::currentModeGame() != 0) {
        GameMode = GAMEMODE::BACKWARD;
        level = GameRes::GetLevel(Level_type::Backward);
    } else {
        GameMode = GAMEMODE::NORMAL;
        level = GameRes::GetLevel(Level_type::Normal);
    }
    listDespawn->clear();
    chasers->clear();
    runners->clear();

    ScreenName first = ScreenName::MENU;
    if (DataManager::CheckFirstPlay() != 1) {
        if (PlayerPrefsUtil::ActiveChooseLanguagecf() != 0)
            first = ScreenName::CHOOSELANGUAGE;
        else if (PlayerPrefsUtil::ActiveChooseAgecf() != 0)
            first = ScreenName::CHOOSEAGE;
    }
    if (auto* ui = uiManager.get()) {
        ui->ShowScreen(first, nullptr);
        if (auto* coins = ui->coinDisplay.get()) coins->UpdateDisplay();
    }
    if (auto* builder = levelController.get()) builder->LoadMap(level);
    if (auto* crowd = crowdController.get()) crowd->PrepareLevel();
    if (auto* camera = CameraController::Instance()) camera->ResetCamera();
    if (auto* audio = AudioManager::Instance()) audio->Play("music_menu", true);
    // The new track and crowd have taken what they need; what still rests beyond the cap is
    // the last level's peak.
    // The runners the level's best line needs stay too: its first big gate takes them from the
    // pool instead of building hundreds in one frame.
    std::unordered_map<std::string, int> runnersNeeded;
    if (auto* builder = levelController.get(); builder && crowdController) {
        int peak = bestLinePeak(crowdController.get()->count(), builder->road, kRunnersKeptAtMost);
        for (const std::string& path : builder->roadRunners) runnersNeeded[path] = peak;
    }
    for (const PoolKeep& keep : kPoolKeep)
        if (engine::Pool* pool = engine::PoolManager::current().find(keep.pool))
            pool->trimResting(keep.perTemplate, keep.pool == std::string_view(AICharacter::kCharacterPool)
                                                    ? runnersNeeded
                                                    : std::unordered_map<std::string, int>{});
    engine::PoolManager::current().releaseFreed();
}

void GameManager::StartLevel() {
    if (!SDKManager::checkConnection("", "")) {
        engine::Log::info("M_1");
        return;
    }
    engine::Log::info("M_2");
    ShowBanner("startlevel");
    FIRhelper::logEvent(fmt::format("level_{:03}_play", GameRes::GetLevel(Level_type::Normal)));
    GameState = GameState::INGAME;
    if (auto* ui = uiManager.get()) ui->ShowScreen(ScreenName::INGAME, nullptr);
    BattleState = BattleState::NONE;
    if (auto* audio = AudioManager::Instance()) {
        audio->Stop();
        audio->Play("running", true);
    }
}

void GameManager::StartBattle() {
    auto& event = onBattleStart();
    if (event.hasSubscribers()) event.raise();
}

void GameManager::CheckConnect(const std::function<void()>& action) {
    // The check shows the no-connection popup itself when it fails: one popup.
    if (!SDKManager::checkConnection("", "")) return;
    if (action) action();
}

void GameManager::ShowAdsFull(const std::string& txt, int level, bool isShow2, bool isCheckNumOver,
                              bool isCheckDeltaTime, std::function<void()> action, int index) {
    AdsHelper* ads = AdsHelper::Instance();
    const AdPlacementRule* rule = ads ? ads->getCfAdsPlacement("full_" + txt, index) : nullptr;
    if (rule && rule->flagShow > 0) {
        auto onState = [action](AD_State state) {
            if (action && (state == AD_State::AD_SHOW_FAIL || state == AD_State::AD_CLOSE ||
                           state == AD_State::AD_SHOW_FAIL2 || state == AD_State::AD_CLOSE2))
                action();
        };
        if (ads->showFull(txt, level, 0, rule->flagShow - 1, 0, false, false, isCheckNumOver, onState,
                          isCheckDeltaTime, isShow2))
            return;
    }
    if (action) action();
}

namespace {
// The game's strip ads: at the bottom, full width, no height limit, centred, the placement on by
// default, at the current level.
constexpr int kNoCollapse = 0;
constexpr int kCollapsibleNative = 1;
constexpr int kFullWidth = -2;
constexpr int kNoHeightLimit = 0;
constexpr int kDefaultFlagShow = 1;
constexpr int kCurrentLevel = -1;

void showGameBanner(AdsHelper& ads, const std::string& placement, int flagCollapse) {
    ads.showBanner(placement, AD_BANNER_POS::BOTTOM, App_Open_ad_Orien::Orien_Portraid, flagCollapse,
                   kFullWidth, kNoHeightLimit, 0, kDefaultFlagShow, kCurrentLevel);
}
}  // namespace

void GameManager::ShowAdsCollapse(const std::string& placement, const std::string& /*bn*/, int value) {
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads) return;
    const AdPlacementRule* rule = ads->getCfAdsPlacement("cl_" + placement, value);
    if (!rule || rule->flagShow <= 0) return;
    ads->hideBanner(0, false);
    showGameBanner(*ads, placement, kCollapsibleNative);
}

void GameManager::ShowBanner(const std::string& txt) {
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads) return;
    ads->hideBanner(0, false);
    showGameBanner(*ads, txt, kNoCollapse);
}

void GameManager::FreeAdsNative(AdsNativeObject* nativeObj) {
    if (AdsHelper* ads = AdsHelper::Instance()) ads->freeNative(nativeObj);
}

}  // namespace muster
