#pragma once
// ironSource's paid impressions: each impression record the SDK reports is counted by its
// format (banner, interstitial, rewarded; any other format is not counted) in the analytics
// counters and the orchestrator's impression hook, and, when it carries a revenue in US dollars,
// reported as ad revenue. An interstitial shown as a second full-screen ad skips its counters.

#include "platform/ironsource/IronSourceSdk.h"

namespace muster {

class AdsIron;

class IronImpressions {
  public:
    explicit IronImpressions(AdsIron& owner) : owner_(owner) {}
    void irOnImpressionDataReadyEvent(const engine::ironsource::ImpressionData& impression);

  private:
    AdsIron& owner_;
};

}  // namespace muster
