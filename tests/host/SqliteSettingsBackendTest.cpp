#include "host/desktop/SqliteSettingsBackend.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "TempDir.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/settings/Settings.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using engine::SettingValue;
using testing::TempDir;

// The wall clock the stores of these tests read: it names a database set aside.
const engine::ManualWallClock& testClock() {
    static const engine::ManualWallClock clock(1'893'499'200'000);
    return clock;
}

std::map<std::string, SettingValue> loadMap(const fs::path& dir,
                                            std::optional<fs::path>* setAside = nullptr) {
    std::string error;
    auto backend = SqliteSettingsBackend::open(dir, testClock(), error);
    EXPECT_TRUE(backend) << error;
    if (!backend) return {};
    if (setAside) *setAside = backend->setAside();
    auto rows = backend->loadAll();
    return {rows.begin(), rows.end()};
}

// The column types SQLite holds, straight from the file.
std::map<std::string, std::string> storedTypes(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    SqliteDb owner(db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, typeof(value) FROM settings", -1, &statement, nullptr);
    SqliteStatement statementOwner(statement);
    std::map<std::string, std::string> out;
    while (sqlite3_step(statement) == SQLITE_ROW)
        out[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    return out;
}

TEST(SqliteSettings, KeepsEachKindAcrossRunsInOneTransactionPerFrame) {
    TempDir dir;
    {
        engine::Engine engine;
        std::string error;
        auto owned = SqliteSettingsBackend::open(dir.path(), testClock(), error);
        ASSERT_TRUE(owned) << error;
        SqliteSettingsBackend* backend = owned.get();
        auto settings = engine::Settings::install(engine, std::move(owned));
        settings->setInt("coins", -2147483647 - 1);
        settings->setFloat("ratio", 0.8f);
        settings->setString("name", "Thủy \"quoted\" ';DROP TABLE settings;--");
        settings->setString("empty", "");
        settings->setString("doomed", "x");
        engine.step();
        EXPECT_EQ(backend->transactions(), 1);
        settings->deleteKey("doomed");
        settings->setInt("coins", 7);
        engine.runFrames(3);
        EXPECT_EQ(backend->transactions(), 2);
    }
    fs::path file = dir.path() / "settings.db";
    EXPECT_EQ(storedTypes(file),
              (std::map<std::string, std::string>{
                  {"coins", "integer"}, {"ratio", "real"}, {"name", "text"}, {"empty", "text"}}));
    auto values = loadMap(dir.path());
    EXPECT_EQ(values, (std::map<std::string, SettingValue>{
                          {"coins", 7},
                          {"ratio", 0.8f},
                          {"name", std::string("Thủy \"quoted\" ';DROP TABLE settings;--")},
                          {"empty", std::string()}}));

    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    SqliteDb owner(db);
    sqlite3_stmt* mode = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr);
    SqliteStatement modeOwner(mode);
    ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
}

TEST(SqliteSettings, WriteRefusedByALockIsLoggedAndMadeLater) {
    TempDir dir;
    engine::Engine engine;
    std::string error;
    auto owned = SqliteSettingsBackend::open(dir.path(), testClock(), error);
    ASSERT_TRUE(owned) << error;
    SqliteSettingsBackend* backend = owned.get();
    auto settings = engine::Settings::install(engine, std::move(owned));
    std::vector<std::string> errors;
    int sink = engine::Log::addSink({[&](engine::LogLevel level, std::string_view text) {
                                         if (level == engine::LogLevel::Error) errors.emplace_back(text);
                                     },
                                     {}});

    // Another process holds the write lock for a while.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path() / "settings.db").c_str(), &other), SQLITE_OK);
    SqliteDb otherOwner(other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        // A busy database is no broken one: opening it again sets nothing aside.
        auto second = SqliteSettingsBackend::open(dir.path(), testClock(), error);
        ASSERT_TRUE(second) << error;
        EXPECT_FALSE(second->setAside());
    }
    settings->setInt("coins", 5);
    engine.step();
    settings->setString("name", "later");
    engine.step();
    EXPECT_EQ(backend->transactions(), 0);
    EXPECT_TRUE(settings->hasPendingChanges());
    ASSERT_EQ(errors.size(), 1u);  // once, not every frame
    EXPECT_NE(errors[0].find("trying again"), std::string::npos) << errors[0];

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    engine.step();
    EXPECT_EQ(backend->transactions(), 1);
    EXPECT_FALSE(settings->hasPendingChanges());
    engine::Log::removeSink(sink);
    EXPECT_EQ(loadMap(dir.path()),
              (std::map<std::string, SettingValue>{{"coins", 5}, {"name", std::string("later")}}));
}

TEST(SqliteSettings, CheckpointsRunOnTheirOwnThreadAndKeepTheLogShort) {
    constexpr size_t kPageBytes = 4096;
    constexpr int kFrames = 240;
    TempDir dir;
    std::string error;
    auto owned = SqliteSettingsBackend::open(dir.path(), testClock(), error);
    ASSERT_TRUE(owned) << error;
    SqliteSettingsBackend* backend = owned.get();
    engine::Settings settings(std::move(owned));
    // Each frame appends some 17 pages to the log: 4000 in all, four times what it may hold.
    for (int frame = 1; frame <= kFrames; ++frame) {
        settings.setInt("frame", frame);
        settings.setString("text", std::string(64 * 1024, char('a' + frame % 26)));
        ASSERT_TRUE(settings.commit());
        backend->settleCheckpoints();
    }
    EXPECT_EQ(backend->transactions(), kFrames);
    EXPECT_GE(backend->settleCheckpoints(), 3);
    // The log starts again after each checkpoint instead of growing by every frame.
    EXPECT_LT(fs::file_size(dir.path() / "settings.db-wal"), 1100 * kPageBytes);
    EXPECT_GT(fs::file_size(dir.path() / "settings.db"), 64 * 1024u);  // the rows reached the file
}

// Writes a store with some rows, then damages the file in the given way.
void damage(const fs::path& dir, const std::string& how) {
    fs::path file = dir / "settings.db";
    if (how == "not a database") {
        std::ofstream(file) << "this is a text file, not a database";
        return;
    }
    {
        engine::Settings settings(openDesktopSettings(dir, testClock()));
        for (int i = 0; i < 2000; ++i) settings.setString("key" + std::to_string(i), std::string(100, 'v'));
        settings.commit();
    }
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    if (how == "scrambled pages") {
        out.seekp(4096 * 3);
        for (int i = 0; i < 4096 * 8; ++i) out.put(char(i * 37 + 11));
    } else {  // a bad header
        out.seekp(0);
        out << "garbage-garbage-garbage";
    }
}

TEST(SqliteSettings, UnreadableDatabaseIsSetAsideAndAFreshOneUsed) {
    engine::Log::setQuiet(true);
    for (const std::string how : {"not a database", "scrambled pages", "bad header"}) {
        SCOPED_TRACE(how);
        TempDir dir;
        damage(dir.path(), how);
        auto damagedSize = fs::file_size(dir.path() / "settings.db");

        std::optional<fs::path> aside;
        EXPECT_TRUE(loadMap(dir.path(), &aside).empty());
        ASSERT_TRUE(aside);
        EXPECT_EQ(aside->parent_path(), dir.path());
        EXPECT_EQ(fs::file_size(*aside), damagedSize);  // kept whole, not deleted

        {
            engine::Settings settings(openDesktopSettings(dir.path(), testClock()));
            settings.setInt("fresh", 1);
        }
        std::optional<fs::path> asideAgain;
        EXPECT_EQ(loadMap(dir.path(), &asideAgain), (std::map<std::string, SettingValue>{{"fresh", 1}}));
        EXPECT_FALSE(asideAgain);

        // The name carries the injected clock's time, and a second one in the same second keeps
        // the first.
        EXPECT_EQ(aside->filename(), "settings.db.broken-1893499200");
        damage(dir.path(), how);
        std::optional<fs::path> second;
        EXPECT_TRUE(loadMap(dir.path(), &second).empty());
        ASSERT_TRUE(second);
        EXPECT_EQ(second->filename(), "settings.db.broken-1893499200-1");
        EXPECT_EQ(fs::file_size(*aside), damagedSize);
    }
    engine::Log::setQuiet(false);
}

// Every frame writes the frame number into all of these keys, and a large text made from it, so
// a consistent file has them agree. The text makes each commit span many pages, so that most
// kills land inside one.
constexpr int kFrameKeys = 20;
constexpr size_t kFrameTextBytes = 256 * 1024;
std::string frameKey(int i) {
    return "k" + std::to_string(i);
}
std::string frameText(int frame) {
    return std::string(kFrameTextBytes, char('a' + frame % 26)) + std::to_string(frame);
}

// What a child tells the parent. Through memory they share: whether it was inside a commit when
// it died, and the last frame whose commit had returned. Through a pipe: a note when the store is
// open and as each commit begins and ends, so that the parent kills after a number of frames it
// chose and times the kill by how long the child's own commits take, whatever the machine's speed.
struct CommitWatch {
    std::atomic<int> inCommit{0};
    std::atomic<int> committedFrame{0};
};
struct Note {
    char what = 0;  // 'R' the store is open, 'B' a commit begins, 'E' it ended
    int32_t frame = 0;
};

void send(int fd, Note note) {
    if (write(fd, &note, sizeof note) != ssize_t(sizeof note)) _exit(3);
}

// The next note, or none once the child is gone.
std::optional<Note> receive(int fd) {
    Note note;
    size_t got = 0;
    while (got < sizeof note) {
        ssize_t n = read(fd, reinterpret_cast<char*>(&note) + got, sizeof note - got);
        if (n <= 0) return std::nullopt;
        got += size_t(n);
    }
    return note;
}

// Marks the shared flags and sends the notes around each commit of the real backend.
class WatchedBackend final : public engine::SettingsBackend {
  public:
    WatchedBackend(std::unique_ptr<engine::SettingsBackend> inner, CommitWatch& watch, int notes)
        : inner_(std::move(inner)), watch_(watch), notes_(notes) {}
    std::vector<std::pair<std::string, SettingValue>> loadAll() override { return inner_->loadAll(); }
    bool commit(const std::vector<engine::SettingWrite>& writes, std::string& error) override {
        int frame = 0;
        for (const auto& write : writes)
            if (write.key == frameKey(0) && write.value) frame = std::get<int32_t>(*write.value);
        watch_.inCommit = 1;
        send(notes_, {'B', frame});
        bool ok = inner_->commit(writes, error);
        if (ok && frame) watch_.committedFrame = frame;
        watch_.inCommit = 0;
        if (ok) send(notes_, {'E', frame});
        return ok;
    }

  private:
    std::unique_ptr<engine::SettingsBackend> inner_;
    CommitWatch& watch_;
    int notes_;
};

[[noreturn]] void runFramesForever(const fs::path& dir, int notes, CommitWatch& watch) {
    engine::Log::setQuiet(true);
    engine::Engine engine;
    auto settings = engine::Settings::install(
        engine, std::make_unique<WatchedBackend>(openDesktopSettings(dir, engine.wallClock()), watch, notes));
    int frame = settings->getInt(frameKey(0), 0);
    watch.committedFrame = frame;
    send(notes, {'R', frame});
    for (;;) {
        ++frame;
        for (int i = 0; i < kFrameKeys; ++i) settings->setInt(frameKey(i), frame);
        settings->setString("text", frameText(frame));
        settings->setFloat("half", float(frame) * 0.5f);
        engine.step();
    }
}

TEST(SqliteSettings, KilledProcessLeavesTheStateOfSomeFramesEnd) {
    // Rounds go on until enough kills have landed inside a commit.
    constexpr int kKillsInsideCommit = 20;
    constexpr int kMaxRounds = 300;
    using Clock = std::chrono::steady_clock;
    TempDir dir;
    void* shared =
        mmap(nullptr, sizeof(CommitWatch), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* watch = new (shared) CommitWatch;
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> framesFirst(1, 3);
    std::uniform_real_distribution<double> intoCommit(0.0, 1.25);
    int last = 0, insideCommit = 0, rounds = 0, framesWaitedFor = 0;
    for (; rounds < kMaxRounds && insideCommit < kKillsInsideCommit; ++rounds) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        watch->inCommit = 0;
        watch->committedFrame = last;  // what the file holds now, until the child commits more
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            runFramesForever(dir.path(), pipeEnds[1], *watch);
        }
        close(pipeEnds[1]);
        // Every fourth child dies while it may still be opening the store; the others once the
        // chosen number of frames have ended, at a point inside or just after the next commit.
        if (rounds % 4 == 3) {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 2500));
        } else {
            const int wanted = framesFirst(random);
            framesWaitedFor += wanted;
            int ended = 0;
            Clock::time_point begun{};
            Clock::duration commitLength{};
            for (;;) {
                std::optional<Note> note = receive(pipeEnds[0]);
                ASSERT_TRUE(note) << "the child died by itself in round " << rounds;
                if (note->what == 'B') {
                    begun = Clock::now();
                    if (ended == wanted) break;
                } else if (note->what == 'E') {
                    ++ended;
                    commitLength = Clock::now() - begun;
                }
            }
            std::this_thread::sleep_for(
                std::chrono::duration_cast<Clock::duration>(commitLength * intoCommit(random)));
        }
        kill(child, SIGKILL);
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const bool killedInCommit = watch->inCommit != 0;
        const int committed = watch->committedFrame;
        insideCommit += killedInCommit ? 1 : 0;

        std::optional<fs::path> aside;
        auto values = loadMap(dir.path(), &aside);
        ASSERT_FALSE(aside) << "round " << rounds;
        if (values.empty()) {
            ASSERT_EQ(committed, 0) << "a committed frame was lost";
            continue;  // killed before its first frame ended
        }
        int frame = std::get<int32_t>(values.at(frameKey(0)));
        for (int i = 1; i < kFrameKeys; ++i)
            ASSERT_EQ(std::get<int32_t>(values.at(frameKey(i))), frame) << rounds;
        ASSERT_EQ(std::get<std::string>(values.at("text")), frameText(frame)) << rounds;
        ASSERT_EQ(std::get<float>(values.at("half")), float(frame) * 0.5f) << rounds;
        // Every commit that returned is kept; the one cut off is kept whole or not at all.
        ASSERT_GE(frame, committed) << "a committed frame was lost in round " << rounds;
        ASSERT_LE(frame, killedInCommit ? committed + 1 : committed) << rounds;
        ASSERT_GE(frame, last);
        last = frame;
    }
    munmap(shared, sizeof(CommitWatch));
    EXPECT_GE(insideCommit, kKillsInsideCommit) << "after " << rounds << " rounds";
    // Each child went on from the frame the one before it left.
    EXPECT_GE(last, framesWaitedFor);
}

}  // namespace
}  // namespace host
