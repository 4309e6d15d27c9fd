/*
 * Carries a launch from creation to the hand-over and forwards the other operations to the
 * collaborators. awake() counts the launch and restores the stored state, and start() picks the
 * splash mode and starts the delayed routines. The end of the splash goes through
 * onSplashFinishLoding(), which tries the first full-screen ad before a gate is chosen;
 * onCloseLangAge() then raises the event the game waits for. flagNewDay and statusCheckFollowPlay
 * carry results from awake() to start(), so that order matters. Only the registered instance steps
 * the collaborators.
 */
#include "app/SDKManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "ads/core/AdKeys.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "app/ShellKeys.h"
#include "app/SplashLoadingCtr.h"
#include "app/gates/GateChooser.h"
#include "app/guards/ConnectionGuard.h"
#include "app/notify/LocalNotify.h"
#include "app/promo/MoreGames.h"
#include "foundation/DateTime.h"
#include "foundation/FoundationKeys.h"
#include "foundation/GameHelper.h"
#include "foundation/GameRes.h"
#include "foundation/PerEngine.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/SdkUtil.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Renderer.h"
#include "platform/time/Time.h"
#include "platform/web/Web.h"
#include "services/analytics/AdjustHelper.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {
constexpr const char* kSplashResource = "Popup/PopupSplashLoading";
constexpr int kGameSceneIndex = 1;
constexpr float kDefaultMinWait = 2;
constexpr double kLoginFirstWait = 0.05;
// Runs after the first wait, not beside it, so the two add up.
constexpr double kLoginSecondWait = 2;
constexpr double kPushMemLogWait = 5;
constexpr double kLocalNotifyWait = 10;
constexpr float kGateNativePreload = 3;
constexpr double kHandOverWait = 0.01;
constexpr size_t kRgbaBytes = 4;
// The build's test-device identifier.
constexpr const char* kDeviceTestId = "5f0c2a9e-3b7d-4c1e-9a86-2d4b7e1f0c53";

PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}

// Kept outside the component, so the subscribers and the retention mark do not belong to one
// SDKManager object.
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
    // Claimed before anything is counted: a duplicate that went further would add a second launch
    // and could use up the new-day check.
    if (!Registration::claim(*this)) return;  // a second one, destroyed

    // The new count is stored at once, so a launch that stops early still counts. With 4 stored,
    // this launch is number 5.
    counSessionGame = prefs().get(shell_keys::kLaunches) + 1;
    prefs().set(shell_keys::kLaunches, counSessionGame);
    activeDay = prefs().get(shell_keys::kActiveDays);
    // Written on the first launch only, so later updates of the app leave the installed version
    // readable.
    if (counSessionGame == 1) prefs().set(shell_keys::kInstallVersion, kVersionApp);
    engine::Log::info(fmt::format("mysdk: ver app install={}", prefs().get(shell_keys::kInstallVersion)));

    mediaSource = prefs().get(shell_keys::kMediaSource);
    mediaCampain = prefs().get(shell_keys::kMediaCampaign);
    afAdset = prefs().get(shell_keys::kAdSet);
    afAd = prefs().get(shell_keys::kAd);
    afAdId = prefs().get(shell_keys::kAdId);
    // This field is a reference into the level log, so the assignment restores the collaborator's
    // own total.
    totalTimePlayGame = prefs().get(shell_keys::kTotalPlaySeconds);

    GameRes::transLevelOld2New();

    updateGameController.reset();
    firstAd_.reset();
    tShowWaitShowfull = 0;
    timeWhenGetOnline = -1;
    timeOnline = -1;

    // checkNewDay() stores today's date when it answers true, so a second call would answer false.
    // The answer is kept in flagNewDay for start().
    flagNewDay = checkNewDay();
    statusCheckFollowPlay = prefs().get(shell_keys::kPlayOpen);
    if (flagNewDay) {
        ++activeDay;
        prefs().set(shell_keys::kActiveDays, activeDay);
    }
    // The object has to outlive the scene switch because loadSceneRoutine() runs on it while the
    // game scene replaces the current one.
    engine::Engine::current().dontDestroyOnLoad(gameObject());
}

// True when today's local date is later than the stored one, which it then replaces.
bool SDKManager::checkNewDay() {
    int year = prefs().get(shell_keys::kDayYear);
    int month = prefs().get(shell_keys::kDayMonth);
    int day = prefs().get(shell_keys::kDayOfMonth);
    const DateTime today = SdkUtil::deviceLocalTime(GameHelper::CurrentTimeMilisReal());
    // Year, month, day is the order that makes the tuple comparison chronological: within a year,
    // month 5 day 31 is less than month 6 day 1, although 31 is greater than 1.
    auto stored = std::tuple(year, month, day);
    auto now = std::tuple(today.year(), today.month(), today.day());
    // An equal date is no new day either. If day 20 is stored and the clock goes back to day 15 of
    // that month, days 15 to 20 count nothing and day 21 counts again.
    if (stored >= now) return false;  // a clock set back counts no day
    engine::Log::info("mysdk: SdkManager new day");
    prefs().set(shell_keys::kDayOfMonth, today.day());
    prefs().set(shell_keys::kDayMonth, today.month());
    prefs().set(shell_keys::kDayYear, today.year());
    return true;
}

// ---- identity and placement ----

std::string SDKManager::getDeviceId() const {
    std::string id = prefs().get(foundation_keys::kAdsIdentifier);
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
    // The callback is moved into the routine, which owns it across the wait; a reference could
    // dangle by the time the frame ends.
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
    // Negative sizes are raised to 0 before the cast, since a negative int turned into size_t
    // would become a huge count.
    const size_t count = size_t(std::max(width, 0)) * size_t(std::max(height, 0));
    // The copy below trusts the sizes, so the buffer must match exactly: a 2 by 2 screen needs 4
    // pixels of 4 bytes, 16 in all. A missing renderer gives a count of 0 and ends here too.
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
    // Reached on failure as well, so a caller waiting for the image gets an answer, then with an
    // empty one.
    if (callback) callback(image);
}

// ---- first frame ----

void SDKManager::start() {
    if (Registration::get() != this) return;  // a copy that is on its way out
    // Called for its log line; the result is not used here.
    getDeviceId();
    firstAd_.firstFrameGate();

    // With 1 the controller creates the splash itself, with 2 the hand-over waits for an outside
    // call to onSplashFinishLoding(), and with 0 there is no splash and that call is made right
    // here.
    if (flagShowSplashLoading == 1) {
        engine::GameObject* holder = CanvasLoading ? CanvasLoading.get() : &gameObject();
        engine::GameObject* splashObject = engine::Engine::current().instantiate(kSplashResource, holder);
        SplashLoadingCtr* splash =
            splashObject ? splashObject->getComponentInChildren<SplashLoadingCtr>(true) : nullptr;
        splashLoadingCtr = engine::Handle<SplashLoadingCtr>(splash);
        if (splash)
            splash->showLoading(float(prefs().get(shell_keys::kSplashSeconds)), false, kDefaultMinWait);
        else
            engine::Log::error(std::string("mysdk: sdkmanager no splash at ") + kSplashResource);
        // App-open ads stay off while the splash runs; onSplashFinishLoding() turns them on again.
        if (GameHelper* device = GameHelper::Instance()) device->setAllowShowOpenAd(false);
    } else if (flagShowSplashLoading == 2) {
        engine::Log::info(
            "mysdk: sdkmanager let call when finish loading onSplashFinishLoading "
            "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        // Stays false unless the later call to onSplashFinishLoding() passes true.
        isAllowShowFirstOpen = false;
        if (GameHelper* device = GameHelper::Instance()) device->setAllowShowOpenAd(false);
    } else if (flagShowSplashLoading == 0) {
        onSplashFinishLoding(false);
    }

    startRoutine(loginLogRoutine());
    // The stored list is loaded first because the download on the next line works from the same
    // list.
    loadMoreGame();
    downMoreGame();

    auto& statics = perEngine<LaunchStatics>();
    if (flagNewDay && !statics.retentionReported) {
        // Marked before the event goes out, so that a later start() sharing these statics does not
        // report the day again.
        statics.retentionReported = true;
        AdjustHelper::LogEvent(AdjustEventName::Retention);
        engine::Log::info("mysdk: Adjust Helper log retention");
    }

    startRoutine(localNotifyRoutine());

    // A 1 restored in awake() means that a level was still recorded as in progress when the
    // previous run stopped. Its end is logged now, marked "terminate".
    if (statusCheckFollowPlay == 1) onEndGame(Myapi::LevelPassStatus::EndOther, "terminate");

    engine::Log::info("mysdk: sdkmanager ShowCMP");
    GameHelper::showCMP();

    if (prefs().get(shell_keys::kGateMask) > 0) {
        AdsProcessCB::Instance().Enqueue(
            [] {
                // The ads helper is looked up when the queued action runs, as it may have appeared
                // or gone since the action was queued.
                if (AdsHelper* ads = AdsHelper::Instance()) ads->loadNative("nt_chose_langage", true);
            },
            kGateNativePreload);
    }
}

// The waits add up: the login is logged no sooner than 0.05 + 2 = 2.05 s after the start, and the
// stored log is pushed no sooner than 7.05 s.
engine::Routine SDKManager::loginLogRoutine() {
    co_await engine::seconds(kLoginFirstWait);
    co_await engine::seconds(kLoginSecondWait);
    Myapi::LogEventApi::Instance().logLogin();
    co_await engine::seconds(kPushMemLogWait);
    Myapi::LogEventApi::Instance().pushMemLog();
}

engine::Routine SDKManager::localNotifyRoutine() {
    co_await engine::seconds(kLocalNotifyWait);
    LocalNotify::handOver();
}

// ---- splash and hand-over ----

engine::Routine SDKManager::loadSceneRoutine(engine::Handle<SplashLoadingCtr> splash) {
    // Loads the game scene while the splash is on screen. The splash is passed as a handle and
    // resolved again after each wait, because it may be destroyed while this routine is suspended;
    // a raw pointer kept across a wait could dangle.
    std::shared_ptr<engine::AsyncOperation> load = engine::Engine::current().loadSceneAsync(kGameSceneIndex);
    load->allowSceneActivation = false;
    // Gives the splash the running load, so it shares the operation this routine is waiting on.
    if (SplashLoadingCtr* s = splash.get()) s->asyncLoadNext = load;
    while (!load->isDone) co_await engine::nextFrame();
    if (SplashLoadingCtr* s = splash.get()) {
        engine::Log::info(fmt::format("mysdk: splash loading 3={}", SdkUtil::CurrentTimeMilis() - s->tShow));
        s->setText("100%");
    }
    // Scene activation is held back until this point, after the splash has been set to 100%.
    load->allowSceneActivation = true;
    co_await engine::seconds(kHandOverWait);
    if (AdsHelper* ads = AdsHelper::Instance()) ads->hideBannerRect();
    // If the splash has gone by now, the controller finishes the hand-over itself, so the launch
    // does not depend on the splash surviving.
    if (SplashLoadingCtr* s = splash.get())
        s->handOverAndHide(this);
    else
        onSplashFinishLoding(true);
}

void SDKManager::updateTimeSplash(int seconds) {
    // Does nothing before a splash exists or after onSplashFinishLoding() has cleared the handle.
    if (SplashLoadingCtr* splash = splashLoadingCtr.get()) splash->updateTimeSplash(seconds);
}

void SDKManager::onSplashFinishLoding(bool isSetAllowShowFirstOpen) {
    engine::Log::info("mysdk: sdkmanager onSplashFinishLoding");
    FIRhelper::logEvent("finish_loading");
    splashLoadingCtr.reset();
    // Passing false leaves the flag as it is and does not clear it. The flag lives in the first-ad
    // controller, so it is set before checShowFirst() turns to that controller.
    if (isSetAllowShowFirstOpen) isAllowShowFirstOpen = true;
    if (GameHelper* device = GameHelper::Instance()) device->setAllowShowOpenAd(true);
    checShowFirst();
    // Comes last, after the first ad has had its try and app-open ads are allowed again.
    GateChooser::chooseAtSplashEnd(*this);
}

engine::GameObject& SDKManager::popupParent() {
    engine::GameObject* cover = PopupShowFirstAds.get();
    // The controller's own object stands in when the cover is missing or has no parent, so callers
    // always get a usable reference.
    return cover && cover->parent() ? *cover->parent() : gameObject();
}

void SDKManager::onCloseLangAge(int /*flag*/) {
    auto& event = CBFinishShowLanAge();
    // The argument is ignored: whichever gate closed, subscribers receive 0.
    if (event.hasSubscribers()) event.raise(0);
}

bool SDKManager::isShowSplash() const {
    // The first rule that applies decides. A stored 1 answers true before the ads layer is asked
    // at all, and without an ads helper the answer falls through to true.
    if (prefs().get(ad_keys::kOpenAdShowAtOrNever) == 1) return true;
    if (AdsHelper::isRemoveAds(0)) return false;
    if (AdsHelper* ads = AdsHelper::Instance())
        if (ads->isShowOpenAds(true) > 0) return false;
    return true;
}

void SDKManager::showWaitCommon() {
    engine::GameObject* cover = PopupShowFirstAds.get();
    if (!cover) return;
    cover->setActive(true);
    // The size check guards the index: a cover with fewer than two children is shown as it is.
    if (cover->children().size() > 1) cover->children()[1]->setActive(false);
}

void SDKManager::ShowCMPiOS() {
    GameHelper::showCMP();
}

// ---- first full-screen ad of the launch ----

void SDKManager::checShowFirst() {
    firstAd_.checShowFirst();
}

bool SDKManager::doShowFirst(bool isSetAllowShowFirst, bool isAllow) {
    return firstAd_.doShowFirst(isSetAllowShowFirst, isAllow);
}

void SDKManager::onFirstAdShow() {
    firstAd_.onFirstAdShow();
}

// ---- every frame, pause and low memory ----

void SDKManager::update() {
    // The collaborators are members, so a duplicate has its own set; this check keeps that set
    // from running beside the registered one. The pause and low-memory handlers check for the same
    // reason.
    if (Registration::get() != this) return;
    guard_.frameStep();
    firstAd_.frameStep();
    levelLog_.frameStep();
}

void SDKManager::onApplicationPause(bool paused) {
    if (Registration::get() == this) guard_.onApplicationPause(paused);
}

void SDKManager::onLowMemory() {
    if (Registration::get() == this) guard_.onLowMemory();
}

void SDKManager::onClickAd() {
    guard_.onClickAd();
}

void SDKManager::showWait4ShowFull() {
    guard_.showWait4ShowFull();
}

void SDKManager::closeWaitShowFull() {
    guard_.closeWaitShowFull();
}

// ---- level log and more games ----

void SDKManager::onPlayGame(int lv, Myapi::LevelPassStatus statusplay, const std::string& where,
                            const std::string& mode, int type) {
    levelLog_.onPlayGame(lv, statusplay, where, mode, type);
}

void SDKManager::onEndGame(Myapi::LevelPassStatus stateEnd, const std::string& where) {
    levelLog_.onEndGame(stateEnd, where);
}

void SDKManager::loadMoreGame() {
    MoreGames::load(listMoreGame);
}

void SDKManager::saveMoreGame() {
    MoreGames::save(listMoreGame);
}

void SDKManager::downMoreGame() {
    MoreGames::download(listMoreGame);
}

// ---- connection guard and shell popups ----

bool SDKManager::checkConnection(const std::string& title, const std::string& msg) {
    // The popup function is handed over as a plain static function, so the check needs no
    // controller; the function finds the instance itself when it is called.
    return ConnectionGuard::check(title, msg, &SDKManager::showPopupNotConnection);
}

void SDKManager::showPopupNotConnection(const std::string& title, const std::string& msg) {
    // Being static, this can be called while no controller is registered; then only the warning is
    // logged.
    if (SDKManager* sdk = Instance())
        sdk->popups_.showPopupNotConnection(title, msg);
    else
        engine::Log::warning("mysdk: sdkmanager no controller for the no-connection popup");
}

bool SDKManager::showRate() {
    return popups_.showRate();
}

bool SDKManager::isShowRate(int level) const {
    return ShellPopups::isShowRate(level);
}

void SDKManager::showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                            const std::string& title, const std::string& des) {
    popups_.showUpdate(verup, status, gameid, link, title, des);
}

void SDKManager::showNotSupportIAP() {
    popups_.showNotSupportIAP();
}

}  // namespace muster
