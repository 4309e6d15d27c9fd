/*
 * Drives AttributionStandIn through the engine's Attribution interface on a clock moved by hand. A
 * test picks the conversion answer with use(), initialises and starts the service, then calls
 * advance() until the answer falls due on a frame. Callbacks gather in the listener and service
 * reports in the fixture's records, so delivery and recording are checked apart. use() has to come
 * first, because the tests look the service up through Attribution::currentOrNull().
 */
#include "host/sandbox/AttributionStandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/sandbox/SandboxThreads.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/time/Clocks.h"

namespace {

using namespace engine;
using host::AttributionStandIn;

// The four callbacks share one list and differ by a prefix, so comparing the list checks which
// callback ran, with what text and in what order.
struct Listener final : AttributionConversionListener {
    std::vector<std::string> heard;
    void onConversionDataSuccess(const std::string& data) override { heard.push_back("success " + data); }
    void onConversionDataFail(const std::string& error) override { heard.push_back("fail " + error); }
    void onAppOpenAttribution(const std::string& data) override { heard.push_back("open " + data); }
    void onAppOpenAttributionFailure(const std::string& error) override {
        heard.push_back("open-fail " + error);
    }
};

class AttributionStandInTest : public ::testing::Test {
  protected:
    void SetUp() override {
        threads.settleEachFrame(engine);
        // Names and values pass through Log::mask before they are kept, so the expected texts
        // below show what a masked record holds, with arguments in the report's own order.
        ServiceReports::of(engine).addListener([this](const ServiceReport& r) {
            records.push_back(Log::mask(r.name));
            for (auto& [name, value] : r.args) records.back() += " " + name + "=" + Log::mask(value);
        });
    }
    void use(std::optional<std::string> conversion) {
        standIn =
            std::make_shared<AttributionStandIn>(AttributionStandIn::Behaviour{conversion, 1500}, threads);
        engine.provide<Attribution>(standIn);
    }
    void advance(int64_t millis) {
        // The clock moves before the step, so the frame already sees the new time; even a jump of
        // 1500 ms costs a single frame.
        clock->set(clock->utcMillis() + millis);
        engine.step();
    }

    // The engine and the sandbox threads are both built from this clock, so it is declared ahead
    // of them.
    std::shared_ptr<ManualWallClock> clock = std::make_shared<ManualWallClock>();
    Engine engine{{clock, 1}};
    host::SandboxThreads threads{*clock};
    std::shared_ptr<AttributionStandIn> standIn;
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    std::vector<std::string> records;
};

TEST_F(AttributionStandInTest, DeliversTheConversionDataOnALaterFrameAfterEachStart) {
    const std::string payload = R"({"media_source":"sandbox_ads","campaign":"Spring"})";
    use(payload);
    Attribution& service = *Attribution::currentOrNull();
    service.initialise("dev-key-123456", "com.muster.crowd", listener);
    service.start();
    EXPECT_TRUE(listener->heard.empty()) << "never inside the call";
    // 1499 + 1 = 1500, the delay given in use(): no answer may come one millisecond early, and it
    // must be there exactly on time.
    advance(1499);
    EXPECT_TRUE(listener->heard.empty());
    advance(1);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"success " + payload});
    service.start();
    advance(1500);
    EXPECT_EQ(listener->heard.size(), 2u) << "each start brings its answer";
}

TEST_F(AttributionStandInTest, WithoutConversionDataTheListenerHearsAFailureAndWithoutListenerNothing) {
    use(std::nullopt);
    Attribution& service = *Attribution::currentOrNull();
    service.initialise("dev-key-123456", "com.muster.crowd", listener);
    service.start();
    advance(1500);
    EXPECT_EQ(listener->heard,
              std::vector<std::string>{std::string("fail ") + AttributionStandIn::kNoConversionError});

    // A listener let go before the answer arrives hears nothing, and nothing breaks.
    service.start();
    listener.reset();
    advance(1500);
    // This round starts with no listener at all; after both rounds the threads must hold no
    // waiting work.
    service.initialise("dev-key-123456", "com.muster.crowd", {});
    service.start();
    advance(1500);
    EXPECT_EQ(threads.pending(), 0u);
}

TEST_F(AttributionStandInTest, RecordsEachOperationWithoutTheDeveloperKey) {
    use(std::nullopt);
    Attribution& service = *Attribution::currentOrNull();
    service.setDebug(false);
    service.setHost("", Attribution::kStandardHostName);
    service.initialise("dev-key-123456", "com.muster.crowd", listener);
    service.start();
    service.logEvent("af_level_achieved", {});
    service.reportAdRevenue("admob", MediationNetwork::GoogleAdMob, "USD", 0.0025,
                            {{"placement", "full_default"}, {"ad_type", "interstitial"}});
    service.crossPromotionImpression("com.other.game", "promo", {{"af_promo_appid", "com.muster.crowd"}});
    service.openStoreAttributed("com.other.game", "promo", {});
    service.log("didReceiveConversionDataWithError", "organic");
    // The whole list is compared, so an extra, lost or reordered record fails. has_key=true takes
    // the place of the key itself, the event is recorded under its own name, and
    // openStoreAttributed appears as cross_promotion_click.
    EXPECT_EQ(records,
              (std::vector<std::string>{
                  "attribution.setDebug enabled=false",
                  std::string("attribution.setHost prefix= host=") + Attribution::kStandardHostName,
                  "attribution.initialise app_id=com.muster.crowd has_key=true listener=true",
                  "attribution.start",
                  "af_level_achieved",
                  "attribution.reportAdRevenue monetization_network=admob mediation_network=GoogleAdMob "
                  "currency=USD revenue=0.0025 placement=full_default ad_type=interstitial",
                  "cross_promotion_impression appid=com.other.game campaign=promo "
                  "af_promo_appid=com.muster.crowd",
                  "cross_promotion_click appid=com.other.game campaign=promo",
                  "attribution.log tag=didReceiveConversionDataWithError text=organic",
              }));
    EXPECT_EQ(Log::mask("key dev-key-123456"), "key ***") << "the key is masked wherever it turns up";
}

}  // namespace
