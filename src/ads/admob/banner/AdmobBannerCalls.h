#pragma once
// What the banner family of the AdMob adapter asks of the plug-in: the five strip kinds it draws
// itself (banner, collapsible banner, rectangle, banner-native, collapsible native), each loaded
// under a placement's ad-unit id, shown with its place on screen, hidden and, for some, destroyed.
// The plug-in answers later through its callbacks, which reach the banner engine's handlers on the
// main thread. The adapter's bridge implements it; tests use a fake that records the calls.

#include <string>

namespace muster {

enum class AdmobStrip { Banner, Collapse, Rect, BannerNative, NativeCollapse };
inline constexpr int kAdmobStripCount = 5;

// Where and how a strip goes on screen; each kind passes the fields its plug-in call takes.
struct AdmobStripPlace {
    int pos = 0;  // an AD_BANNER_POS value
    float width = 0;
    int maxH = 0;
    int orien = 0;
    float dxCenter = 0;
    float dyVertical = 0;           // the rectangle only
    int trefresh = 0;               // the banner-native's own refresh, in seconds
    bool isHideBtClose = false;     // the collapsible native only
    bool isCloseWhenClick = false;  // the collapsible native only
};

class AdmobBannerCalls {
  public:
    virtual ~AdmobBannerCalls() = default;
    // `orien` goes with collapsible native loads only. False when the request reached no plug-in.
    virtual bool load(AdmobStrip kind, const std::string& placement, const std::string& adUnitId,
                      int orien) = 0;
    // The plug-in's answer; only the collapsible native's is used.
    virtual bool show(AdmobStrip kind, const std::string& placement, const AdmobStripPlace& place) = 0;
    virtual void hide(AdmobStrip kind) = 0;
    // Asked of the collapsible banner only: the other kinds are hidden, not destroyed.
    virtual void destroy(AdmobStrip kind) = 0;
};

}  // namespace muster
