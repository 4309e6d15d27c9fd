#pragma once
// The start-up and app-lifecycle controller. One instance sits in the services scene, survives
// the switch to the game scene and lives until the process ends. At creation it counts the launch
// and the active days and restores what the launch needs; at its first frame it runs the splash,
// and when the splash is done it hands over to the game through `CBFinishShowLanAge`. Its fields
// are the shared state through which the other subsystems learn the launch count, the active
// days, the install's attribution, the current ad placement and the server time.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MoreGameOb.h"
#include "app/firstad/FirstAdController.h"
#include "app/guards/ClickAndLifecycleGuard.h"
#include "app/guards/LevelLog.h"
#include "app/popups/ShellPopups.h"
#include "foundation/AppConfig.h"
#include "foundation/LogEventApi.h"
#include "foundation/StaticEvent.h"
#include "platform/core/Handle.h"
#include "platform/graphics/RgbImage.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

class SplashLoadingCtr;

// The controller is a facade: its fields and operations are the ones the rest of the app uses by
// name, and the work is done by collaborators with their own state, each in its own file: the
// first full-screen ad (firstad/), the click and lifecycle guard, the connection guard and the
// level log (guards/), the gate chooser (gates/) and the shell popups (popups/). Fields whose
// state a collaborator keeps are references to it.
class SDKManager : public engine::Component {
  public:
    static constexpr int kVersionApp = AppConfig::verapp;

    // ---- set by the scene ----
    int IndexSceneLoading = 1;
    int flagShowSplashLoading = 1;
    bool isDisableLog = false;
    bool isAdCanvasSandbox = false;
    engine::Handle<engine::GameObject> canvasUpdate;
    engine::Handle<engine::GameObject> CanvasLoading;
    engine::Handle<engine::GameObject> PopupShowFirstAds;
    int fontReplace = 0;
    float fontSize = 1;
    float lineSpacing = 1;

    // ---- launch state ----
    int counSessionGame = 0;
    int activeDay = 0;
    bool flagNewDay = false;
    std::string mediaSource = "UnKnown";
    std::string mediaCampain = "UnKnown";
    std::string afAdset;
    std::string afAd;
    std::string afAdId;
    std::string currPlacement;
    int timeOnline = -1;
    int timeWhenGetOnline = -1;
    std::vector<MoreGameOb> listMoreGame;
    engine::Handle<SplashLoadingCtr> splashLoadingCtr;

  private:
    // The collaborators come before the fields that refer to their state.
    FirstAdController firstAd_{PopupShowFirstAds, counSessionGame};
    ClickAndLifecycleGuard guard_{*this};
    LevelLog levelLog_;
    ShellPopups popups_{*this};

  public:
    // ---- first full-screen ad of the launch (kept by the first-ad controller) ----
    bool& isAllowShowFirstOpen = firstAd_.isAllowShowFirstOpen;
    bool& isAdsShowFirsted = firstAd_.isAdsShowFirsted;
    float& tcheckFirstShow = firstAd_.tcheckFirstShow;
    float& tpreCheck = firstAd_.tpreCheck;
    int& stateShowFirstAds = firstAd_.stateShowFirstAds;
    float& timeCount4ShowFirstAds = firstAd_.timeCount4ShowFirstAds;
    int& flagTimeScale = firstAd_.flagTimeScale;
    std::function<void(bool)>& CBPauseGame = firstAd_.CBPauseGame;
    // ---- guards (kept by the click and lifecycle guard and the level log) ----
    float& tShowWaitShowfull = guard_.tShowWaitShowfull;
    bool& isClickAd = guard_.isClickAd;
    int& statusClickAd = guard_.statusClickAd;
    int& totalTimePlayGame = levelLog_.totalTimePlayGame;
    int& statusCheckFollowPlay = levelLog_.statusCheckFollowPlay;
    float& duarationPlayLv = levelLog_.duarationPlayLv;
    // ---- shell popups, created once and reused (kept by the shell popups) ----
    engine::Handle<PopupNoConnectionCtr>& PopupLoseConnection = popups_.PopupLoseConnection;
    engine::Handle<PopupRateCtl>& ratePopControl = popups_.ratePopControl;
    engine::Handle<engine::GameObject>& PopupNotSupportIAP = popups_.PopupNotSupportIAP;
    engine::Handle<UpdateGameController>& updateGameController = popups_.updateGameController;

    SDKManager() = default;

    static SDKManager* Instance() { return Registration::get(); }
    // Raised once per launch with 0 when the start-up gates are done; the game builds its first
    // level on it. Lost when nothing has subscribed.
    static StaticEvent<int>& CBFinishShowLanAge();

    // ---- connection guard ----
    // True when the device reaches a network, or offline for new players (few launches, low
    // level); otherwise the no-connection popup shows and the answer is false.
    static bool checkConnection(const std::string& title, const std::string& msg);
    static void showPopupNotConnection(const std::string& title, const std::string& msg);

    // ---- ad clicks, the wait-for-ad overlay ----
    // An ad was clicked: app-open ads stay away until the player is back.
    void onClickAd();
    void showWait4ShowFull();
    void closeWaitShowFull();

    // ---- shell popups ----
    // The five-star rate popup; false when the player already rated (or it cannot be made).
    bool showRate();
    // Whether the rate popup is planned at this level ("mem_lv_showrate").
    bool isShowRate(int level) const;
    void showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                    const std::string& title, const std::string& des);
    void showNotSupportIAP();
    ShellPopups& shellPopups() { return popups_; }

    // ---- identity and placement ----
    // The stored advertising identifier ("key_ads_identify"), logged; empty when none is stored.
    std::string getDeviceId() const;
    // Remembers the ad placement now on screen, in `currPlacement`.
    void onChangePlacement(const std::string& pl);
    // Whether this is the build's test device, by its advertising identifier.
    bool isDeviceTest() const;
    // The frame rate is fixed on the desktop: nothing to change.
    void changeFrameRate() {}
    using ScreenshotCallback = std::function<void(const engine::RgbImage&)>;
    // Waits for the end of the current frame, reads the whole screen and hands it to `callback`
    // as an RGB image of the screen's size. Without a drawn frame to read (no renderer) the
    // image is empty and a warning is logged.
    void Screenshot(ScreenshotCallback callback);

    // ---- splash and hand-over ----
    // The splash is done: logs "finish_loading", opens the way for app-open ads, tries the first
    // full-screen ad and shows the language or age gate, or hands over at once.
    void onSplashFinishLoding(bool isSetAllowShowFirstOpen);
    // Gives the running splash a new length in seconds.
    void updateTimeSplash(int seconds);
    // A gate closed (or none is due): hands over to the game through `CBFinishShowLanAge`.
    void onCloseLangAge(int flag);
    // Whether the launch shows the splash rather than an app-open ad.
    bool isShowSplash() const;
    // Shows the waiting cover of the first ad, without its second part.
    void showWaitCommon();
    // Asks for the consent form, as on every other platform.
    void ShowCMPiOS();
    // Loads the game scene in the background for the splash (runs on this component, so it
    // survives the scene switch).
    engine::Routine loadSceneRoutine(engine::Handle<SplashLoadingCtr> splash);
    // Where the controller's popups and gates go: the parent of the first-ad cover.
    engine::GameObject& popupParent();

    // ---- first full-screen ad of the launch ----
    // Tries the launch's first full-screen ad when it is due (every launch after the first, the
    // first one when "cf_show_first_open" is 1).
    void checShowFirst();
    // Shows the first full-screen ad of the kind the ads layer chose, stopping the game clock
    // behind it; true when one is shown. Otherwise the cover goes and the clock runs.
    bool doShowFirst(bool isSetAllowShowFirst, bool isAllow);
    // The first ad has been shown: its wait is over for this launch.
    void onFirstAdShow();

    // ---- level log and more games ----
    // A level begins: its events, its app-log record, and the level remembered as in progress.
    // Nothing in the game calls it.
    void onPlayGame(int lv, Myapi::LevelPassStatus statusplay, const std::string& where,
                    const std::string& mode, int type);
    // A level ended: its events and app-log record; it is no longer in progress.
    void onEndGame(Myapi::LevelPassStatus stateEnd, const std::string& where);
    // The more-games list: read from its setting, written back after remote configuration
    // rebuilt it, and its pictures fetched into the file cache (app/promo/MoreGames.h).
    void loadMoreGame();
    void saveMoreGame();
    void downMoreGame();

    void awake() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onLowMemory() override;

  private:
    using Registration = engine::RegisteredInstance<SDKManager, engine::SecondInstance::DestroyObject>;
    bool checkNewDay();
    engine::Routine loginLogRoutine();
    engine::Routine localNotifyRoutine();
    engine::Routine screenshotRoutine(ScreenshotCallback callback);
};

}  // namespace muster
