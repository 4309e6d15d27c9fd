#pragma once
// The two billboard services in the sandbox, each on a worker thread of its own that posts its
// answers to the main thread in order, after the network's `delay_ms`. Every call the app makes
// is an `sdk` record ("gadsme.<operation>", "adverty.<operation>"); a key is never printed.
//  - Gadsme: after `init`, each placement made active is answered with `contentLoaded` (the
//    network fills: painted "Test ad · gadsme · 6x5", an `ad shown` record) or `contentFailed`;
//    `triggerInteraction` opens the advertiser's link through the platform's opener.
//  - Adverty: `init` activates the session (`sessionActivated` with fill, else
//    `activationFailed`), then each active unit is activated, painted "Test ad · adverty".
// Both work without a camera.

#include <memory>
#include <string>

#include "host/sandbox/SandboxConfig.h"
#include "platform/ingame_ads/AdvertyService.h"
#include "platform/ingame_ads/GadsmeService.h"

namespace host {

class SandboxThreads;

class GadsmeStandIn final : public engine::GadsmeService {
  public:
    static constexpr const char* kThread = "gadsme";
    static constexpr const char* kNetwork = "gadsme";
    static constexpr const char* kPainted = "Test ad · gadsme · 6x5";
    // Where a tap on a test board leads.
    static constexpr const char* kAdvertiserLink = "https://example.com/gadsme-test-ad";

    GadsmeStandIn(const SandboxConfig& config, SandboxThreads& threads);
    void init() override;
    void setConsent(std::string_view tcString) override;
    void setMainCamera(engine::Camera* camera) override;
    void setInteractionHandling(bool enabled) override;
    void triggerInteraction(engine::GadsmePlacement& placement) override;
    void placementActive(engine::GadsmePlacement& placement, bool active) override;

  private:
    void answer(engine::GadsmePlacement& placement);
    NetworkBehaviour behaviour_;
    SandboxThreads& threads_;
    bool started_ = false;
};

class AdvertyStandIn final : public engine::AdvertyService,
                             public std::enable_shared_from_this<AdvertyStandIn> {
  public:
    static constexpr const char* kThread = "adverty";
    static constexpr const char* kNetwork = "adverty";
    static constexpr const char* kPainted = "Test ad · adverty";

    AdvertyStandIn(const SandboxConfig& config, SandboxThreads& threads);
    void setSandboxMode(bool on) override;
    void setPlatform(Platform platform) override;
    void setRestrictUserData(bool on) override;
    void setApiKey(std::string_view key) override;
    void setMainCamera(engine::Camera* camera) override;
    void init(const engine::AdvertyUserData& user) override;
    void setUserData(const engine::AdvertyUserData& user) override;
    void unitActive(engine::AdvertyUnit& unit, bool active) override;

  private:
    void activate(engine::AdvertyUnit& unit);
    NetworkBehaviour behaviour_;
    SandboxThreads& threads_;
    bool session_ = false;
};

}  // namespace host
