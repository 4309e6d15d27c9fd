/*
 * Reaches the Android plug-in through static Java calls and opens the system's share screen. A
 * plug-in operation names its Java method and arguments and goes through gameUtil to call, which
 * adds the activity where it is wanted; the template argument sets the Java return type. No Java
 * object is kept between calls, and nothing here catches an exception, so a failed call reaches
 * the caller. Sharing skips these helpers and works on Android's own classes.
 */
#include "foundation/device/GameHelperAndroid.h"

#include "platform/core/Log.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaPlayer.h"

namespace muster {

namespace {

using engine::JavaArgs;
using engine::JavaObject;

// Says whether the Java method takes the activity as its first parameter. The choice has to agree
// with the Java method's own parameter list.
enum class Activity { Passed, None };

// The calling pattern of every operation: the activity (when the method takes it), a new plug-in
// object, the static call; the objects are released in reverse order as the scope ends, whether
// or not the call succeeded.
template <class R = void>
R call(const char* className, const char* method, Activity activity, JavaArgs args = {}) {
    // Declared before the utility object so that it outlives it, and left empty when the method
    // takes no activity.
    JavaObject current;
    if (activity == Activity::Passed) {
        current = engine::JavaPlayer::currentActivity();
        // The activity goes ahead of the caller's arguments: {isRequestPermission} is sent as the
        // activity followed by the flag.
        args.insert(args.begin(), current);
    }
    JavaObject util(className);
    return util.callStatic<R>(method, args);
}

// Fixes the class to the general utility; an operation on another plug-in class uses call
// directly.
template <class R = void>
R gameUtil(const char* method, Activity activity, JavaArgs args = {}) {
    return call<R>(GameHelperAndroid::kGameUtil, method, activity, std::move(args));
}

constexpr const char* kIntentClass = "android.content.Intent";
constexpr const char* kUriClass = "android.net.Uri";

}  // namespace

int GameHelperAndroid::isVn() {
    return gameUtil<int32_t>("isVn", Activity::Passed);
}
// The activity is not listed among the arguments here, because call inserts it.
std::optional<std::string> GameHelperAndroid::getCountryCode(bool isRequestPermission) {
    return gameUtil<std::optional<std::string>>("getCountryCode", Activity::Passed, {isRequestPermission});
}
std::optional<std::string> GameHelperAndroid::getDetectedCountryCode() {
    return gameUtil<std::optional<std::string>>("getDetectedCountryCode", Activity::Passed);
}
std::optional<std::string> GameHelperAndroid::getLanguageCode() {
    return gameUtil<std::optional<std::string>>("getLanguageCode", Activity::Passed);
}
void GameHelperAndroid::getAdsIdentify() {
    gameUtil("getAdsIdentify", Activity::Passed);
}
// The casts pin these numbers to Java's 32-bit int, since argument types take part in finding the
// Java method.
void GameHelperAndroid::Vibrate(int amply, int lenght) {
    gameUtil("vibrate", Activity::Passed, {int32_t(amply), int32_t(lenght)});
}
void GameHelperAndroid::setRemoveAds4OpenAds(int isRemove) {
    gameUtil("setRemoveAds4OpenAds", Activity::Passed, {int32_t(isRemove)});
}
// The arguments are positional on the Java side, and four of them are plain ints, so swapping two
// would still compile and call the same method.
void GameHelperAndroid::configAppOpenAd(int typeShow, int showAtOpen, int isShowFirst, int deltaTimeShow,
                                        const std::string& aid) {
    gameUtil("configAppOpenAd", Activity::Passed,
             {int32_t(typeShow), int32_t(showAtOpen), int32_t(isShowFirst), int32_t(deltaTimeShow), aid});
}
// Without the activity, the flag is the only argument sent.
void GameHelperAndroid::showAppOpenAd(bool isShowFirst) {
    gameUtil("showAppOpenAd", Activity::None, {isShowFirst});
}
bool GameHelperAndroid::isOpenAdLoaded() {
    return gameUtil<bool>("isOpenAdLoaded", Activity::None);
}
void GameHelperAndroid::setAllowShowOpen(bool isAllowShowOpenAd) {
    gameUtil("setAllowShowOpen", Activity::None, {isAllowShowOpenAd});
}
void GameHelperAndroid::appReview() {
    gameUtil("appReview", Activity::Passed);
}
// The Java name differs from the C++ one here and in several operations below. The string is what
// Java looks up, so it must stay as it is when the C++ method is renamed.
void GameHelperAndroid::showCMP(bool istest) {
    gameUtil("ShowconsentCMP", Activity::Passed, {istest});
}
void GameHelperAndroid::fixbugBanner() {
    gameUtil("fixBannerBug", Activity::None);
}
int GameHelperAndroid::getFreeMem() {
    return gameUtil<int32_t>("getFreeMem", Activity::Passed);
}
void GameHelperAndroid::setupEnviromentNotify(const std::string& nameAc, const std::string& nameIcon) {
    gameUtil("setupEnviromentNotify", Activity::Passed, {nameAc, nameIcon});
}
void GameHelperAndroid::setupLocalNotifyNotify(const std::string& dataNoti) {
    gameUtil("setupPushNotify", Activity::Passed, {dataNoti});
}
// A call with 60, "a" and "b" sends the activity, "a", "b" and 60; Java's int answer is returned
// unchanged.
int GameHelperAndroid::pushNotify(int timeFireInseconds, const std::string& title, const std::string& msg) {
    // The seconds go last on the Java side.
    return gameUtil<int32_t>("pushNoti", Activity::Passed, {title, msg, int32_t(timeFireInseconds)});
}
void GameHelperAndroid::cancelNoti(const std::string& ids) {
    gameUtil("cancelNoti", Activity::Passed, {ids});
}
void GameHelperAndroid::switchFlash(bool isOn) {
    gameUtil("switchFlash", Activity::Passed, {isOn});
}
void GameHelperAndroid::ScreenInfo() {
    gameUtil("ScreenInfo", Activity::Passed);
}
// Goes to the time utility class, so it cannot use gameUtil.
int64_t GameHelperAndroid::CurrentTimeMilisReal() {
    return call<int64_t>(kTimeUtil, "getTimeLocal", Activity::Passed);
}
void GameHelperAndroid::sendFlagCheckMaxAdsErr() {
    gameUtil("cbCheckAdErr", Activity::None);
}
void GameHelperAndroid::cfCheckAdErr(bool isCheck) {
    gameUtil("cfCheckAdErr", Activity::None, {isCheck});
}

// Answers false for every package without calling Java, so SocialHelper's check for the games app
// is false as well.
bool GameHelperAndroid::checkPackageAppIsPresent(const std::string& /*pkg*/) {
    return false;
}

// Fills one send intent step by step and starts it last, so an exception in an earlier step means
// that no share screen opens.
void GameHelperAndroid::Share(const std::string& body, const std::string& subject, const std::string& url,
                              const std::vector<std::string>& /*filePaths*/, const std::string& mimeType,
                              bool chooser, const std::string& chooserText) {
    using engine::JavaClass;
    using engine::Log::info;
    info("mysdk ShareAndroid 1");
    // The class gives access to Intent's constants and static methods, while the object below is
    // the intent being filled.
    JavaClass intentClass(kIntentClass);
    JavaObject intent(kIntentClass);
    info("mysdk ShareAndroid 2");
    // Intent's setters return the intent, and the return type is part of the Java method's
    // signature, so it is named although the result is dropped.
    intent.call<JavaObject>("setAction", {intentClass.getStatic<std::string>("ACTION_SEND")});
    info("mysdk ShareAndroid 23");
    intent.call<JavaObject>("setType", {mimeType});
    info("mysdk ShareAndroid 24");
    intent.call<JavaObject>("putExtra", {intentClass.getStatic<std::string>("EXTRA_SUBJECT"), subject});
    info("mysdk ShareAndroid 25");
    intent.call<JavaObject>("putExtra", {intentClass.getStatic<std::string>("EXTRA_TEXT"), body});
    info("mysdk ShareAndroid 3");
    // An empty address adds no stream extra. Android expects a Uri object for that extra, not
    // text, hence the parse.
    if (!url.empty()) {
        info("mysdk ShareAndroid 31");
        JavaObject uri = JavaClass(kUriClass).callStatic<JavaObject>("parse", {url});
        intent.call<JavaObject>("putExtra", {intentClass.getStatic<std::string>("EXTRA_STREAM"), uri});
    }
    info("mysdk ShareAndroid 4");
    JavaObject activity = engine::JavaPlayer::currentActivity();
    if (chooser) {
        info("mysdk ShareAndroid 31");
        // The chooser is a second intent that wraps the first one, with chooserText as its title;
        // the text is unused on the other branch.
        JavaObject chooserIntent = intentClass.callStatic<JavaObject>("createChooser", {intent, chooserText});
        activity.call("startActivity", {chooserIntent});
    } else {
        info("mysdk ShareAndroid 32");
        // Without the chooser, Android itself decides which app handles the intent and may go
        // straight to the user's default.
        activity.call("startActivity", {intent});
    }
}

}  // namespace muster
