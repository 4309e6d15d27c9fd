#pragma once
// The interstitial show waterfall's list and its step codes. A request's format type picks a
// fixed list of native or image codes, or the configured rotation list (read once through from
// the rotating position) followed by the fallback list, with the rewarded formats that take an
// interstitial's turn put in front. Each step code names how its adapter's ad is asked for
// (plain interstitial, native full-screen, rewarded interstitial, rewarded as interstitial, or a
// rewarded ad) and whether it is ready.

#include <string>
#include <vector>

namespace muster {

class AdsBase;
class AdsRegistry;
struct ObjectAdsCf;
struct StepLevelShowfull;
struct KindWalk;

// How a step code's ad is shown.
enum class FullShowOp { Plain, Native, RewardedInter, RewardedFull, Rewarded };
FullShowOp fullShowOpOf(int code);

// The format types that take an interstitial's turn for a rewarded format: `fullRwType` + 10.
inline constexpr int kRewardedFormatTypeBase = 10;
// The format type of an image replacement with no forced type.
inline constexpr int kImageFormatType = 4;

// The level range whose lists were used last, so that moving between ranges that share a bound
// keeps the rotating position.
struct LevelRangeMemory {
    int lvFullStepStart = -1;
    int lvFullStepEnd = -1;
};

// The list a show tries, and how many of its first positions move the rotating position.
struct FullShowList {
    std::vector<int> codes;
    int rotationLength = -1;  // -1: the fixed lists of types 1 to 7 leave it where it is
};

// Builds the list for a format type. For the configured lists the rotation and fallback come
// from the level range `slvf` when it has a rotation list; entering a range that differs in both
// bounds restarts the rotation. The rotating position is brought back into the rotation list
// in use before it is read, as a position kept from a longer list would read past its end.
FullShowList fullShowList(int formatType, const ObjectAdsCf& policy, const StepLevelShowfull* slvf,
                          const AdsRegistry& registry, KindWalk& walk, LevelRangeMemory& range);

// Whether the code's ad is ready on its adapter. `plainForRewarded` asks the rewarded formats'
// adapters for a plain interstitial, as the loaded-for-show queries do.
bool fullCodeReady(AdsBase& adapter, int code, const std::string& placement, bool nativeIsIcon,
                   bool plainForRewarded);

// The network name the adapter gives for the code's kind.
std::string fullCodeNetName(AdsBase& adapter, int code);

}  // namespace muster
