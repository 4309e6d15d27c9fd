#pragma once
// The one scene component through which the AdMob adapter talks to the maker's AdMob plug-in. The
// first bridge created registers (`Instance`), renames its object "AdsAdmobMyBridge" and makes the
// plug-in proxy; a later one stays inert. Its forwards pass the adapter's requests to the proxy on
// the main thread, adding the tablet flag (`SdkUtil::isiPad`, at each call) and the fixed zero
// delays and vertical offset. Plug-in callbacks come back as the static events of
// `AdsAdmobMyEvents`, raised on the main thread in the plug-in's order, and only while somebody
// listens (the routing table says which callback raises which event).

#include <memory>
#include <string>

#include "ads/admob/bridge/AdsAdmobMyEvents.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

class AdsAdmobMyIF;
class AdsAdmobMyAndroid;

class AdsAdmobMyBridge : public engine::Component {
  public:
    static constexpr const char* kObjectName = "AdsAdmobMyBridge";

    // The registered bridge, or null.
    static AdsAdmobMyBridge* Instance() { return Registration::get(); }
    // The static events of this engine (made on first use). Main thread.
    static AdsAdmobMyEvents& Events();
    // The same, shared: what the proxy holds so the plug-in thread never looks the engine up.
    static std::shared_ptr<AdsAdmobMyEvents> SharedEvents();

    AdsAdmobMyBridge();
    ~AdsAdmobMyBridge() override;

    void awake() override;
    void onDestroy() override;

    // The plug-in proxy; null on an inert bridge.
    AdsAdmobMyIF* adsAdmobIF() const;

    // ---- forwards (main thread) ----
    void Initialize();
    void targetingAdContent(bool isChild, bool isUnderAgeConsent, int rating);
    void setLog(bool isLog);
    void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6);
    void setCfNtFullFbExcluse(int rows, int columns, const std::string& areaExcluse);
    void setCfNtCl(int v1, int v2, int v3, int v4);
    void setCfNtClFbExcluse(int rows, int columns, const std::string& areaExcluse, int levelFlick);
    void setTypeBnnt(bool isShowMedia);
    void setTestDevices(const std::string& testDevices);

    void loadOpenAd(const std::string& placement, const std::string& adsId);
    bool showOpenAd(const std::string& placement);

    bool showBanner(const std::string& placement, int pos, int width, int maxH, int orien, float dxCenter);
    void loadBanner(const std::string& placement, const std::string& adsId);
    void hideBanner();
    void destroyBanner();
    bool showBannerCl(const std::string& placement, int pos, int width, int maxH, int orien, float dxCenter);
    void loadBannerCl(const std::string& placement, const std::string& adsId);
    void hideBannerCl();
    void destroyBannerCl();
    bool showBannerRect(const std::string& placement, int pos, float width, int maxH, float dxCenter,
                        float dyVertical);
    void loadBannerRect(const std::string& placement, const std::string& adsId);
    void hideBannerRect();
    void destroyBannerRect();
    bool showBnNt(const std::string& placement, int pos, int width, int maxH, int orien, float dxCenter,
                  int trefresh);
    void loadBnNt(const std::string& placement, const std::string& adsId);
    void hideBnNt();
    void destroyBnNt();

    void loadNativeCl(const std::string& placement, const std::string& adsId, int orient);
    bool showNativeCl(const std::string& placement, int pos, int width, float dxCenter, bool isHideBtClose,
                      bool isLouWhenick);
    void hideNativeCl();
    void loadNativeFull(const std::string& placement, const std::string& adsId, int orient);
    bool showNativeFull(const std::string& placement, bool isNham, int timeShowBtClose, int timeDelay,
                        bool isAutoCloseWhenClick);
    void loadNativeIcFull(const std::string& placement, const std::string& adsId, int orient);
    bool showNativeIcFull(const std::string& placement, bool isNham, int timeShowBtClose, int timeDelay,
                          bool isAutoCloseWhenClick);

    void clearCurrFull(const std::string& placement);
    void loadFull(const std::string& placement, const std::string& adsId);
    bool showFull(const std::string& placement);
    void loadFullRwInter(const std::string& placement, const std::string& adsId);
    bool showFullRwInter(const std::string& placement);
    void loadFullRwRw(const std::string& placement, const std::string& adsId);
    bool showFullRwRw(const std::string& placement);
    void clearCurrGift(const std::string& placement);
    void loadGift(const std::string& placement, const std::string& adsId);
    bool showGift(const std::string& placement);

  private:
    using Registration = engine::RegisteredInstance<AdsAdmobMyBridge, engine::SecondInstance::StayInert>;
    std::unique_ptr<AdsAdmobMyAndroid> adsAdmobIF_;
};

}  // namespace muster
