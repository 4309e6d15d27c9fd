/*
 * Answers the game's questions about the device and passes its requests on to the Android plug-in,
 * the store links and the gate for app-open ads. On creation it loads the stored country, language
 * and advertising id, then asks the plug-in for the language; start() asks for a country or an id
 * that is still missing. Later answers arrive through receiveMessage(), which updates the member
 * at once and leaves the storing to a task on the main thread dispatcher. Only the registered
 * instance takes part in the start-up, while the flags of the consent form and the clock are kept
 * per engine.
 */
#include "foundation/GameHelper.h"

#include <fmt/format.h>

#include "ads/core/AdsHelper.h"
#include "ads/core/GameAdsHelperBridge.h"
#include "app/localisation/MutilLanguage.h"
#include "foundation/FoundationKeys.h"
#include "foundation/GameKeys.h"
#include "foundation/PerEngine.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/SdkUtil.h"
#include "foundation/device/GameHelperAndroid.h"
#include "foundation/device/StoreLinks.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/java/JavaException.h"
#include "platform/text/Strings.h"
#include "platform/ui/Screen.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {
// Stands for "no answer" in both codes: awake() puts it in place of an empty language, and
// detected() rejects it as a country.
constexpr const char* kNotDetected = "default";
// An advertising id that begins with these seven zeros counts as none.
constexpr const char* kZeroedAdsIdPrefix = "0000000";
constexpr size_t kMinAdsIdLength = 2;
constexpr int kVietnam = 1;
constexpr int kFreeDisk = 10000;

// Held in memory and not written to the settings, so a relaunch starts with both flags false.
struct ProcessFlags {
    bool isShowCMP = false;
    bool deviceClockFailed = false;  // logged once
};

PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}

// A plug-in text: a missing one counts as empty; lower-casing is ASCII only.
std::string lowered(const std::optional<std::string>& answer) {
    return answer ? engine::toLower(*answer) : std::string();
}

bool detected(const std::string& country) {
    return !country.empty() && country != kNotDetected;
}
}  // namespace

GameHelper::GameHelper() : openAdGate_(isAlowShowOpen, isOpenAdCheck4Lv) {}

// Tells whether showCMP() has asked for the form in this run; a consent stored by an earlier
// launch does not make it true.
bool GameHelper::isShowCMP() {
    return perEngine<ProcessFlags>().isShowCMP;
}

// ---- creation and first frame ----

void GameHelper::awake() {
    if (!Registration::claim(*this)) return;  // a second one, destroyed: it takes no part
    deviceid = engine::Device::current().deviceUniqueIdentifier;
    countryCode = prefs().get(foundation_keys::kCountryCode);
    // This stored language lasts only when the plug-in throws below; an answer, even an empty one,
    // replaces it in getLanguageCode().
    languageCode = prefs().get(foundation_keys::kLanguageCode);
    AdsIdentify = prefs().get(foundation_keys::kAdsIdentifier);
    isAlowShowOpen = true;
    // Clears the member, not the stored id. start() then finds it shorter than two characters and
    // asks the plug-in again.
    if (AdsIdentify.starts_with(kZeroedAdsIdPrefix)) AdsIdentify.clear();
    // A failing plug-in ends the creation here; the engine reports it and the launch goes on.
    getLanguageCode();
    // getLanguageCode() has already stored the empty text, so the fallback lives in memory only:
    // without an answer the setting holds "" and the member "default".
    if (languageCode.empty()) languageCode = kNotDetected;
    // The country may still be empty here. start() repeats the call for a stored code,
    // HandleGetCountryCode() for one that arrives later.
    FIRhelper::checkGroupTier(countryCode);
    MutilLanguage::Instance().initRes();
}

void GameHelper::start() {
    if (!isRegistered()) return;
    if (AdsHelper* ads = AdsHelper::Instance()) ads->configWithRegion(false);
    if (detected(countryCode)) {
        FIRhelper::checkGroupTier(countryCode);
        engine::Log::info("mysdk: GameHelper Start countryCode=" + countryCode);
    } else {
        getCountryCode();
    }
    if (AdsIdentify.size() < kMinAdsIdLength) getAdsIdentify();
}

// ---- identity, country and language ----

void GameHelper::getCountryCode() {
    // The code found here is kept in the member only. The country setting is written by
    // HandleGetCountryCode(), so until such a message has come the next launch asks again.
    countryCode = lowered(GameHelperAndroid::getDetectedCountryCode());
    engine::Log::info("mysdk: GameHelper getCountryCode countryCode=" + countryCode);
    // A flag of 1 is final. Country "vn" stores 1 and logs "check_isvna1vn_1". For "us" with the
    // flag still at 3, the plug-in is asked, and an answer of 0 is stored and logged as
    // "check_isvna2us_0". Once 1 is stored, a later "us" neither asks nor changes it.
    int flag = getFlagVn();
    if (countryCode == "vn") {
        flag = kVietnam;
        prefs().set(foundation_keys::kVietnamFlag, kVietnam);
        FIRhelper::logEvent(fmt::format("check_isvna1{}_{}", countryCode, kVietnam));
    }
    if (flag != kVietnam) {
        flag = GameHelperAndroid::isVn();
        prefs().set(foundation_keys::kVietnamFlag, flag);
        FIRhelper::logEvent(fmt::format("check_isvna2{}_{}", countryCode, flag));
    }
    engine::Log::info(fmt::format("mysdk: GameHelper getCountryCode iam={}", flag));
}

void GameHelper::getLanguageCode() {
    languageCode = lowered(GameHelperAndroid::getLanguageCode());
    engine::Log::info("mysdk: GameHelper getLanguageCode=" + languageCode);
    prefs().set(foundation_keys::kLanguageCode, languageCode);
}

void GameHelper::getAdsIdentify() {
    engine::Log::info("mysdk: GameHelper call getAdsIdentify");
    GameHelperAndroid::getAdsIdentify();
}

int GameHelper::getFlagVn() {
    return prefs().get(foundation_keys::kVietnamFlag);
}

void GameHelper::HandleGetCountryCode(const std::string& description) {
    std::string oldCode = countryCode;
    countryCode = engine::toLower(description);
    // The rest reads the code as it is at the next frame, so two messages act on the later one.
    engine::Handle<GameHelper> self(this);
    // The component may be gone before the task runs; the handle then gives null and nothing is
    // stored.
    engine::MainThreadDispatcher::post([self, oldCode] {
        GameHelper* helper = self.get();
        if (!helper) return;
        engine::Log::info("mysdk: GameHelper HandleGetCountryCode countryCode=" + helper->countryCode);
        prefs().set(foundation_keys::kCountryCode, helper->countryCode);
        if (FIRhelper* fir = FIRhelper::Instance()) fir->checkcounty();
        // The ads are configured again only for a changed code. With "us" held, the messages "vn"
        // and "fr" in one frame compare "us" and "vn" with "fr", so both tasks configure them.
        if (oldCode != helper->countryCode)
            if (AdsHelper* ads = AdsHelper::Instance()) ads->configWithRegion(false);
        FIRhelper::checkGroupTier(helper->countryCode);
    });
}

void GameHelper::HandleGetAdsIdentify(const std::string& description) {
    AdsIdentify = description;
    engine::Log::info("mysdk: GameHelper HandleGetAdsIdentify AdsIdentify=" + AdsIdentify);
    engine::Handle<GameHelper> self(this);
    // The id is stored as received; one with the zeroed prefix is sorted out when awake() reads it
    // back.
    engine::MainThreadDispatcher::post([self] {
        if (GameHelper* helper = self.get())
            prefs().set(foundation_keys::kAdsIdentifier, helper->AdsIdentify);
    });
}

// Messages are matched by their exact method name, so these strings must stay in step with what
// the sender uses. False means that the name is not handled here.
bool GameHelper::receiveMessage(std::string_view method, std::string_view argument) {
    if (method == "HandleGetCountryCode") {
        HandleGetCountryCode(std::string(argument));
        return true;
    }
    if (method == "HandleGetAdsIdentify") {
        HandleGetAdsIdentify(std::string(argument));
        return true;
    }
    return false;
}

// ---- links and store ----

void GameHelper::gotoStore(const std::string& idapp) {
    StoreLinks::open(StoreLinks::storePage(idapp));
}

void GameHelper::gotoLink(const std::string& url) {
    StoreLinks::open(url);
}

// The page of the running app itself, whereas gotoStore() takes the app id from its caller.
std::string GameHelper::getlinkStore() const {
    return StoreLinks::storePage(StoreLinks::packageId());
}

std::string GameHelper::getlinkHttpStore() const {
    return StoreLinks::storeWebPage(StoreLinks::packageId());
}

void GameHelper::openFanpage(const std::string& pageid) {
    StoreLinks::open(StoreLinks::fanPage(pageid));
}

bool GameHelper::checkPackageAppIsPresent(const std::string& package) const {
    return GameHelperAndroid::checkPackageAppIsPresent(package);
}

void GameHelper::rate() {
    appReview();
}

// True says that the plug-in call returned, not that the player saw a prompt or left a rating.
// rate() drops the answer.
bool GameHelper::appReview() {
    try {
        GameHelperAndroid::appReview();
        return true;
    } catch (const engine::JavaException& e) {
        engine::Log::warning(std::string("mysdk: GameHelper appReview err=") + e.what());
        return false;
    }
}

// ---- device services ----

void GameHelper::Vibrate(Type_vibreate type) {
    // The setting falls back to 1, so vibration is on until a 0 is stored through
    // ChangeSettingVibrate(); other values count as on.
    if (prefs().get(game_keys::kVibration) == 0) return;
    VibrationPattern pattern = vibrationOf(type);
    try {
        GameHelperAndroid::Vibrate(pattern.amplitude, pattern.lengthMillis);
    } catch (const engine::JavaException&) {
        // A phone that cannot vibrate plays on.
    }
}

void GameHelper::ChangeSettingVibrate(int value) {
    prefs().set(game_keys::kVibration, value);
}

// An exception from the plug-in is not caught here, unlike in Vibrate(), and reaches the caller.
int GameHelper::pushNotify(int timeFireInseconds, const std::string& title, const std::string& msg) {
    engine::Log::info(
        fmt::format("mysdk: GameHelper pushNotify when={}, title={}, msg={}", timeFireInseconds, title, msg));
    return GameHelperAndroid::pushNotify(timeFireInseconds, title, msg);
}

void GameHelper::cancelNoti(const std::string& ids) {
    engine::Log::info("mysdk: GameHelper cancelNoti idsNoti=" + ids);
    GameHelperAndroid::cancelNoti(ids);
}

// Two conditions hold the form back: it was asked for in this run, or the stored consent level is
// above 0. In both cases the ads bridge is told that no form appears, so that road goes on without
// one.
bool GameHelper::showCMP() {
    auto& flags = perEngine<ProcessFlags>();
    if (flags.isShowCMP || prefs().get(foundation_keys::kConsentShown) > 0) {
        GameAdsHelperBridge::onCMPNotShown();
        return false;
    }
    // Set before the plug-in is called, so a call that throws still counts as the one request of
    // this run.
    flags.isShowCMP = true;
    GameHelperAndroid::showCMP(false);
    return true;
}

int64_t GameHelper::CurrentTimeMilisReal() {
    // A device clock that fails would end every step that reads it (the launch among them): the
    // engine's wall clock, which it mirrors, stands in.
    try {
        return GameHelperAndroid::CurrentTimeMilisReal();
    } catch (const engine::JavaException& e) {
        // The clock is read often, for instance for each logged event, so a lasting failure would
        // otherwise fill the log.
        if (auto& flags = perEngine<ProcessFlags>(); !flags.deviceClockFailed) {
            flags.deviceClockFailed = true;
            engine::Log::warning(
                fmt::format("mysdk: device clock failed, the wall clock stands in: {}", e.what()));
        }
        return engine::Engine::current().wallClock().utcMillis();
    }
}

int GameHelper::getFreeMem() {
    return GameHelperAndroid::getFreeMem();
}

void GameHelper::switchFlash(bool isOn) {
    GameHelperAndroid::switchFlash(isOn);
}

float GameHelper::getScreenWidth() {
    return float(engine::Screen::of(engine::Engine::current()).width());
}

// A fixed figure: the disk is not measured, so the answer says nothing about the space really
// left.
int GameHelper::getFreeDisk() {
    return kFreeDisk;
}

bool GameHelper::checkLvXaDu() {
    return true;
}

void GameHelper::ScreenInfo() {}

// The four iMessage operations do nothing on this platform; they ignore their arguments and answer
// false.
bool GameHelper::deleteImagesFromImessage(const std::vector<std::string>&, const std::string&) {
    return false;
}
bool GameHelper::deleteImageFromImessage(const std::string&, const std::string&) {
    return false;
}
bool GameHelper::shareImages2Imessage(const std::vector<std::string>&, const std::vector<int>&,
                                      const std::vector<uint8_t>&, const std::string&) {
    return false;
}
bool GameHelper::shareImage2Imessage(const std::vector<uint8_t>&, const std::string&, const std::string&) {
    return false;
}

// ---- the plug-in's app-open ad ----

void GameHelper::configAppOpenAd(int typeShow, int showat, int isShowFirstOpen, int deltime,
                                 const std::string& adid) {
    GameHelperAndroid::configAppOpenAd(typeShow, showat, isShowFirstOpen, deltime, adid);
}

void GameHelper::setRemoveAds4OpenAds(int isRemove) {
    GameHelperAndroid::setRemoveAds4OpenAds(isRemove);
}

void GameHelper::loadAppOpenAdFull4First() {
    openAdGate_.loadAppOpenAdFull4First();
}

void GameHelper::setFlagAdShowing() {
    openAdGate_.setFlagAdShowing();
}

void GameHelper::setAllowShowOpenAd(bool isShowopen) {
    openAdGate_.setAllowShowOpenAd(isShowopen);
}

// Grants the permission only while the level condition is switched on; without an instance or that
// switch it leaves the permission as it is, and does not withdraw it.
void GameHelper::checkOpenAdCondtionLv() {
    GameHelper* helper = Instance();
    if (helper && helper->isOpenAdCheck4Lv) helper->setAllowShowOpenAd(true);
}

bool GameHelper::isOpenAdLoaded() {
    return GameHelperAndroid::isOpenAdLoaded();
}

bool GameHelper::showAppOpenAdFirst(int flagShow, bool allow2) {
    return openAdGate_.showAppOpenAdFirst(flagShow, allow2);
}

void GameHelper::cfCheckAdErr(bool isCheck) {
    GameHelperAndroid::cfCheckAdErr(isCheck);
}

// The answer is false whatever level is stored; the level is read only for the log line.
bool GameHelper::isRequestIDFA() {
    engine::Log::info(fmt::format("mysdk: GameHelper requestIDFA lvshowrequest={}",
                                  prefs().get(foundation_keys::kIdfaRequestLevel)));
    return false;
}

// Shows no prompt. It only stores -1 as the request level, which replaces the level held before.
void GameHelper::requestIDFA() {
    prefs().set(foundation_keys::kIdfaRequestLevel, -1);
}

}  // namespace muster
