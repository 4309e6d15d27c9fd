#pragma once
// The names ironSource's adapter reports and the times it waits, shared by its parts.

namespace muster::iron {

inline constexpr const char* kMediation = "iron";  // the mediation name of every hook
inline constexpr const char* kBannerFormat = "banner";
inline constexpr const char* kInterstitialFormat = "interstitial";
inline constexpr const char* kRewardedFormat = "rewarded";

// Game time: the wait for a consent answer that never came, the wait of a consent answer that
// came before the adapter's start, and the pause before a banner loads at its new position.
inline constexpr double kConsentFallbackSeconds = 30;
inline constexpr double kEarlyConsentWaitSeconds = 0.5;
inline constexpr double kRepositionSeconds = 0.25;
// Wall clock, through the ads' queue: from the SDK's start to the orchestrator's, and from a
// rewarded ad closed without its reward to the end of its request.
inline constexpr float kInitSuccessDelaySeconds = 0.1f;
inline constexpr float kUnrewardedCloseSeconds = 1.0f;

}  // namespace muster::iron
