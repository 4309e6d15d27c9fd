#include "ads/core/full/FullLoadWalk.h"

#include "ads/core/AdsBase.h"
#include "ads/core/contract/AdNetworkIds.h"
#include "ads/core/orchestrator/ShowWalkState.h"

namespace muster {

namespace {
constexpr int kInRotation = 0;
constexpr int kInFallback = 1;
}  // namespace

void startFullLoadWalk(KindWalk& walk, const std::vector<int>& circle, const std::vector<int>& fallback) {
    walk.fitRotation(circle.size());
    if (!circle.empty()) {
        walk.loadStep = kInRotation;
        walk.loadIdx = walk.rotation;
        walk.loadCount = int(circle.size());
    } else {
        walk.loadStep = kInFallback;
        walk.loadIdx = 0;
        walk.loadCount = int(fallback.size());
    }
}

std::optional<int> nextFullLoadCode(KindWalk& walk, const std::vector<int>& circle,
                                    const std::vector<int>& fallback) {
    if (walk.loadCount < 1) return std::nullopt;
    const int i = walk.loadIdx;
    walk.loadIdx = i + 1;
    const std::vector<int>& list = walk.loadStep == kInFallback ? fallback : circle;
    if (i + 1 >= int(list.size())) walk.loadIdx = 0;
    const int countBefore = walk.loadCount--;
    if (walk.loadStep == kInRotation && countBefore <= 1) {
        walk.loadIdx = 0;
        walk.loadStep = kInFallback;
        walk.loadCount = int(fallback.size());
    }
    if (i < 0 || i >= int(list.size())) return std::nullopt;
    return list[size_t(i)];
}

void loadFullCode(AdsBase& adapter, int code, const std::string& placement, bool nativeIsIcon,
                  AdCallBack cb) {
    using namespace ad_network;
    switch (code) {
        case kStepAdmobNative:
            if (nativeIsIcon)
                adapter.loadNativeIcFull(placement, std::move(cb));
            else
                adapter.loadNativeFull(placement, std::move(cb));
            return;
        case kStepMaxMyNative:
        case kStepFacebookNative:
        case kStepFacebookNative2:
            adapter.loadNativeFull(placement, std::move(cb));
            return;
        case kStepAdmobRewardedInter:
            adapter.loadFullRwInter(placement, std::move(cb));
            return;
        case kStepAdmobRewardedFull:
            adapter.loadFullRwRw(placement, std::move(cb));
            return;
        default:
            adapter.loadFull(placement, std::move(cb));
            return;
    }
}

}  // namespace muster
