#pragma once
// The call-outs of a slot adapter (myTarget, Yandex) to its maker's plug-in, in the plug-in's
// order. The bridge calls them on the main thread; the proxy sends each to the plug-in object as
// the Java method of the same name, with the values in the order shown (text as String, int as
// int, float as float, bool as boolean). The two shows return the plug-in's boolean answer.

#include <string>

namespace muster {

class SlotPluginIF {
  public:
    virtual ~SlotPluginIF() = default;

    virtual void Initialize() = 0;
    virtual void addTestDevice(const std::string& deviceId) = 0;
    virtual void setTestMode(bool isTestMode) = 0;
    virtual void setBannerPos(int pos, int width, float dxCenter) = 0;
    // Loads the banner of `adsId` and shows it at `pos` (an AD_BANNER_POS value).
    virtual void showBanner(const std::string& adsId, int pos, int width, int orien, bool iPad,
                            float dxCenter) = 0;
    virtual void hideBanner() = 0;
    virtual void clearCurrFull() = 0;
    virtual void loadFull(const std::string& adsId) = 0;
    virtual bool showFull() = 0;
    virtual void clearCurrGift() = 0;
    virtual void loadGift(const std::string& adsId) = 0;
    virtual bool showGift() = 0;
};

}  // namespace muster
