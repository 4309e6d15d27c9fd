#include "host/sandbox/PluginAppOpenAd.h"

#include <fmt/format.h>

#include <mutex>

#include "host/sandbox/TestAdPresenter.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/java/JavaMessage.h"

namespace host {

namespace {
constexpr engine::AdKind kKind = engine::AdKind::AppOpen;
// The placement the plug-in writes on its ad: it does not know the app's.
constexpr const char* kPlacement = "openad";
// How sure the network is of the paid value: an estimate.
constexpr const char* kPrecision = "1";
constexpr const char* kCurrency = "USD";
constexpr const char* kNotLoaded = "no ad loaded";
constexpr const char* kRefused = "show refused";
constexpr const char* kShowFailed = "show failed";
constexpr const char* kNotShowable = "the ad cannot be shown";
}  // namespace

struct PluginAppOpenAd::State : std::enable_shared_from_this<State> {
    SandboxConfig config;
    std::weak_ptr<TestAdPresenter> presenter;
    Later later;

    mutable std::mutex mutex;
    std::string unitId;
    uint64_t loadNumber = 0;  // a load's answer counts only while no later load started
    bool loaded = false;
    bool removed = false;
    bool allowed = true;
    PresentedAdId presented = 0;

    State(const SandboxConfig& c, std::weak_ptr<TestAdPresenter> p, Later l)
        : config(c), presenter(std::move(p)), later(std::move(l)) {}

    // unit;adapter class, as most messages carry them.
    static std::string source(const std::string& unit) { return unit + ";" + kAdapterClass; }

    void send(std::string method, std::string payload, int64_t afterMillis = 0) {
        later([method = std::move(method),
               payload = std::move(payload)] { engine::JavaMessage::send(kReceiver, method, payload); },
              afterMillis);
    }

    // Starts a load under the present unit id; the lock is held.
    void loadLocked() {
        loaded = false;
        if (unitId.empty()) return;
        const uint64_t number = ++loadNumber;
        const bool fills = config.pluginOpenAdFill && config.fills(kNetwork, kKind, unitId);
        engine::ServiceReports::sdk("plugin_open_ad", "load", {{"unit", unitId}});
        send("onOpenAdLoad", unitId);
        // The outcome holds from the moment the app hears it.
        std::weak_ptr<State> weak = weak_from_this();
        const std::string result = fmt::format("{};{}", fills ? 1 : 0, source(unitId));
        later(
            [weak, number, fills, result] {
                if (auto self = weak.lock()) {
                    std::lock_guard lock(self->mutex);
                    if (self->loadNumber == number) self->loaded = fills;
                }
                engine::JavaMessage::send(kReceiver, "onOpenAdLoadResult", result);
            },
            config.network(kNetwork).delayMillis);
    }

    // The presenter's reports of the ad on screen, on the main thread.
    void heard(TestAdPresented what, const std::string& unit, bool isShowFirst) {
        switch (what) {
            case TestAdPresented::Shown:
                send("onOpenAdShow", fmt::format("{};{}", isShowFirst ? 0 : 1, unit));
                send("onOpenAdImpression", "");
                send("onOpenAdPaidEvent",
                     fmt::format("{};{};{};{}", source(unit), kPrecision, kCurrency, kPaidBillionths));
                return;
            case TestAdPresented::Clicked:
                send("onOpenAdClicked", source(unit));
                return;
            case TestAdPresented::Rewarded:
                return;
            case TestAdPresented::Closed: {
                send("onOpenAdDismiss", source(unit));
                std::lock_guard lock(mutex);
                presented = 0;
                loadLocked();  // as the plug-in does: the next ad for the next return
                return;
            }
        }
    }
};

PluginAppOpenAd::PluginAppOpenAd(const SandboxConfig& config, std::weak_ptr<TestAdPresenter> presenter,
                                 Later later)
    : state_(std::make_shared<State>(config, std::move(presenter), std::move(later))) {}

PluginAppOpenAd::~PluginAppOpenAd() = default;

void PluginAppOpenAd::configure(const std::string& unitId) {
    std::lock_guard lock(state_->mutex);
    if (unitId == state_->unitId) return;
    state_->unitId = unitId;
    if (!state_->presented) state_->loadLocked();
}

void PluginAppOpenAd::setRemoved(bool removed) {
    std::lock_guard lock(state_->mutex);
    state_->removed = removed;
}

void PluginAppOpenAd::setAllowed(bool allowed) {
    std::lock_guard lock(state_->mutex);
    state_->allowed = allowed;
}

bool PluginAppOpenAd::isLoaded() const {
    std::lock_guard lock(state_->mutex);
    return state_->loaded && !state_->removed && !state_->presented;
}

bool PluginAppOpenAd::isUp() const {
    std::lock_guard lock(state_->mutex);
    return state_->presented != 0;
}

void PluginAppOpenAd::show(bool isShowFirst) {
    State& s = *state_;
    std::string unit;
    {
        std::lock_guard lock(s.mutex);
        // The plug-in's own gate: removed, not allowed, or one already up shows nothing.
        if (s.removed || !s.allowed || s.presented) return;
        unit = s.unitId;
        if (!s.loaded) {
            s.send("onOpenAdShowFailed", fmt::format("{};{}", State::source(unit), kNotLoaded));
            return;
        }
    }
    const NetworkBehaviour behaviour = s.config.network(kNetwork);
    auto presenter = s.presenter.lock();
    const char* failure = behaviour.showRefusal   ? kRefused
                          : behaviour.showFailure ? kShowFailed
                          : !presenter            ? kNotShowable
                                                  : nullptr;
    if (failure) {
        s.send("onOpenAdShowFailed", fmt::format("{};{}", State::source(unit), failure));
        return;
    }
    {
        std::lock_guard lock(s.mutex);
        s.loaded = false;  // one ad shows once
    }
    TestAdShow request;
    request.network = kNetwork;
    request.kind = kKind;
    request.placement = kPlacement;
    request.unitId = unit;
    request.closeAfterSeconds = s.config.closeAfterSeconds;
    std::weak_ptr<State> weak = state_;
    const PresentedAdId presented =
        presenter->show(std::move(request), [weak, unit, isShowFirst](TestAdPresented what) {
            if (auto self = weak.lock()) self->heard(what, unit, isShowFirst);
        });
    std::lock_guard lock(s.mutex);
    // Shown came from inside the call; a Closed from inside it too would leave nothing up.
    if (presented && s.presenter.lock() && presenter->isUp(presented)) s.presented = presented;
}

}  // namespace host
