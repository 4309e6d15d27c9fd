#pragma once
// The sandbox's ironSource SDK in test mode. Each call is an `sdk` record
// "ironsource.<operation>" with named arguments (the app key masked). Its events come in order
// from the worker "sdk.ironsource", never inside a call: one answer to the first start (after the
// `ironsource` member's `start_delay_ms`, failing with its `start_error` when one is set; a second
// start only logs a warning), one answer per load (after the network's `delay_ms`, filling as
// `fill`, `fill_by_kind` and `fill_by_unit` say for "ironsource"), and for a show Displayed with
// its impression record, Clicked for each tap, and Closed, with a rewarded ad's reward as the
// network's `reward` says; `show_refusal` fails a show at once and `show_failure` after the delay.
// Ads are drawn by the test-ad presenter ("Test ad · ironsource · ..."): banners standard or
// adaptive, at the top or bottom centre, shown only when asked; a loaded banner loads anew every
// `banner_refresh_s` seconds when that is above 0.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/sandbox/SandboxConfig.h"
#include "host/sandbox/TestAdPresenter.h"
#include "platform/ironsource/IronSourceSdk.h"

namespace host {

class SandboxThreads;

class IronSourceStandIn final : public engine::ironsource::Backend {
  public:
    static constexpr const char* kThread = "sdk.ironsource";
    static constexpr const char* kNetwork = "ironsource";  // as the sandbox's `fill` names it

    // The threads must outlive this object; the presenter may go first (then nothing more shows).
    IronSourceStandIn(SandboxConfig config, SandboxThreads& threads,
                      std::weak_ptr<TestAdPresenter> presenter);
    ~IronSourceStandIn() override;

    void setMetaData(std::string_view key, std::string_view value) override;
    void setConsent(bool consent) override;
    void shouldTrackNetworkState(bool track) override;
    void validateIntegration() override;
    void setManualLoadRewardedVideo(bool manual) override;
    void init(std::string_view appKey, std::string_view userId,
              const std::vector<engine::ironsource::AdFormat>& formats,
              engine::ironsource::SdkListener listener) override;
    void onApplicationPause(bool paused) override;
    engine::ironsource::AdObjectId createBanner(const engine::ironsource::BannerSpec& spec,
                                                engine::ironsource::AdListener listener) override;
    engine::ironsource::AdObjectId create(engine::ironsource::AdFormat format, std::string_view adUnitId,
                                          engine::ironsource::AdListener listener) override;
    void load(engine::ironsource::AdObjectId ad) override;
    void show(engine::ironsource::AdObjectId ad, std::string_view placement) override;
    void hide(engine::ironsource::AdObjectId ad) override;
    void destroy(engine::ironsource::AdObjectId ad) override;

    // Ad objects made and not destroyed, for the benchmarks' counts.
    size_t liveObjects() const;

    // The ad objects and the start, shared with the deliveries queued on the worker, which may
    // outlive this object.
    struct State;

  private:
    void present(engine::ironsource::AdObjectId ad, std::string_view placement);
    void refreshLater(engine::ironsource::AdObjectId ad, uint64_t loadSerial);

    const SandboxConfig config_;
    SandboxThreads& threads_;
    std::weak_ptr<TestAdPresenter> presenter_;
    std::shared_ptr<State> state_;
};

}  // namespace host
