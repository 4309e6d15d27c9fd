#pragma once
// The tuning of ad-revenue reporting, as the settings and remote configuration set it: the
// AdMob value's divisor (AdMob pays in billionths of the currency unit), the share of every paid
// value that is reported (a percentage), the native ads' shares, whether AdMob revenue goes to
// attribution, the daily revenue chunk and its per-tier values, the lifetime milestones (US
// dollars) and the country's tier. One set per process, back at its start values whenever the
// engine is torn down. Main thread only.

#include <array>
#include <cstdint>

namespace muster {

struct RevenueStatics {
    static constexpr int64_t kDefaultDivide = 1'000'000'000;

    static inline int64_t AdmobRevenewDivide = kDefaultDivide;
    static inline int isLogAdmobRevenueAppsFlyer = 1;
    static inline int isLogAdmobRevenueAppsFlyerinMe = 0;
    static inline int perPostAdVa = 100;
    static inline float perPostAdsNtSplash = 0.05f;
    static inline float perPostAdsNtFull2 = 0.5f;
    static inline float ValueDailyAdRevenew = 0.04f;
    static inline std::array<float, 3> TroasTier{0.1f, 0.04f, 0.01f};
    static inline std::array<float, 5> AdTopThreshold{0.047f, 0.066f, 0.097f, 0.135f, 0.234f};
    static inline int IdxTier = 1;

    // A divisor of 0 or below would report infinite or negative revenue and fire every milestone
    // for good: it is ignored, with a log line naming where it came from. True when taken.
    static bool setAdmobRevenewDivide(int64_t divisor, const char* from);
    // Back to the start values.
    static void reset();
};

}  // namespace muster
