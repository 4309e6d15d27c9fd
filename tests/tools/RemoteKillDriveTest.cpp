// A kill during the frame that parses remote configuration leaves the settings of some frame's
// end: killed inside the frame, after the parse but before the frame's commit, the data folder
// holds none of the parse's keys; killed once that frame has ended, all of them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "host/App.h"
#include "host/TempDir.h"
#include "platform/core/Log.h"
#include "services/remote_config/RemoteActivation.h"
#include "tools/DriveRun.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMaxFrames = 600;

// Runs the app on `data` with every remote section until the parse, and ends the process inside
// the parsing frame (`inFrame`) or right after it.
[[noreturn]] void parseAndDie(const fs::path& data, bool inFrame) {
    engine::Log::setQuiet(true);
    const std::string dataText = data.string();
    const std::string remote = std::string(MUSTER_ASSET_DIR) + "/config/remote_everything.json";
    const char* argv[] = {"muster", "--data-dir", dataText.c_str(), "--remote-config", remote.c_str()};
    auto parsed = host::parseOptions(host::Program::Game, 5, argv, MUSTER_ASSET_DIR);
    if (!parsed.options) _exit(4);
    host::App app(*parsed.options, host::AppMode::Headless);
    bool parsedNow = false;
    muster::RemoteActivation::CBGetconfig().subscribe([&] {
        if (inFrame) _exit(0);
        parsedNow = true;
    });
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        app.step();
        if (parsedNow) _exit(0);
    }
    _exit(2);
}

drivetest::DriveRun storedAfter(const host::testing::TempDir& dir, const fs::path& data) {
    std::ofstream(dir.path() / "empty.json") << "{}";
    return drivetest::drive(dir.path(),
                            "get cf_show_langage\nget cf_open_newlogicn\nget mem_list_immirsive\n",
                            "--seed 1 --remote-config empty.json --data-dir '" + data.string() + "'");
}

std::vector<nlohmann::json> values(const drivetest::DriveRun& run) {
    std::vector<nlohmann::json> out;
    for (const auto& r : run.records)
        if (r.is_object() && r.value("kind", "") == "setting") out.push_back(r["data"]["value"]);
    return out;
}

TEST(RemoteKillDrive, AKillInTheParsingFrameKeepsAllOfTheParseOrNone) {
    for (bool inFrame : {true, false}) {
        host::testing::TempDir dir;
        const fs::path data = dir.path() / "data";
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) parseAndDie(data, inFrame);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not reach the parse";
        drivetest::DriveRun run = storedAfter(dir, data);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<nlohmann::json> stored = values(run);
        ASSERT_EQ(stored.size(), 3u);
        if (inFrame) {
            for (const auto& v : stored) EXPECT_TRUE(v.is_null()) << v << ": nothing of an uncommitted frame";
        } else {
            EXPECT_EQ(stored[0], 3);
            EXPECT_EQ(stored[1], 25);
            EXPECT_EQ(stored[2], "sandbox-imm-0001;sandbox-imm-0002#sandbox-imm-0003");
        }
    }
}

}  // namespace
