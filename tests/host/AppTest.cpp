// The desktop app hands the sandbox's configured device and the configured picture limit to the
// engine, and shows link notices on the screen.

#include "host/App.h"

#include <gtest/gtest.h>

#include <fstream>

#include <algorithm>
#include <iterator>

#include "TempDir.h"
#include "ads/core/AdIdsConfig.h"
#include "host/NoticeToast.h"
#include "host/desktop/LinkOpener.h"
#include "platform/core/Log.h"
#include "platform/device/AppKeys.h"
#include "platform/device/AppValues.h"
#include "platform/device/Device.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Clocks.h"
#include "platform/ui/UiDraw.h"

namespace host {
namespace {

TEST(App, TheEngineSeesTheSandboxDeviceAndTheAppAsBuilt) {
    testing::TempDir dir;
    std::string sandbox = (dir.path() / "sandbox.json").string();
    std::ofstream(sandbox) << R"({"memory_mb": 1536, "device_model": "Test Phone 2", "device_name": "tp2"})";
    std::string config = (dir.path() / "app.json").string();
    std::ofstream(config) << R"({"app_version": "2.4.1"})";
    std::string data = (dir.path() / "data").string();
    const char* argv[] = {"muster",        "--data-dir", data.c_str(),  "--sandbox",
                          sandbox.c_str(), "--config",   config.c_str()};
    auto parsed = parseOptions(Program::Game, 7, argv, MUSTER_ASSET_DIR);
    ASSERT_TRUE(parsed.options) << parsed.message;
    engine::Log::setQuiet(true);
    {
        App app(*parsed.options, AppMode::Headless);
        const engine::Device& device = engine::Device::of(app.engine());
        EXPECT_EQ(device.systemMemoryMb, 1536);
        EXPECT_EQ(device.deviceModel, "Test Phone 2");
        EXPECT_EQ(device.deviceName, "tp2");
        EXPECT_EQ(device.platformName, "Android");
        EXPECT_EQ(device.productName, "Muster") << "members not given keep the app's defaults";
        EXPECT_EQ(device.version, "2.4.1");
    }
    engine::Log::setQuiet(false);
}

// Hears the app's lifecycle calls in their order.
struct LifecycleProbe final : engine::Component {
    std::vector<std::string>* heard = nullptr;
    void onApplicationPause(bool paused) override { heard->push_back(paused ? "pause" : "resume"); }
    void onApplicationFocus(bool focused) override { heard->push_back(focused ? "focus" : "blur"); }
};

TEST(App, AwayLosesTheFocusBeforeThePauseAndGainsItAfterTheResumeUnlessAnAdStillHoldsIt) {
    testing::TempDir dir;
    std::string data = (dir.path() / "data").string();
    const char* argv[] = {"muster-drive", "--data-dir", data.c_str(), "-"};
    auto parsed = parseOptions(Program::Driver, 4, argv, MUSTER_ASSET_DIR);
    ASSERT_TRUE(parsed.options) << parsed.message;
    engine::Log::setQuiet(true);
    {
        App app(*parsed.options, AppMode::Headless);
        std::vector<std::string> heard;
        engine::GameObject::create("probe").addComponent<LifecycleProbe>().heard = &heard;
        app.step();
        app.leave();
        app.leave();  // a second minimise before the return
        app.comeBack();
        EXPECT_EQ(heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

        // Away behind a full-screen ad: the app stays paused until the ad lets go, and the
        // frames stepped meanwhile are counted though none runs.
        heard.clear();
        engine::PauseHold ad = app.engine().holdPause();
        app.leave();
        app.comeBack();
        EXPECT_TRUE(app.engine().paused());
        const int64_t stepped = app.steppedFrames();
        const int64_t ran = app.engine().frameTime().frameCount;
        app.step();
        EXPECT_EQ(app.steppedFrames(), stepped + 1);
        EXPECT_EQ(app.engine().frameTime().frameCount, ran);
        ad.release();
        EXPECT_EQ(heard, (std::vector<std::string>{"pause", "blur", "focus", "resume"}));
    }
    engine::Log::setQuiet(false);
}

TEST(App, KeysReachOnlyTheKeyReaderAndAddressesOnlyTheAppValues) {
    testing::TempDir dir;
    std::string config = (dir.path() / "app.json").string();
    std::ofstream(config) << R"({"attribution_dev_key": "dev-123", "audio_app_key": "s-456",
                                 "probe_url": "http://sandbox.test/probe"})";
    std::string data = (dir.path() / "data").string();
    const char* argv[] = {"muster", "--data-dir", data.c_str(), "--config", config.c_str()};
    auto parsed = parseOptions(Program::Game, 5, argv, MUSTER_ASSET_DIR);
    ASSERT_TRUE(parsed.options) << parsed.message;
    engine::Log::setQuiet(true);
    {
        App app(*parsed.options, AppMode::Headless);
        auto& values = engine::AppValues::of(app.engine());
        EXPECT_EQ(engine::AppKeys::read("attribution_dev_key"), "dev-123");
        EXPECT_EQ(engine::AppKeys::read("audio_app_key"), "s-456");
        EXPECT_FALSE(engine::AppKeys::read("ingest_key").empty());  // the default file's
        EXPECT_EQ(values.get("attribution_dev_key"), "");
        EXPECT_EQ(values.get("audio_app_key"), "");
        EXPECT_EQ(values.get("probe_url"), "http://sandbox.test/probe");
        // Not a key's name: the reader gives nothing, though the value is configured.
        EXPECT_EQ(engine::AppKeys::read("probe_url"), "");
    }
    engine::Log::setQuiet(false);
    EXPECT_EQ(engine::AppKeys::read("attribution_dev_key"), "");  // no engine running
}

TEST(App, ThePartnerKeysComeFromTheConfigurationAndAreMaskedInEveryLine) {
    testing::TempDir dir;
    std::string config = (dir.path() / "app.json").string();
    std::ofstream(config) << R"({"billboard_api_key": "billboard-key-789", "audio_app_key": "audio-key-456",
                                 "audio_placement_id": "audio-place-123"})";
    std::string data = (dir.path() / "data").string();
    const char* argv[] = {"muster", "--data-dir", data.c_str(), "--config", config.c_str()};
    auto parsed = parseOptions(Program::Game, 5, argv, MUSTER_ASSET_DIR);
    ASSERT_TRUE(parsed.options) << parsed.message;
    EXPECT_EQ(parsed.options->app.describe().find("audio-place-123"), std::string::npos);
    engine::Log::setQuiet(true);
    {
        App app(*parsed.options, AppMode::Headless);
        EXPECT_EQ(muster::AdIdsConfig::AdvertyApiKey(), "billboard-key-789");
        EXPECT_EQ(muster::AdIdsConfig::OdeeoAppkey(), "audio-key-456");
        EXPECT_EQ(muster::AdIdsConfig::OdeeoPlacementId(), "audio-place-123");
        for (const char* value : {"billboard-key-789", "audio-key-456", "audio-place-123"})
            EXPECT_EQ(engine::Log::mask(std::string("sent ") + value), "sent ***") << value;
    }
    engine::Log::setQuiet(false);
    EXPECT_EQ(muster::AdIdsConfig::OdeeoPlacementId(), "") << "no engine running";
}

// The texts of the UI's next picture.
std::vector<std::string> shownTexts(engine::Engine& engine) {
    engine::UiDrawList list;
    engine::buildUiDrawList(engine, list);
    std::vector<std::string> texts;
    for (const auto& command : list.commands)
        if (command.kind == engine::UiCommand::Kind::Text) texts.push_back(command.text);
    return texts;
}

TEST(App, ALinkNoticeIsShownOnScreenForAFewSecondsAndTheCodecKeepsItsConfiguredLimit) {
    testing::TempDir dir;
    std::string config = (dir.path() / "app.json").string();
    std::ofstream(config) << R"({"picture_max_side": "64"})";
    std::string data = (dir.path() / "data").string();
    const char* argv[] = {"muster", "--data-dir", data.c_str(), "--config", config.c_str()};
    auto parsed = parseOptions(Program::Game, 5, argv, MUSTER_ASSET_DIR);
    ASSERT_TRUE(parsed.options) << parsed.message;
    engine::Log::setQuiet(true);
    {
        App app(*parsed.options, AppMode::Headless);
        const std::string notice = "Store page: market://details?id=com.muster.crowd";
        EXPECT_TRUE(app.links().open("market://details?id=com.muster.crowd"));
        auto texts = shownTexts(app.engine());
        EXPECT_NE(std::find(texts.begin(), texts.end(), notice), texts.end());
        app.manualClock()->advanceMicros(NoticeToast::kShowMillis * 1000);
        texts = shownTexts(app.engine());
        EXPECT_EQ(std::find(texts.begin(), texts.end(), notice), texts.end()) << "gone after its time";

        std::ifstream in(std::filesystem::path(MUSTER_ASSET_DIR) / "promo" / "icon.png", std::ios::binary);
        const std::string icon{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_NE(engine::ImageCodec::currentOrNull(), nullptr);
        EXPECT_FALSE(engine::ImageCodec::currentOrNull()->decode(icon)) << "128 pixels a side, beyond 64";
    }
    engine::Log::setQuiet(false);
}

}  // namespace
}  // namespace host
