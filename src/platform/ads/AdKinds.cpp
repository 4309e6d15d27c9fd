/*
 * Holds one constant table row per ad kind and answers lookups by kind, by name and by type
 * number. Lookup by kind indexes the table directly, which relies on the rows following the enum's
 * order; the other two scan the rows and return nothing when no row matches.
 */
#include "platform/ads/AdKinds.h"

#include <array>

namespace engine {

namespace {

using enum AdKind;
constexpr AdShape kBanner = AdShape::Banner;
constexpr AdShape kFull = AdShape::FullScreen;
constexpr AdShape kInGame = AdShape::InGame;

//                                              name                typeAds     shape    reward native
constexpr std::array kKinds{
    AdKindInfo{Banner, "banner", 0, kBanner, false, false},
    AdKindInfo{CollapsibleBanner, "collapsible_banner", 1, kBanner, false, false},
    AdKindInfo{Rectangle, "rectangle", 2, kBanner, false, false},
    AdKindInfo{BannerNative, "banner_native", 10, kBanner, false, true},
    AdKindInfo{CollapsibleNative, "collapsible_native", 6, kBanner, false, true},
    AdKindInfo{Interstitial, "interstitial", 4, kFull, false, false},
    AdKindInfo{NativeFull, "native_full", 3, kFull, false, true},
    AdKindInfo{NativeIconFull, "native_icon_full", 30, kFull, false, true},
    AdKindInfo{Rewarded, "rewarded", 5, kFull, true, false},
    AdKindInfo{RewardedInterstitial, "rewarded_interstitial", 11, kFull, true, false},
    AdKindInfo{RewardedFull, "rewarded_full", 12, kFull, true, true},
    AdKindInfo{AppOpen, "app_open", 7, kFull, false, false},
    AdKindInfo{Native, "native", kNoTypeAds, kInGame, false, true},
    AdKindInfo{Billboard, "billboard", kNoTypeAds, kInGame, false, false},
    AdKindInfo{Audio, "audio", kNoTypeAds, kInGame, false, false},
};

// Checked while compiling, so a row inserted or moved out of step with the enum stops the build
// instead of returning another kind's data.
constexpr bool inEnumOrder() {
    for (size_t i = 0; i < kKinds.size(); ++i)
        if (size_t(kKinds[i].kind) != i) return false;
    return true;
}
static_assert(inEnumOrder(), "the kind table follows the enum");

}  // namespace

std::span<const AdKindInfo> adKinds() {
    return kKinds;
}

const AdKindInfo& adKindInfo(AdKind kind) {
    // A value beyond the table's end makes at() throw std::out_of_range.
    return kKinds.at(size_t(kind));
}

std::string_view adKindName(AdKind kind) {
    return adKindInfo(kind).name;
}

std::optional<AdKind> adKindNamed(std::string_view name) {
    for (const AdKindInfo& info : kKinds)
        if (info.name == name) return info.kind;
    return std::nullopt;
}

std::optional<AdKind> adKindOfTypeAds(int typeAds) {
    // Several in-game kinds share kNoTypeAds, so without this test the scan would return Native,
    // the first of them. Type numbers are not positions: 4 gives Interstitial, which is row 5
    // counting from 0.
    if (typeAds == kNoTypeAds) return std::nullopt;
    for (const AdKindInfo& info : kKinds)
        if (info.typeAds == typeAds) return info.kind;
    return std::nullopt;
}

}  // namespace engine
