// The desktop app hands the sandbox's configured device to the engine.

#include "host/App.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace host {
namespace {

TEST(App, TheEngineSeesTheSandboxDevicesMemory) {
    testing::TempDir dir;
    std::string sandbox = (dir.path() / "sandbox.json").string();
    std::ofstream(sandbox) << R"({"memory_mb": 1536})";
    std::string data = (dir.path() / "data").string();
    const char* argv[] = {"muster", "--data-dir", data.c_str(), "--sandbox", sandbox.c_str()};
    auto parsed = parseOptions(Program::Game, 5, argv, MUSTER_ASSET_DIR);
    ASSERT_TRUE(parsed.options) << parsed.message;
    engine::Log::setQuiet(true);
    {
        App app(*parsed.options, AppMode::Headless);
        EXPECT_EQ(engine::Device::of(app.engine()).systemMemoryMb, 1536);
    }
    engine::Log::setQuiet(false);
}

}  // namespace
}  // namespace host
