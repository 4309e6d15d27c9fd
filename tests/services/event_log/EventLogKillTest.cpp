// A kill while the event log's POST hangs loses no record: a child app posts to an address that
// never answers and is killed with the POST in flight; the app started again on the same data
// sends the cut batch with its own records, and the ingest service gets them all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "host/App.h"
#include "host/TempDir.h"
#include "host/sandbox/SandboxServer.h"
#include "platform/core/Log.h"
#include "platform/text/Json.h"
#include "platform/text/Strings.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMaxFrames = 1200;

host::Options appOptions(const fs::path& data, const fs::path& config) {
    std::string dataText = data.string(), configText = config.string();
    const char* argv[] = {"muster", "--data-dir", dataText.c_str(), "--config", configText.c_str()};
    auto parsed = host::parseOptions(host::Program::Game, 5, argv, MUSTER_ASSET_DIR);
    if (!parsed.options) _exit(4);
    return *parsed.options;
}

// Runs the app until its ingest POST is held by the server, says so, and waits to be killed.
[[noreturn]] void holdAPost(const host::Options& options, int notes) {
    engine::Log::setQuiet(true);
    host::App app(options, host::AppMode::Headless);
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        app.step();
        if (app.sandboxServer().holding() > 0) {
            // The frame that sent the POST has ended, and with it the settings' commit.
            char held = 1;
            if (write(notes, &held, 1) != 1) _exit(3);
            for (;;) pause();
        }
    }
    _exit(2);
}

// Runs the app until the ingest service has taken `records` records.
[[noreturn]] void deliver(const host::Options& options, int records) {
    engine::Log::setQuiet(true);
    host::App app(options, host::AppMode::Headless);
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        app.step();
        if (app.sandboxServer().counts().recordsAccepted >= records) _exit(0);
    }
    _exit(2);
}

int exitCodeOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(EventLogKill, AKillDuringAHeldPostLosesNoRecord) {
    host::testing::TempDir dir;
    const fs::path data = dir.path() / "data";
    const fs::path stalling = dir.path() / "stall.json";
    const fs::path plain = dir.path() / "plain.json";
    std::ofstream(stalling) << R"({"ingest_url": "http://sandbox.test/stall/push"})";
    std::ofstream(plain) << "{}";

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        close(pipeEnds[0]);
        holdAPost(appOptions(data, stalling), pipeEnds[1]);
    }
    close(pipeEnds[1]);
    char held = 0;
    const bool heard = read(pipeEnds[0], &held, 1) == 1;
    close(pipeEnds[0]);
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    ASSERT_TRUE(heard) << "the first run never had its POST held";

    // Started again: its own session_start and the one the kill cut off.
    pid_t second = fork();
    ASSERT_GE(second, 0);
    if (second == 0) deliver(appOptions(data, plain), 2);
    ASSERT_EQ(exitCodeOf(second), 0) << "the ingest service did not get both sessions' records";

    std::ifstream in(data / "sandbox" / "ingest.jsonl");
    std::vector<int64_t> sessions;
    for (std::string line; std::getline(in, line);) {
        engine::Json record = engine::Json::parseOr(line);
        if (record["eventName"].text() == "session_start")
            sessions.push_back(record["session_number"].asLong());
    }
    EXPECT_EQ(sessions, (std::vector<int64_t>{1, 2}));
}

}  // namespace
