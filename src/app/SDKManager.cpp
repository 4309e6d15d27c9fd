#include "app/SDKManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "app/SplashLoadingCtr.h"
#include "foundation/DateTime.h"
#include "foundation/GameHelper.h"
#include "foundation/GameRes.h"
#include "foundation/PerEngine.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/SdkUtil.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/DrawList.h"
#include "platform/time/Time.h"
#include "platform/web/Web.h"
#include "services/analytics/AdjustHelper.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {
constexpr const char* kSplashResource = "Popup/PopupSplashLoading";
constexpr const char* kLanguageGateResource = "Popup/UIChooseLanguage";
constexpr const char* kAgeGateResource = "Popup/UIChooseAge";
constexpr int kGameSceneIndex = 1;
constexpr int kDefaultSplashSeconds = 8;
constexpr float kDefaultMinWait = 2;
constexpr double kLoginFirstWait = 0.05;
constexpr double kLoginSecondWait = 2;
constexpr double kPushMemLogWait = 5;
constexpr double kLocalNotifyWait = 10;
constexpr float kGateNativePreload = 3;
constexpr double kHandOverWait = 0.01;
// The first-ad wait loop is over for good once its clock reads this.
constexpr float kFirstAdLoopDone = 10000;
constexpr int kSecondChanceKindOffset = 20;
constexpr size_t kRgbaBytes = 4;
// The build's test-device identifier.
constexpr const char* kDeviceTestId = "5f0c2a9e-3b7d-4c1e-9a86-2d4b7e1f0c53";

PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}

struct LaunchStatics {
    StaticEvent<int> finishShowLanAge{"SDKManager.CBFinishShowLanAge"};
    bool retentionReported = false;
};
}  // namespace

StaticEvent<int>& SDKManager::CBFinishShowLanAge() {
    return perEngine<LaunchStatics>().finishShowLanAge;
}

// ---- creation ----

void SDKManager::awake() {
    // A release build keeps only exceptions in the log. The desktop host has no developer
    // console overlay to show or hide.
    engine::Log::setFilter(isDisableLog ? engine::LogFilter::ExceptionsOnly : engine::LogFilter::All);
    if (!Registration::claim(*this)) return;  // a second one, destroyed

    counSessionGame = prefs().getInt("mem_gl_count_play", 0) + 1;
    prefs().setInt("mem_gl_count_play", counSessionGame);
    activeDay = prefs().getInt("mem_gl_count_acdy", 0);
    if (counSessionGame == 1) prefs().setInt("mem_ver_app_ins", kVersionApp);
    engine::Log::info(fmt::format("mysdk: ver app install={}", prefs().getInt("mem_ver_app_ins", -1)));

    mediaSource = prefs().getString("mem_af_media_source", "UnKnown");
    mediaCampain = prefs().getString("mem_af_media_campain", "UnKnown");
    afAdset = prefs().getString("mem_af_adset", "");
    afAd = prefs().getString("mem_af_ad", "");
    afAdId = prefs().getString("mem_af_ad_id", "");
    totalTimePlayGame = prefs().getInt("mem_tot_tim_gpla", 0);

    GameRes::transLevelOld2New();

    updateGameController.reset();
    CBPauseGame = nullptr;
    flagTimeScale = 0;
    tShowWaitShowfull = 0;
    stateShowFirstAds = 0;
    isAllowShowFirstOpen = true;
    isAdsShowFirsted = true;
    timeWhenGetOnline = -1;
    timeOnline = -1;

    flagNewDay = checkNewDay();
    statusCheckFollowPlay = prefs().getInt("mem_status_play", 0);
    if (flagNewDay) {
        ++activeDay;
        prefs().setInt("mem_gl_count_acdy", activeDay);
    }
    engine::Engine::current().dontDestroyOnLoad(gameObject());
}

bool SDKManager::checkNewDay() {
    int year = prefs().getInt("mem_year_4new", -1);
    int month = prefs().getInt("mem_month_4new", -1);
    int day = prefs().getInt("mem_day_4new", -1);
    // The device clock is plain UTC; the local date comes from the device's zone.
    const int64_t offsetMillis = int64_t(engine::Engine::current().wallClock().utcOffsetMinutes()) * 60'000;
    DateTime today =
        DateTime::fromUnixMillis(GameHelper::CurrentTimeMilisReal() + offsetMillis, DateTimeKind::Local);
    auto stored = std::tuple(year, month, day);
    auto now = std::tuple(today.year(), today.month(), today.day());
    if (stored >= now) return false;  // a clock set back counts no day
    engine::Log::info("mysdk: SdkManager new day");
    prefs().setInt("mem_day_4new", today.day());
    prefs().setInt("mem_month_4new", today.month());
    prefs().setInt("mem_year_4new", today.year());
    return true;
}

// ---- identity and placement ----

std::string SDKManager::getDeviceId() const {
    std::string id = prefs().getString("key_ads_identify", "");
    engine::Log::info("mysdk:deviceUniqueIdentifier=" + id);
    return id;
}

void SDKManager::onChangePlacement(const std::string& pl) {
    currPlacement = pl;
    engine::Log::info("mysdk: sdkmanager onChangePlacement=" + pl);
}

bool SDKManager::isDeviceTest() const {
    return std::string(kDeviceTestId).find(getDeviceId()) != std::string::npos;
}

void SDKManager::Screenshot(ScreenshotCallback callback) {
    startRoutine(screenshotRoutine(std::move(callback)));
}

engine::Routine SDKManager::screenshotRoutine(ScreenshotCallback callback) {
    co_await engine::endOfFrame();
    engine::RgbImage image;
    engine::Renderer* renderer = engine::Engine::current().service<engine::Renderer>();
    std::vector<uint8_t> rgba;
    if (renderer) rgba = renderer->readPixels();
    const int width = renderer ? renderer->width() : 0;
    const int height = renderer ? renderer->height() : 0;
    const size_t count = size_t(std::max(width, 0)) * size_t(std::max(height, 0));
    if (count == 0 || rgba.size() != count * kRgbaBytes) {
        engine::Log::warning("mysdk: Screenshot no drawn frame to read");
    } else {
        image.width = width;
        image.height = height;
        image.pixels.resize(count * engine::RgbImage::kBytesPerPixel);
        for (size_t i = 0; i < count; ++i)  // alpha is dropped
            std::copy_n(&rgba[i * kRgbaBytes], engine::RgbImage::kBytesPerPixel,
                        &image.pixels[i * engine::RgbImage::kBytesPerPixel]);
    }
    if (callback) callback(image);
}

// ---- first frame ----

void SDKManager::start() {
    if (Registration::get() != this) return;  // a copy that is on its way out
    getDeviceId();
    firstAdGate();

    if (flagShowSplashLoading == 1) {
        engine::GameObject* holder = CanvasLoading ? CanvasLoading.get() : &gameObject();
        engine::GameObject* splashObject = engine::Engine::current().instantiate(kSplashResource, holder);
        SplashLoadingCtr* splash =
            splashObject ? splashObject->getComponentInChildren<SplashLoadingCtr>(true) : nullptr;
        splashLoadingCtr = engine::Handle<SplashLoadingCtr>(splash);
        if (splash)
            splash->showLoading(float(prefs().getInt("time_splash_scr", kDefaultSplashSeconds)), false,
                                kDefaultMinWait);
        else
            engine::Log::error(std::string("mysdk: sdkmanager no splash at ") + kSplashResource);
        if (GameHelper* device = GameHelper::Instance()) device->setAllowShowOpenAd(false);
    } else if (flagShowSplashLoading == 2) {
        engine::Log::info(
            "mysdk: sdkmanager let call when finish loading onSplashFinishLoading "
            "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        isAllowShowFirstOpen = false;
        if (GameHelper* device = GameHelper::Instance()) device->setAllowShowOpenAd(false);
    } else if (flagShowSplashLoading == 0) {
        onSplashFinishLoding(false);
    }

    startRoutine(loginLogRoutine());
    loadMoreGame();
    downMoreGame();

    auto& statics = perEngine<LaunchStatics>();
    if (flagNewDay && !statics.retentionReported) {
        statics.retentionReported = true;
        AdjustHelper::LogEvent(AdjustEventName::Retention);
        engine::Log::info("mysdk: Adjust Helper log retention");
    }

    startRoutine(localNotifyRoutine());

    if (statusCheckFollowPlay == 1) onEndGame(Myapi::LevelPassStatus::EndOther, "terminate");

    engine::Log::info("mysdk: sdkmanager ShowCMP");
    GameHelper::showCMP();

    if (prefs().getInt("cf_show_langage", 0) > 0) {
        AdsProcessCB::Instance().Enqueue(
            [] {
                if (AdsHelper* ads = AdsHelper::Instance()) ads->loadNative("nt_chose_langage", true);
            },
            kGateNativePreload);
    }
}

engine::Routine SDKManager::loginLogRoutine() {
    co_await engine::seconds(kLoginFirstWait);
    co_await engine::seconds(kLoginSecondWait);
    Myapi::LogEventApi::Instance().logLogin();
    co_await engine::seconds(kPushMemLogWait);
    Myapi::LogEventApi::Instance().pushMemLog();
}

engine::Routine SDKManager::localNotifyRoutine() {
    // The schedule of local notifications goes to the plug-in here once that joins the app.
    co_await engine::seconds(kLocalNotifyWait);
}

// ---- splash and hand-over ----

engine::Routine SDKManager::loadSceneRoutine(engine::Handle<SplashLoadingCtr> splash) {
    std::shared_ptr<engine::AsyncOperation> load = engine::Engine::current().loadSceneAsync(kGameSceneIndex);
    load->allowSceneActivation = false;
    if (SplashLoadingCtr* s = splash.get()) s->asyncLoadNext = load;
    while (!load->isDone) co_await engine::nextFrame();
    if (SplashLoadingCtr* s = splash.get()) {
        engine::Log::info(fmt::format("mysdk: splash loading 3={}", SdkUtil::CurrentTimeMilis() - s->tShow));
        s->setText("100%");
    }
    load->allowSceneActivation = true;
    co_await engine::seconds(kHandOverWait);
    if (AdsHelper* ads = AdsHelper::Instance()) ads->hideBannerRect();
    if (SplashLoadingCtr* s = splash.get())
        s->handOverAndHide(this);
    else
        onSplashFinishLoding(true);
}

void SDKManager::updateTimeSplash(int seconds) {
    if (SplashLoadingCtr* splash = splashLoadingCtr.get()) splash->updateTimeSplash(seconds);
}

void SDKManager::onSplashFinishLoding(bool isSetAllowShowFirstOpen) {
    engine::Log::info("mysdk: sdkmanager onSplashFinishLoding");
    FIRhelper::logEvent("finish_loading");
    splashLoadingCtr.reset();
    if (isSetAllowShowFirstOpen) isAllowShowFirstOpen = true;
    if (GameHelper* device = GameHelper::Instance()) device->setAllowShowOpenAd(true);
    checShowFirst();
    chooseGate();
}

void SDKManager::chooseGate() {
    const int wanted = prefs().getInt("cf_show_langage", 0);
    const int shown = prefs().getInt("mem_show_langage", 0);
    constexpr int kLanguageBit = 1;
    constexpr int kAgeBit = 2;
    if (wanted <= 0) {
        prefs().setInt("mem_show_langage", 2);
        onCloseLangAge(0);
        return;
    }
    if ((wanted & kLanguageBit) && shown == 0) {
        showGate("choose_lang", kLanguageGateResource, 1, 1);
        return;
    }
    if ((wanted & kAgeBit) && shown <= 1) {
        showGate("choose_age", kAgeGateResource, 2, 2);
        return;
    }
    onCloseLangAge(0);
}

void SDKManager::showGate(const char* placement, const char* resource, int shownValue, int closeFlag) {
    engine::Engine& e = engine::Engine::current();
    if (!e.hasTemplate(resource)) {
        // Without the gate the start-up must not stall: hand over as though it had closed.
        engine::Log::warning(std::string("mysdk: sdkmanager no gate at ") + resource);
        onCloseLangAge(closeFlag);
        return;
    }
    onChangePlacement(placement);
    engine::GameObject* cover = PopupShowFirstAds.get();
    engine::GameObject* holder = cover && cover->parent() ? cover->parent() : &gameObject();
    engine::GameObject* gate = e.instantiate(resource, holder);
    prefs().setInt("mem_show_langage", shownValue);
    if (gate)
        if (auto* rect = gate->getComponent<engine::RectTransform>()) rect->stretch(0);
}

void SDKManager::onCloseLangAge(int /*flag*/) {
    auto& event = CBFinishShowLanAge();
    if (event.hasSubscribers()) event.raise(0);
}

bool SDKManager::isShowSplash() const {
    if (prefs().getInt("cf_open_ad_showat", -1) == 1) return true;
    if (AdsHelper::isRemoveAds(0)) return false;
    if (AdsHelper* ads = AdsHelper::Instance())
        if (ads->isShowOpenAds(true) > 0) return false;
    return true;
}

void SDKManager::showWaitCommon() {
    engine::GameObject* cover = PopupShowFirstAds.get();
    if (!cover) return;
    cover->setActive(true);
    if (cover->children().size() > 1) cover->children()[1]->setActive(false);
}

void SDKManager::ShowCMPiOS() {
    GameHelper::showCMP();
}

// ---- first full-screen ad of the launch ----

void SDKManager::hideFirstAdCover() {
    if (engine::GameObject* cover = PopupShowFirstAds.get()) cover->setActive(false);
}

void SDKManager::firstAdGate() {
    if (AdsHelper::isRemoveAds(0)) {
        engine::Log::info("mysdk: sdkmanager removeads not show first");
        tcheckFirstShow = kFirstAdLoopDone;
        return;
    }
    AdsHelper* ads = AdsHelper::Instance();
    int r = ads ? ads->isShowOpenAds(true) : 0;
    if (r == 0 || r == 1) {
        engine::Log::info(fmt::format("mysdk: ads open sdkmanager isshowopen={}", r));
        tcheckFirstShow = kFirstAdLoopDone;
    }
}

void SDKManager::checShowFirst() {
    int showFirstOpen = prefs().getInt("cf_show_first_open", 1);
    engine::Log::info(
        fmt::format("mysdk: SdkManager checShowFirst onfn loading isfirst={}, counSessionGame={}",
                    showFirstOpen, counSessionGame));
    if (counSessionGame > 1 || (counSessionGame == 1 && showFirstOpen == 1)) doShowFirst(false, false);
    AdsHelper* ads = AdsHelper::Instance();
    if (ads && ads->currConfig.OpenAdIsShowFirstOpen != 2) isAllowShowFirstOpen = false;
}

bool SDKManager::doShowFirst(bool isSetAllowShowFirst, bool isAllow) {
    engine::Log::info(
        fmt::format("mysdk: doShowFirst isSetAllowShowFirst={}, isAllow={}, isAdsShowFirsted={}",
                    isSetAllowShowFirst ? "True" : "False", isAllow ? "True" : "False",
                    isAdsShowFirsted ? "True" : "False"));
    const bool removed = AdsHelper::isRemoveAds(0);
    if (!isAdsShowFirsted || removed) {
        if (removed) isAllowShowFirstOpen = false;
        return false;
    }
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads || ads->isShowFulled) {
        hideFirstAdCover();
        engine::Time::setTimeScale(1);
        return false;
    }
    if (isSetAllowShowFirst) isAllowShowFirstOpen = isAllow;
    const int v = ads->isNewlogFirtOpen;
    if (v >= 0) {
        const int kind = v < kSecondChanceKindOffset ? v : v - kSecondChanceKindOffset;
        const bool secondChance =
            v < kSecondChanceKindOffset && counSessionGame <= prefs().getInt("cf_ss_show2_first", 1000);
        GameHelper* device = GameHelper::Instance();
        if (device && device->showAppOpenAdFirst(kind, secondChance)) {
            engine::Log::info(fmt::format("mysdk: doShowFirst show newlogic={}", v));
            tcheckFirstShow = kFirstAdLoopDone;
            flagTimeScale = 1;
            engine::Time::setTimeScale(0);
            if (CBPauseGame) CBPauseGame(true);
            return true;
        }
    }
    engine::Log::info(fmt::format("mysdk: doShowFirst not show newlogic={}", v));
    hideFirstAdCover();
    flagTimeScale = 0;
    engine::Time::setTimeScale(1);
    return false;
}

void SDKManager::onFirstAdShow() {
    tcheckFirstShow = kFirstAdLoopDone;
    isAdsShowFirsted = false;
}

// ---- level log and more games ----

void SDKManager::onEndGame(Myapi::LevelPassStatus /*stateEnd*/, const std::string& /*where*/) {
    // The level log posts to the app's log once that joins; the level is no longer in progress.
    statusCheckFollowPlay = 0;
    prefs().setInt("mem_status_play", 0);
}

void SDKManager::loadMoreGame() {
    // The more-games list is read from its setting once the more-games views join the app.
}

void SDKManager::downMoreGame() {
    // Nothing to download while the list is empty.
}

bool SDKManager::checkConnection(const std::string& title, const std::string& msg) {
    constexpr int kDefaultOfflineLaunches = 10;
    constexpr int kDefaultOfflineLevel = 50;
    if (auto* web = engine::Engine::current().service<engine::Web>(); !web || web->reachable()) return true;
    auto& prefs = PlayerPrefsBase::Instance();
    if (prefs.getInt("mem_gl_count_play", 0) <
            prefs.getInt("cf_count_open_checkcon", kDefaultOfflineLaunches) &&
        GameRes::LevelCommon() < prefs.getInt("cf_lv_checkcon", kDefaultOfflineLevel))
        return true;
    showPopupNotConnection(title, msg);
    return false;
}

void SDKManager::showPopupNotConnection(const std::string& title, const std::string& msg) {
    // The popup itself belongs to the app shell; until it comes, the request is a log line.
    engine::Log::info("mysdk: sdkmanager showPopupNotConnection title=" + title + " msg=" + msg);
}

bool SDKManager::isShowRate(int /*level*/) const {
    return false;
}

bool SDKManager::showRate() {
    engine::Log::info("mysdk: showRate: the rate popup is not available");
    return false;
}

}  // namespace muster
