// Kills at any moment leave the app log's retry file whole: a child process stores events one
// after another (each a rewrite of the whole file beside its place and a rename), telling the
// parent after each; the parent kills it after a number of stores it chose, and the file then
// holds every line of the last store that returned, or of the one after, each of them readable.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "foundation/LogEventApi.h"
#include "host/TempDir.h"
#include "host/desktop/DiskFiles.h"
#include "host/desktop/LinkOpener.h"
#include "host/sandbox/AndroidStandIn.h"
#include "host/sandbox/PluginUtilStandIn.h"
#include "host/sandbox/SandboxThreads.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/settings/MemorySettingsBackend.h"
#include "platform/settings/Settings.h"
#include "platform/text/Strings.h"

namespace {

namespace fs = std::filesystem;

// A long event, so that each rewrite spans many pages and kills land inside one.
const std::string kDetail(2048, 'd');

[[noreturn]] void storeForever(const fs::path& data, int notes) {
    engine::Log::setQuiet(true);
    engine::Log::setFilter(engine::LogFilter::ExceptionsOnly);
    auto clock = std::make_shared<engine::ManualWallClock>();
    engine::Engine e(engine::Engine::Options{.wallClock = clock});
    host::SandboxThreads threads(*clock);
    host::LinkOpener links(false, [](const std::vector<std::string>&) { return false; });
    host::SandboxConfig config;
    config.countryMessageMillis = -1;
    host::AndroidStandIn android(config, "com.muster.crowd", threads, links);
    host::PluginUtilStandIn plugin(config, "com.muster.crowd", threads, links, *clock);
    auto settings = engine::Settings::install(e, std::make_unique<engine::MemorySettingsBackend>());
    e.provide<engine::Files>(std::make_shared<host::DiskFiles>(data, data));
    auto& log = muster::Myapi::LogEventApi::Instance();  // no log address: every event is stored
    for (;;) {
        log.logResource(1, "earn", "gold", 0, "gold", 1, 2, 3, kDetail);
        int32_t stored = int32_t(log.listQueueLog().size());
        if (write(notes, &stored, sizeof stored) != ssize_t(sizeof stored)) _exit(3);
    }
}

TEST(LogFileKill, AKillAtAnyMomentLeavesTheRetryFileWholeOldOrNew) {
    host::testing::TempDir dir;
    std::mt19937 chance(7);
    constexpr int kRounds = 12;
    for (int round = 0; round < kRounds; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            storeForever(dir.path(), pipeEnds[1]);
        }
        close(pipeEnds[1]);
        // Lets a chosen number of stores return, then kills during the ones that follow.
        const int wanted = 1 + int(chance() % 6);
        int32_t last = 0;
        for (int seen = 0; seen < wanted; ++seen)
            ASSERT_EQ(read(pipeEnds[0], &last, sizeof last), ssize_t(sizeof last));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Stores that returned after the last note read count too.
        int32_t later = last;
        while (read(pipeEnds[0], &later, sizeof later) == ssize_t(sizeof later)) last = later;
        close(pipeEnds[0]);

        std::ifstream in(dir.path() / "log.dat", std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_TRUE(content.empty() || content.back() == '\n') << "round " << round;
        auto lines = engine::split(content, '\n', engine::SplitMode::DropEmpty);
        EXPECT_TRUE(int(lines.size()) == last || int(lines.size()) == last + 1)
            << "round " << round << ": " << lines.size() << " lines after " << last << " stores";
        for (const std::string& line : lines) {
            auto record = muster::Myapi::fromLine(line);
            ASSERT_TRUE(record) << "round " << round;
            EXPECT_NE(record->jsonData.find(kDetail), std::string::npos);
        }
        std::error_code ignored;
        for (auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path(), ignored);
    }
}

}  // namespace
