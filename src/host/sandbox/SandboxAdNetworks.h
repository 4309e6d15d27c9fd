#pragma once
// The sandbox's ad networks in test mode, behind the one test-network
// interface: admob, admob_low, ironsource, mytarget, yandex and the in-game
// networks, each with its own service thread (named "ads.<network>"), answering
// as the sandbox configuration says: whether a load fills (per network, refined
// per ad kind and per ad unit), how long each answer takes on the wall clock,
// whether shows are refused or fail, and when a rewarded ad's reward is
// reported. A show that goes ahead puts the ad on screen through the test-ad
// presenter (a full-screen ad a moment later, as a phone hands the screen to
// it), whose reports (shown, clicked, rewarded, closed) come back through
// the network's thread. Every answer comes from that thread, in order, never
// inside the call. Each call-out is an `sdk` record
// "<network>.load" or "<network>.show" with the ad's `kind`, `placement` and
// `unit`. An unknown network or kind is logged and fails: a load answers
// LoadFailed, a show ShowFailed. Calls come from the main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/sandbox/SandboxConfig.h"
#include "host/sandbox/TestAdPresenter.h"
#include "platform/ads/TestAdNetwork.h"

namespace host {

class SandboxThreads;

class SandboxAdNetworks final : public engine::TestAdNetwork {
  public:
    // The thread of a network's answers.
    static std::string threadOf(std::string_view network);
    // What a test ad's impression pays, in millionths of a dollar.
    static constexpr int64_t kPaidMicros = 1'500;

    // The threads must outlive this object; the presenter may go first (then
    // nothing more shows).
    SandboxAdNetworks(SandboxConfig config, SandboxThreads& threads,
                      std::weak_ptr<TestAdPresenter> presenter);
    ~SandboxAdNetworks() override;

    engine::TestAdId load(std::string_view network, engine::TestAdKind kind, std::string_view unitId,
                          std::string_view placement, Listener listener) override;
    using engine::TestAdNetwork::show;
    void show(engine::TestAdId ad, std::string_view placement,
              const engine::TestAdShowOptions& options) override;
    void showBanner(engine::TestAdId ad, std::string_view placement,
                    const engine::TestBannerPlace& place) override;
    void hide(engine::TestAdId ad) override;
    void destroy(engine::TestAdId ad) override;

  private:
    // The ads, shared with the deliveries queued on the networks' threads and the
    // presenter's listeners, which may outlive this object.
    struct Ads;

    const SandboxConfig config_;
    SandboxThreads& threads_;
    std::weak_ptr<TestAdPresenter> presenter_;
    std::shared_ptr<Ads> ads_;

    void present(engine::TestAdId ad, std::string_view placement, const engine::TestAdShowOptions& options,
                 const engine::TestBannerPlace& place);
    // Queues the event on the network's thread; an ad forgotten meanwhile hears
    // nothing. Events of one network keep their order: equal due times run in
    // queueing order.
    static void deliver(SandboxThreads& threads, const std::weak_ptr<Ads>& ads, const std::string& network,
                        int64_t afterMillis, engine::TestAdEvent event);
};

}  // namespace host
