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

class SDKManager : public engine::Component {
  public:
    static constexpr int kVersionApp = 21;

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
    int totalTimePlayGame = 0;
    int statusCheckFollowPlay = 0;
    float duarationPlayLv = 0;
    std::string mediaSource = "UnKnown";
    std::string mediaCampain = "UnKnown";
    std::string afAdset;
    std::string afAd;
    std::string afAdId;
    std::string currPlacement;
    int timeOnline = -1;
    int timeWhenGetOnline = -1;
    bool isAllowShowFirstOpen = true;
    bool isAdsShowFirsted = true;
    float tcheckFirstShow = 0;
    float tpreCheck = -1;
    int stateShowFirstAds = 0;
    float timeCount4ShowFirstAds = 0;
    int flagTimeScale = 0;
    float tShowWaitShowfull = 0;
    bool isClickAd = false;
    int statusClickAd = 0;
    std::vector<MoreGameOb> listMoreGame;
    engine::Handle<SplashLoadingCtr> splashLoadingCtr;
    engine::Handle<engine::Component> PopupLoseConnection;
    engine::Handle<engine::Component> ratePopControl;
    engine::Handle<engine::Component> PopupNotSupportIAP;
    engine::Handle<engine::Component> updateGameController;
    std::function<void(bool)> CBPauseGame;

    static SDKManager* Instance() { return Registration::get(); }
    // Raised once per launch with 0 when the start-up gates are done; the game builds its first
    // level on it. Lost when nothing has subscribed.
    static StaticEvent<int>& CBFinishShowLanAge();

    // ---- connection guard ----
    // True when the device reaches a network, or offline for new players (few launches, low
    // level); otherwise the no-connection popup shows and the answer is false.
    static bool checkConnection(const std::string& title, const std::string& msg);
    static void showPopupNotConnection(const std::string& title, const std::string& msg);

    // ---- rate prompt ----
    // Whether the rate popup is planned for that level. The rate plan is not in yet: false.
    bool isShowRate(int level) const;
    // Shows the rate popup; true when shown. The popup is not in yet: it logs and answers false.
    bool showRate();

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
    // A level ended: it is no longer in progress ("mem_status_play" 0).
    void onEndGame(Myapi::LevelPassStatus stateEnd, const std::string& where);
    // Reads the more-games list, and downloads its pictures; both empty for now.
    void loadMoreGame();
    void downMoreGame();

    void awake() override;
    void start() override;

  private:
    using Registration = engine::RegisteredInstance<SDKManager, engine::SecondInstance::DestroyObject>;
    bool checkNewDay();
    void firstAdGate();
    void chooseGate();
    void showGate(const char* placement, const char* resource, int shownValue, int closeFlag);
    engine::Routine loginLogRoutine();
    engine::Routine localNotifyRoutine();
    engine::Routine screenshotRoutine(ScreenshotCallback callback);
    void hideFirstAdCover();
};

}  // namespace muster
