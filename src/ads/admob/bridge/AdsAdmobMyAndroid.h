#pragma once
// The AdMob plug-in proxy: it implements the plug-in's callback interface
// "rozaro.plugin.myads.adsmob.IFAdsAdmobMy" and holds the plug-in object of class
// "rozaro.plugin.myads.adsmob.AdsAdmobMy", made at its creation with the current activity and the
// proxy itself. Call-outs follow the call-out table; callbacks follow the routing table, on the
// plug-in's thread: dropped while no bridge is registered or nobody listens, else posted to the
// main thread as the bridge's event.
//
// When the plug-in object cannot be made or a call fails, the network is unavailable rather than
// stopped: one error line, shows answer false, and a load is answered by its kind's load-failed
// callback (as the plug-in would), so waterfalls move on as without fill.

#include <memory>
#include <string>

#include "ads/admob/bridge/AdsAdmobMyEvents.h"
#include "ads/admob/bridge/AdsAdmobMyIF.h"
#include "ads/admob/bridge/AdsAdmobMyTables.h"
#include "ads/core/bridge/PluginProxy.h"

namespace muster {

class AdsAdmobMyAndroid final : public PluginProxy, public AdsAdmobMyIF {
  public:
    static constexpr const char* AdsAdmobMyName = "rozaro.plugin.myads.adsmob.AdsAdmobMy";
    static constexpr const char* IFAdsAdmobMyName = "rozaro.plugin.myads.adsmob.IFAdsAdmobMy";

    // `events` are the bridge's: the callbacks' only way to the rest of the system.
    explicit AdsAdmobMyAndroid(std::shared_ptr<AdsAdmobMyEvents> events);
    ~AdsAdmobMyAndroid() override;

    // The plug-in object; null when it could not be made.
    const engine::JavaObject& adsAdmobMy() const { return adsAdmobMy_; }
    const std::shared_ptr<AdsAdmobMyEvents>& events() const { return events_; }
    // The interface's callbacks: their Java parameter types and how each is routed.
    static std::span<const Callback> callbackTable();

    void Initialize() override;
    void targetingAdContent(bool isChild, bool isUnderAgeConsent, int rating) override;
    void setLog(bool isLog) override;
    void loadOpenAd(const std::string& placement, const std::string& adsId) override;
    bool showOpenAd(const std::string& placement, int timeDelay) override;
    bool showBanner(const std::string& placement, int pos, int width, int maxH, int orien, bool iPad,
                    float dxCenter) override;
    void loadBanner(const std::string& placement, const std::string& adsId, bool iPad) override;
    void hideBanner() override;
    void destroyBanner() override;
    bool showBannerCl(const std::string& placement, int pos, int width, int maxH, int orien, bool iPad,
                      float dxCenter) override;
    void loadBannerCl(const std::string& placement, const std::string& adsId, bool iPad) override;
    void hideBannerCl() override;
    void destroyBannerCl() override;
    bool showBannerRect(const std::string& placement, int pos, float width, int maxH, float dxCenter,
                        float dyVertical) override;
    void loadBannerRect(const std::string& placement, const std::string& adsId) override;
    void hideBannerRect() override;
    void destroyBannerRect() override;
    bool showBnNt(const std::string& placement, int pos, int width, int maxH, int orien, bool iPad,
                  float dxCenter, float dyVertical, int trefresh) override;
    void loadBnNt(const std::string& placement, const std::string& adsId, bool iPad) override;
    void hideBnNt() override;
    void destroyBnNt() override;
    void loadNativeCl(const std::string& placement, const std::string& adsId, int orient) override;
    bool showNativeCl(const std::string& placement, int pos, int width, float dxCenter, bool isHideBtClose,
                      bool isLouWhenick) override;
    void hideNativeCl() override;
    void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) override;
    void setCfNtFullFbExcluse(int rows, int columns, const std::string& areaExcluse) override;
    void setCfNtCl(int v1, int v2, int v3, int v4) override;
    void setCfNtClFbExcluse(int rows, int columns, const std::string& areaExcluse, int levelFlick) override;
    void setTypeBnnt(bool isShowMedia) override;
    void loadNativeFull(const std::string& placement, const std::string& adsId, int orient) override;
    bool showNativeFull(const std::string& placement, bool isNham, int timeShowBtClose, int timeDelay,
                        bool isAutoCloseWhenClick) override;
    void loadNativeIcFull(const std::string& placement, const std::string& adsId, int orient) override;
    bool showNativeIcFull(const std::string& placement, bool isNham, int timeShowBtClose, int timeDelay,
                          bool isAutoCloseWhenClick) override;
    void clearCurrFull(const std::string& placement) override;
    void loadFull(const std::string& placement, const std::string& adsId) override;
    bool showFull(const std::string& placement, int timeDelay) override;
    void loadFullRwInter(const std::string& placement, const std::string& adsId) override;
    bool showFullRwInter(const std::string& placement, int timeDelay) override;
    void loadFullRwRw(const std::string& placement, const std::string& adsId) override;
    bool showFullRwRw(const std::string& placement, int timeDelay) override;
    void clearCurrGift(const std::string& placement) override;
    void loadGift(const std::string& placement, const std::string& adsId) override;
    bool showGift(const std::string& placement) override;

    void setTestDevices(const std::string& testDevices);

  private:
    // Sends the operation's parameters (all of them, in order) as its call-out row says.
    bool send(AdmobOp op, const engine::JavaArgs& params);
    std::shared_ptr<AdsAdmobMyEvents> events_;
    engine::JavaObject adsAdmobMy_;
};

}  // namespace muster
