#pragma once
// The seven full-screen kinds the AdMob adapter serves through its plug-in, and what sets them
// apart: the placement table and lookup, the format name reported to the hooks, whether an
// ad-unit id must be an AdMob one before it is sent, how a show may wait, the second-ad and
// reward flags a show touches, and the close hook. One row per kind; the kind engine reads
// nothing else about a kind.

#include <array>
#include <string_view>

#include "ads/core/AdsBase.h"

namespace muster {

enum class AdmobFullKind { NativeFull, NativeIcFull, Interstitial, RwInter, RwRw, Rewarded, OpenAd };

inline constexpr int kAdmobFullKindCount = 7;

// How a show of the kind may be put off.
enum class AdmobShowWait {
    None,         // always at once; the delay asked for is ignored
    ByDelay,      // after the delay asked for, when it is above 0
    OpenAdDelay,  // 0.1 s when asked to wait, else the next queue pass when a delay is given
};

// Which reward flag a kind's reward event sets.
enum class AdmobRewardFlag { None, FullReward, Gift };

struct AdmobFullKindRow {
    AdmobFullKind kind;
    std::string_view label;   // for log lines
    std::string_view format;  // the format name in the hooks
    PlacementMap<AdPlacementFull> AdsBase::*table;
    // The kind's record for a name; `is4Show` lets a show take another loaded record where the
    // kind allows it.
    AdPlacementFull* (*lookup)(AdsBase& adapter, std::string_view placement, bool is4Show);
    bool rankedQuery;   // the loaded query answers 2 for an ad of a high-priority id
    bool needsAdmobId;  // an id must contain "ca-app-pub" to be sent
    bool clears;        // has a clear operation
    bool nativeClicks;  // clicks send the native full-screen click counter
    AdmobShowWait showWait;
    bool AdsBase::*secondFlag;  // set from the show's isShow2; null for none
    AdmobRewardFlag reward;
    bool giftClose;  // closes through the rewarded close hook
};

const AdmobFullKindRow& admobFullKind(AdmobFullKind kind);
const std::array<AdmobFullKindRow, kAdmobFullKindCount>& admobFullKinds();

// Ad-unit ids of AdMob carry this mark.
inline constexpr std::string_view kAdmobUnitMark = "ca-app-pub";

}  // namespace muster
