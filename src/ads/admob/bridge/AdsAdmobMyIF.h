#pragma once
// The call-outs of the AdMob adapter to the maker's AdMob plug-in, in the plug-in's order. The
// bridge calls them on the main thread; the proxy sends each to the plug-in object as a Java
// method with boxed values (the call-out table says which values reach it, and whether its
// boolean answer is read). Parameters the plug-in does not take are accepted and not passed on.

#include <string>

namespace muster {

class AdsAdmobMyIF {
  public:
    virtual ~AdsAdmobMyIF() = default;

    virtual void Initialize() = 0;
    virtual void targetingAdContent(bool isChild, bool isUnderAgeConsent, int rating) = 0;
    virtual void setLog(bool isLog) = 0;
    virtual void loadOpenAd(const std::string& placement, const std::string& adsId) = 0;
    virtual bool showOpenAd(const std::string& placement, int timeDelay) = 0;
    virtual bool showBanner(const std::string& placement, int pos, int width, int maxH, int orien, bool iPad,
                            float dxCenter) = 0;
    virtual void loadBanner(const std::string& placement, const std::string& adsId, bool iPad) = 0;
    virtual void hideBanner() = 0;
    virtual void destroyBanner() = 0;
    virtual bool showBannerCl(const std::string& placement, int pos, int width, int maxH, int orien,
                              bool iPad, float dxCenter) = 0;
    virtual void loadBannerCl(const std::string& placement, const std::string& adsId, bool iPad) = 0;
    virtual void hideBannerCl() = 0;
    virtual void destroyBannerCl() = 0;
    virtual bool showBannerRect(const std::string& placement, int pos, float width, int maxH, float dxCenter,
                                float dyVertical) = 0;
    virtual void loadBannerRect(const std::string& placement, const std::string& adsId) = 0;
    virtual void hideBannerRect() = 0;
    virtual void destroyBannerRect() = 0;
    virtual bool showBnNt(const std::string& placement, int pos, int width, int maxH, int orien, bool iPad,
                          float dxCenter, float dyVertical, int trefresh) = 0;
    virtual void loadBnNt(const std::string& placement, const std::string& adsId, bool iPad) = 0;
    virtual void hideBnNt() = 0;
    virtual void destroyBnNt() = 0;
    virtual void loadNativeCl(const std::string& placement, const std::string& adsId, int orient) = 0;
    virtual bool showNativeCl(const std::string& placement, int pos, int width, float dxCenter,
                              bool isHideBtClose, bool isLouWhenick) = 0;
    virtual void hideNativeCl() = 0;
    // The five click-area values, and a sixth sent as a boolean (true when above 0).
    virtual void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) = 0;
    virtual void setCfNtFullFbExcluse(int rows, int columns, const std::string& areaExcluse) = 0;
    virtual void setCfNtCl(int v1, int v2, int v3, int v4) = 0;
    virtual void setCfNtClFbExcluse(int rows, int columns, const std::string& areaExcluse,
                                    int levelFlick) = 0;
    virtual void setTypeBnnt(bool isShowMedia) = 0;
    virtual void loadNativeFull(const std::string& placement, const std::string& adsId, int orient) = 0;
    // `timeDelay` in milliseconds, `timeShowBtClose` in seconds; `isNham` shows the close button.
    virtual bool showNativeFull(const std::string& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                bool isAutoCloseWhenClick) = 0;
    virtual void loadNativeIcFull(const std::string& placement, const std::string& adsId, int orient) = 0;
    virtual bool showNativeIcFull(const std::string& placement, bool isNham, int timeShowBtClose,
                                  int timeDelay, bool isAutoCloseWhenClick) = 0;
    virtual void clearCurrFull(const std::string& placement) = 0;
    virtual void loadFull(const std::string& placement, const std::string& adsId) = 0;
    virtual bool showFull(const std::string& placement, int timeDelay) = 0;
    virtual void loadFullRwInter(const std::string& placement, const std::string& adsId) = 0;
    virtual bool showFullRwInter(const std::string& placement, int timeDelay) = 0;
    virtual void loadFullRwRw(const std::string& placement, const std::string& adsId) = 0;
    virtual bool showFullRwRw(const std::string& placement, int timeDelay) = 0;
    virtual void clearCurrGift(const std::string& placement) = 0;
    virtual void loadGift(const std::string& placement, const std::string& adsId) = 0;
    virtual bool showGift(const std::string& placement) = 0;
};

}  // namespace muster
