#pragma once
// The kinds of ad the app knows, in one table that every network, stand-in, adapter and record
// uses: each kind's record name (the `kind` of `ad shown`/`ad closed` and of the sandbox's
// `fill_by_kind`), AdMob's `typeAds` code where the kind has one, and how it sits on screen
// (a banner in its place, a full-screen ad over the game, an ad drawn inside the game's own UI).

#include <optional>
#include <span>
#include <string_view>

namespace engine {

enum class AdKind {
    Banner,
    CollapsibleBanner,
    Rectangle,
    BannerNative,
    CollapsibleNative,
    Interstitial,
    NativeFull,
    NativeIconFull,
    Rewarded,
    RewardedInterstitial,
    RewardedFull,
    AppOpen,
    Native,     // an in-engine native ad, drawn by the game's own views
    Billboard,  // in-game ads
    Audio,
};

enum class AdShape {
    Banner,      // a strip or box in its place on screen; the game runs on beside it
    FullScreen,  // covers the game, which pauses behind it
    InGame,      // drawn by the game itself
};

struct AdKindInfo {
    AdKind kind;
    std::string_view name;  // as records and the sandbox configuration name it
    int typeAds;            // AdMob's kind code; kNoTypeAds when it has none
    AdShape shape;
    bool rewarded;  // the ad can earn a reward
    bool native;    // a native ad: its show passes its own close time
};

inline constexpr int kNoTypeAds = -1;

// Every kind, in the enum's order.
std::span<const AdKindInfo> adKinds();
const AdKindInfo& adKindInfo(AdKind kind);
std::string_view adKindName(AdKind kind);
// The kind of a record name or an AdMob code, or none for an unknown one.
std::optional<AdKind> adKindNamed(std::string_view name);
std::optional<AdKind> adKindOfTypeAds(int typeAds);
inline bool isFullScreen(AdKind kind) {
    return adKindInfo(kind).shape == AdShape::FullScreen;
}

}  // namespace engine
