#pragma once
// The only way into the maker's device utilities on the phone: each operation calls one static
// method of "rozaro.plugin.util.GameUtil" or "rozaro.plugin.util.TimeUtil" through the Java
// bridge, on a plug-in object made for that call (with the current activity first where the
// method takes it), and hands back the method's result. Nothing is cached and nothing is
// caught: a missing class or method, or a failure on the Java side, reaches the caller as an
// engine::JavaException. A Java null text comes back as no value. Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace muster {

class GameHelperAndroid {
  public:
    GameHelperAndroid() = delete;

    static constexpr const char* kGameUtil = "rozaro.plugin.util.GameUtil";
    static constexpr const char* kTimeUtil = "rozaro.plugin.util.TimeUtil";

    static int isVn();
    static std::optional<std::string> getCountryCode(bool isRequestPermission);
    static std::optional<std::string> getDetectedCountryCode();
    static std::optional<std::string> getLanguageCode();
    // The id arrives later, as the message HandleGetAdsIdentify to the device facade.
    static void getAdsIdentify();
    static void Vibrate(int amply, int lenght);
    static void setRemoveAds4OpenAds(int isRemove);
    static void configAppOpenAd(int typeShow, int showAtOpen, int isShowFirst, int deltaTimeShow,
                                const std::string& aid);
    static void showAppOpenAd(bool isShowFirst);
    static bool isOpenAdLoaded();
    static void setAllowShowOpen(bool isAllowShowOpenAd);
    static void appReview();
    static void showCMP(bool istest);
    static void fixbugBanner();
    static int getFreeMem();
    static void setupEnviromentNotify(const std::string& nameAc, const std::string& nameIcon);
    static void setupLocalNotifyNotify(const std::string& dataNoti);
    static int pushNotify(int timeFireInseconds, const std::string& title, const std::string& msg);
    static void cancelNoti(const std::string& ids);
    static void switchFlash(bool isOn);
    static void ScreenInfo();
    // The device's clock: plain UTC milliseconds since 1970, as the plug-in reports it.
    static int64_t CurrentTimeMilisReal();
    static void sendFlagCheckMaxAdsErr();
    static void cfCheckAdErr(bool isCheck);

    // Whether another app is installed: always false, and no Java call is made.
    static bool checkPackageAppIsPresent(const std::string& pkg);
    // Shares a text (and a stream address) through the platform's send intent. `filePaths` is
    // not used.
    static void Share(const std::string& body, const std::string& subject, const std::string& url,
                      const std::vector<std::string>& filePaths, const std::string& mimeType, bool chooser,
                      const std::string& chooserText);
};

}  // namespace muster
