#pragma once
// What the AdMob plug-in proxies share: the plug-in object of class
// "rozaro.plugin.myads.adsmob.AdsAdmobMy", made at the proxy's creation with the current activity
// and the proxy itself (which implements "rozaro.plugin.myads.adsmob.IFAdsAdmobMy"), and the
// call-outs, each sent as its row of the call-out table says. A proxy may leave some call-outs
// out: those do nothing and answer false.
//
// When the plug-in object cannot be made or a call fails, the network is unavailable rather than
// stopped: one error line, shows answer false, and a load is answered by its kind's load-failed
// callback (as the plug-in would), so waterfalls move on as without fill.

#include <span>
#include <string>

#include "ads/admob/bridge/AdsAdmobMyIF.h"
#include "ads/admob/bridge/AdsAdmobMyTables.h"
#include "ads/core/bridge/PluginProxy.h"

namespace muster {

class AdmobPluginProxy : public PluginProxy, public AdsAdmobMyIF {
  public:
    static constexpr const char* AdsAdmobMyName = "rozaro.plugin.myads.adsmob.AdsAdmobMy";
    static constexpr const char* IFAdsAdmobMyName = "rozaro.plugin.myads.adsmob.IFAdsAdmobMy";

    ~AdmobPluginProxy() override;

    // The plug-in object; null when it could not be made.
    const engine::JavaObject& adsAdmobMy() const { return adsAdmobMy_; }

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

  protected:
    // `callbacks`: the proxy's callback table (static). Makes the plug-in object.
    explicit AdmobPluginProxy(std::span<const Callback> callbacks);
    // Whether this proxy passes the call-out on; one it leaves out does nothing and answers false.
    virtual bool hasCallOut(AdmobOp) const { return true; }
    // Sends the operation's parameters (all of them, in order) as its call-out row says.
    bool send(AdmobOp op, const engine::JavaArgs& params);

  private:
    engine::JavaObject adsAdmobMy_;
};

}  // namespace muster
