#pragma once
// The one seam through which tests script the ads side of the orchestrator stand-in: what
// `showFull` answers (and the callback it keeps for later states) and whether an interstitial
// counts as loaded. The fields of the orchestrator (`currConfig`, `isNewlogFirtOpen`,
// `isShowFulled`, `adsAdmobMyLower`, `obWaitAd`) are set directly.

#include <functional>
#include <string>
#include <vector>

#include "ads/core/AdsHelper.h"

namespace muster {

struct AdsHelperSeam {
    // `showFull` answers `answer`, and its callbacks are kept in `kept` to be answered later.
    static void answerFull(AdsHelper& ads, bool answer, std::vector<AdCallBack>* kept = nullptr) {
        ads.fullAnswer_ = [answer, kept](const std::string&, AdCallBack& cb) {
            if (kept && answer) kept->push_back(cb);
            return answer;
        };
    }
    // Whether `isFull4Show` finds an interstitial loaded.
    static void fullLoaded(AdsHelper& ads, std::function<bool()> loaded) {
        ads.fullLoaded_ = [loaded = std::move(loaded)](const std::string&) { return loaded(); };
    }
};

}  // namespace muster
