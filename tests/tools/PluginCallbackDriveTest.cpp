// The driver's `plugin-callback` command delivers a callback to a live proxy, by interface and
// number; one that names no live proxy fails the command.
#include <gtest/gtest.h>

#include "host/TempDir.h"
#include "tools/DriveRun.h"

namespace {

using drivetest::drive;
using drivetest::DriveRun;

TEST(PluginCallbackDriveTest, ACallbackForNoLiveProxyFailsTheCommand) {
    host::testing::TempDir dir;
    DriveRun run =
        drive(dir.path(), "wait 0.1\nplugin-callback test.IFNone 1 onLoaded [4, \"full\", null]\nstats\n");
    EXPECT_EQ(run.exitCode, 1);
    const nlohmann::json* failed = nullptr;
    for (auto& r : run.records)
        if (r.is_object() && r["kind"] == "driver" && r["name"] == "failed") failed = &r;
    ASSERT_NE(failed, nullptr) << run.out;
    EXPECT_EQ((*failed)["data"]["reason"], "no proxy 1 of test.IFNone");
}

}  // namespace
