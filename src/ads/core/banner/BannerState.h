#pragma once
// What the orchestrator remembers of its strip ads: the banner wanted on screen and the request
// that asked for it, the collapsible and rectangle requests, the network whose banner was last
// asked to show, and the load health that the health loop reads. The adapters read some of it
// back (the placement names, the height limits, `bnCurrShow`) and write the collapsible-native
// count and status. Widths of 0 or less mean the adapter's full width; times are device-local
// milliseconds.

#include <cstdint>
#include <string>

namespace muster {

// Where a banner sits; the adapter contract takes the number.
enum class AD_BANNER_POS { TOP = 0, BOTTOM = 1, CENTER = 2, TOPDOWN = 3 };
enum class App_Open_ad_Orien { Orien_Portraid = 0, Orien_Landscape = 1 };

// The network code of the AdMob adapter's banner-native in `bnCurrShow`.
inline constexpr int kBannerNativeShown = 20;

struct BannerState {
    bool isShowBanner = false;
    // 1: a collapsible native is on screen and the normal banner comes back when it closes.
    int statusShowBannerAfterCloseNtCl = 0;
    // The last request went to the banner walk: the rotation steps back before it comes back.
    bool isPreBannerWhenCloseNtCl = false;
    int ntclCountShowing = 0;
    bool bnIsCl = false;
    int bnCurrShow = -1;
    int bnNmFlagCl = 0;
    int bnMaxH = -2;
    int rectMaxH = -2;
    AD_BANNER_POS bnPos = AD_BANNER_POS::BOTTOM;
    AD_BANNER_POS bnCollapsePos = AD_BANNER_POS::BOTTOM;
    AD_BANNER_POS bnRectPos = AD_BANNER_POS::BOTTOM;
    App_Open_ad_Orien bnOrien = App_Open_ad_Orien::Orien_Portraid;
    bool isCallReloadBanner = false;
    // Load health: 1 loaded, -1 failed, 0 unknown.
    int statusLoadBanner = 0;
    bool isLoadBannerok = false;
    int64_t tbnLoadFail = 0;
    int64_t tbnLoadOk = 0;
    int bnWidth = 0;
    int bnClWidth = 0;
    float bnRectWidth = 0;
    float bnDxCenter = 0;
    float bnClDxCenter = 0;
    float bnRectDxCenter = 0;
    float bnRectDyVertical = 0;
    std::string memPlacementBn;
    std::string memPlacementCl;
    std::string memPlacementRect;
    // Collapsible requests since the last collapsible show, for the interval rule.
    int deltaloverCountCl = 100;
};

}  // namespace muster
