/*
 * Stands in for the ironSource backend: it writes down what the adapter asks and plays the SDK's
 * answers on demand. The overrides note a line and keep the listeners they are given; the test
 * reads the lines with take or called and fires events through send, started and impression.
 * Banners and other ads share one sequence of numbers from 1, which ends the noted line and finds
 * the listener. Listeners arrive with init and with each creation, so events can be sent only
 * after those calls.
 */
#pragma once
// The ironSource SDK under a test's hand: every call is noted as a line ("init key user
// banner,interstitial,rewarded", "create interstitial u-1 #1", "load #1", ...), and events reach
// the adapter only when the test sends them (through the main thread's queue, as the SDK's do).

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/ironsource/IronSourceSdk.h"

namespace muster::irontest {

namespace sdk = engine::ironsource;

class FakeIronSdk final : public sdk::Backend {
  public:
    void setMetaData(std::string_view key, std::string_view value) override {
        note("meta " + std::string(key) + "=" + std::string(value));
    }
    void setConsent(bool consent) override { note(std::string("consent ") + (consent ? "true" : "false")); }
    void shouldTrackNetworkState(bool track) override {
        note(std::string("track ") + (track ? "true" : "false"));
    }
    void validateIntegration() override { note("validate"); }
    void setManualLoadRewardedVideo(bool manual) override {
        note(std::string("manual ") + (manual ? "true" : "false"));
    }
    void init(std::string_view appKey, std::string_view userId, const std::vector<sdk::AdFormat>& formats,
              sdk::SdkListener listener) override {
        std::string list;
        for (sdk::AdFormat f : formats) list += (list.empty() ? "" : ",") + std::string(sdk::formatName(f));
        note("init " + std::string(appKey) + " " + std::string(userId) + " " + list);
        // A later init replaces the listener, so SDK events go to the last one given.
        sdkListener = std::move(listener);
    }
    void onApplicationPause(bool paused) override {
        note(std::string("pause ") + (paused ? "true" : "false"));
    }
    sdk::AdObjectId createBanner(const sdk::BannerSpec& spec, sdk::AdListener listener) override {
        const sdk::AdObjectId id = ++next_;
        listeners[id] = std::move(listener);
        // The placement is written even when empty, which leaves two spaces before the number;
        // show leaves an empty one out.
        note("banner " + spec.adUnitId + " " + (spec.adaptive ? "adaptive" : "standard") + " " +
             (spec.position == sdk::BannerPosition::TopCentre ? "top" : "bottom") + " " + spec.placement +
             " #" + std::to_string(id));
        return id;
    }
    sdk::AdObjectId create(sdk::AdFormat format, std::string_view unit, sdk::AdListener listener) override {
        const sdk::AdObjectId id = ++next_;
        listeners[id] = std::move(listener);
        note("create " + std::string(sdk::formatName(format)) + " " + std::string(unit) + " #" +
             std::to_string(id));
        return id;
    }
    void load(sdk::AdObjectId ad) override { note("load #" + std::to_string(ad)); }
    void show(sdk::AdObjectId ad, std::string_view placement) override {
        note("show #" + std::to_string(ad) + (placement.empty() ? "" : " " + std::string(placement)));
    }
    void hide(sdk::AdObjectId ad) override { note("hide #" + std::to_string(ad)); }
    // The listener is kept on purpose of use: a test can still send an event for a destroyed
    // object and check that the adapter ignores it.
    void destroy(sdk::AdObjectId ad) override { note("destroy #" + std::to_string(ad)); }

    // ---- the test's side ----
    void send(sdk::AdObjectId ad, sdk::AdEventType type, std::string unit = {},
              std::string network = "Unity Ads") {
        sdk::AdEvent e;
        e.type = type;
        e.info.adUnitId = std::move(unit);
        e.info.adNetwork = std::move(network);
        // Only the two failures carry an error; for other events it keeps its default.
        if (type == sdk::AdEventType::DisplayFailed || type == sdk::AdEventType::LoadFailed)
            e.error = {509, "no fill"};
        // A number that was never created makes at() throw. The listener may create further ads
        // while it runs, as inserting into a std::map leaves the other entries in place.
        listeners.at(ad)(e);
    }
    void started(bool ok = true) {
        sdk::SdkEvent e;
        e.type = ok ? sdk::SdkEvent::Type::InitCompleted : sdk::SdkEvent::Type::InitFailed;
        // Filled in on success too, so the event's type alone tells how the start went.
        e.error = {1010, "no network"};
        sdkListener(e);
    }
    void impression(sdk::ImpressionData data) {
        sdk::SdkEvent e;
        e.type = sdk::SdkEvent::Type::Impression;
        e.impression = std::move(data);
        sdkListener(e);
    }
    // The calls since the last look, and forgets them.
    std::vector<std::string> take() { return std::exchange(calls, {}); }
    // Looks without forgetting, unlike take, and so finds only calls noted since the last take.
    // The whole line must match, number included.
    bool called(const std::string& call) const {
        for (const std::string& c : calls)
            if (c == call) return true;
        return false;
    }

    std::vector<std::string> calls;
    std::map<sdk::AdObjectId, sdk::AdListener> listeners;
    sdk::SdkListener sdkListener;

  private:
    void note(std::string call) { calls.push_back(std::move(call)); }
    sdk::AdObjectId next_ = 0;
};

}  // namespace muster::irontest
