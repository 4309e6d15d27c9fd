#pragma once
// The device facade: one component in the services scene through which the app learns the
// device's identifiers, country and language, the Vietnam flag and the device's clock, and through
// which it opens store pages and links, vibrates, schedules notifications, asks for the consent
// form and gates the plug-in's own app-open ad. Nearly every operation is a thin call through the
// plug-in bridge (device/GameHelperAndroid.h), which lets the plug-in's failures through; this
// facade catches them only for the review dialog and vibration. It receives the plug-in's
// messages sent to "GameHelper": each sets its field at once and does the rest at the next frame.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/device/OpenAdGate.h"
#include "foundation/device/Vibration.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

class GameHelper : public engine::Component {
  public:
    GameHelper();

    static GameHelper* Instance() { return Registration::get(); }

    // ---- state (other services read these directly) ----
    std::string deviceid;
    // Lower-case, as "vn"; empty or "default" means not yet detected.
    std::string countryCode;
    std::string languageCode = "default";
    std::string AdsIdentify;
    // One-shot veto: false swallows the next app-open attempt (and is set back to true).
    bool isAlowShowOpen = true;
    // The last allow of the plug-in's app-open ad was refused by the level rule.
    bool isOpenAdCheck4Lv = true;
    // The consent form was already asked for in this process.
    static bool isShowCMP();

    // ---- identity, country and language ----
    void getCountryCode();
    void getLanguageCode();
    void getAdsIdentify();
    // The Vietnam flag "mem_dt_iam": 1 detected in Vietnam, else the plug-in's answer; 3 unknown.
    static int getFlagVn();
    void HandleGetCountryCode(const std::string& description);
    void HandleGetAdsIdentify(const std::string& description);

    // ---- links and store ----
    void gotoStore(const std::string& idapp);
    void gotoLink(const std::string& url);
    std::string getlinkStore() const;
    std::string getlinkHttpStore() const;
    void openFanpage(const std::string& pageid);
    bool checkPackageAppIsPresent(const std::string& package) const;
    void rate();
    // False when the plug-in's review dialog could not be asked for.
    bool appReview();

    // ---- device services ----
    void Vibrate(Type_vibreate type);
    static void ChangeSettingVibrate(int value);
    static int pushNotify(int timeFireInseconds, const std::string& title, const std::string& msg);
    static void cancelNoti(const std::string& ids);
    // Asks for the consent form once per process; false when no form is shown.
    static bool showCMP();
    // The device's clock: plain UTC milliseconds since 1970, from the plug-in.
    static int64_t CurrentTimeMilisReal();
    static int getFreeMem();
    static void switchFlash(bool isOn);
    static float getScreenWidth();
    static int getFreeDisk();
    static bool checkLvXaDu();
    static void ScreenInfo();
    // Image sharing to a messaging app of another platform: nothing here, always false.
    static bool deleteImagesFromImessage(const std::vector<std::string>& names, const std::string& group);
    static bool deleteImageFromImessage(const std::string& name, const std::string& group);
    static bool shareImages2Imessage(const std::vector<std::string>& names, const std::vector<int>& lengths,
                                     const std::vector<uint8_t>& data, const std::string& group);
    static bool shareImage2Imessage(const std::vector<uint8_t>& data, const std::string& name,
                                    const std::string& group);

    // ---- the plug-in's app-open ad and the first ad of a launch ----
    void configAppOpenAd(int typeShow, int showat, int isShowFirstOpen, int deltime, const std::string& adid);
    static void setRemoveAds4OpenAds(int isRemove);
    void loadAppOpenAdFull4First();
    void setFlagAdShowing();
    void setAllowShowOpenAd(bool isShowopen);
    static void checkOpenAdCondtionLv();
    bool isOpenAdLoaded();
    bool showAppOpenAdFirst(int flagShow, bool allow2);
    static void cfCheckAdErr(bool isCheck);
    // The tracking prompt belongs to another platform: always false.
    static bool isRequestIDFA();
    static void requestIDFA();

    void awake() override;
    void start() override;
    bool receiveMessage(std::string_view method, std::string_view argument) override;

  private:
    using Registration = engine::RegisteredInstance<GameHelper, engine::SecondInstance::DestroyComponent>;
    bool isRegistered() const { return Instance() == this; }
    OpenAdGate openAdGate_;
};

}  // namespace muster
