/*
 * Checks a key-value store that answers reads from memory and hands its changes to a backend in
 * one commit at a frame step. StoreFixture installs the store in an engine over a memory backend
 * and keeps a raw pointer to that backend, so a test can compare what the store answers with what
 * has been written. Tests change values, step the engine, then look at the backend's contents and
 * its counts of attempts and transactions. BorrowedBackend serves the closing case, where the
 * contents must be read after the engine is gone.
 */
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/settings/MemorySettingsBackend.h"

namespace engine {
namespace {

// An engine with a store over a memory backend the test can look into.
struct StoreFixture {
    Engine engine;
    // Not owned: the store takes the backend over in install, so this pointer is good only while
    // the store lives.
    MemorySettingsBackend* backend = nullptr;
    std::shared_ptr<Settings> settings;

    explicit StoreFixture(std::map<std::string, SettingValue> initial = {}) {
        auto owned = std::make_unique<MemorySettingsBackend>(std::move(initial));
        // Taken before the move below, which leaves owned empty.
        backend = owned.get();
        settings = Settings::install(engine, std::move(owned));
    }
};

TEST(Settings, ReadsComeFromMemoryWithTheCallersFallback) {
    StoreFixture f({{"level", 12}, {"ratio", 0.8f}, {"name", std::string("Ann")}});
    Settings& s = *f.settings;
    EXPECT_EQ(f.engine.service<Settings>(), &s);
    EXPECT_EQ(s.getInt("level", -1), 12);
    EXPECT_EQ(s.getInt("Level", -1), -1);  // keys are case-sensitive
    EXPECT_EQ(s.getFloat("ratio", 0), 0.8f);
    EXPECT_EQ(s.getFloat("level", 0), 12.f);  // an integer reads as a float
    EXPECT_EQ(s.getInt("ratio", -1), -1);     // a float does not read as an integer
    EXPECT_EQ(s.getString("level", "none"), "none");
    EXPECT_EQ(s.getString("name"), "Ann");

    s.setInt("coins", 5);
    EXPECT_EQ(s.getInt("coins"), 5);  // visible before any commit
    EXPECT_TRUE(s.hasKey("coins"));
    s.deleteKey("name");
    EXPECT_FALSE(s.hasKey("name"));
    EXPECT_EQ(s.getString("name", "gone"), "gone");
    // The write and the deletion above were visible at once, yet no frame has ended, so the
    // backend has seen nothing.
    EXPECT_EQ(f.backend->transactions(), 0);
}

TEST(Settings, CommitsOnceAFrameAndNotWhenNothingChanged) {
    StoreFixture f({{"kept", 1}});
    Settings& s = *f.settings;
    for (int i = 0; i < 10; ++i) s.setInt("k" + std::to_string(i), i);
    s.setInt("k0", 100);  // the latest write of a key wins
    s.setString("gone", "x");
    // Set and deleted within one frame, so the key must not turn up in the backend after the
    // commit.
    s.deleteKey("gone");
    EXPECT_EQ(f.backend->transactions(), 0);
    f.engine.step();
    EXPECT_EQ(f.backend->transactions(), 1);
    EXPECT_EQ(std::get<int32_t>(f.backend->stored().at("k0")), 100);
    EXPECT_EQ(f.backend->stored().count("gone"), 0u);

    f.engine.runFrames(5);  // nothing changed
    s.setInt("kept", 1);    // same value again: no change either
    f.engine.step();
    // Counts attempts rather than transactions, so that a needless try would show even if it
    // failed. The one attempt is the first step's.
    EXPECT_EQ(f.backend->attempts(), 1);

    s.deleteAll();
    f.engine.step();
    EXPECT_EQ(f.backend->transactions(), 2);
    EXPECT_TRUE(f.backend->stored().empty());
}

TEST(Settings, FailedCommitIsTriedAgainWithLaterChanges) {
    StoreFixture f;
    Settings& s = *f.settings;
    // The first two steps fail and the third succeeds: a=1 is refused, then a=3 with b=2 is
    // refused, then the same pair goes through. That makes three attempts but one transaction.
    f.backend->failNext(2);
    s.setInt("a", 1);
    f.engine.step();
    s.setInt("b", 2);
    s.setInt("a", 3);
    f.engine.step();
    EXPECT_TRUE(f.backend->stored().empty());
    EXPECT_TRUE(s.hasPendingChanges());
    // Nothing was set since the last failure, so the pending changes alone must bring about this
    // try.
    f.engine.step();
    EXPECT_EQ(f.backend->attempts(), 3);
    EXPECT_EQ(f.backend->transactions(), 1);
    EXPECT_EQ(std::get<int32_t>(f.backend->stored().at("a")), 3);
    EXPECT_EQ(std::get<int32_t>(f.backend->stored().at("b")), 2);
    EXPECT_FALSE(s.hasPendingChanges());
}

TEST(SettingValue, ReadsTheKindTheTextShows) {
    EXPECT_EQ(settingFromText("12"), SettingValue(12));
    EXPECT_EQ(settingFromText("-3"), SettingValue(-3));
    EXPECT_EQ(settingFromText("0.8"), SettingValue(0.8f));
    EXPECT_EQ(settingFromText("99999999999"), SettingValue(1e11f));  // past int32: a float
    EXPECT_EQ(settingFromText("12abc"), SettingValue(std::string("12abc")));
    EXPECT_EQ(settingFromText("NaN"), SettingValue(std::string("NaN")));
    EXPECT_EQ(settingFromText(""), SettingValue(std::string()));
    // The short form that reads back as the same float, not the longer digits of its exact binary
    // value.
    EXPECT_EQ(settingToText(SettingValue(0.8f)), "0.8");
    EXPECT_EQ(settingToText(SettingValue(-7)), "-7");
    EXPECT_EQ(settingToText(SettingValue(std::string("a b"))), "a b");
}

// Lends a backend that outlives the store, to look at it afterwards.
class BorrowedBackend final : public SettingsBackend {
  public:
    // Keeps a reference, so the target has to outlive the store and the engine that holds it.
    explicit BorrowedBackend(MemorySettingsBackend& target) : target_(target) {}
    std::vector<std::pair<std::string, SettingValue>> loadAll() override { return target_.loadAll(); }
    bool commit(const std::vector<SettingWrite>& writes, std::string& error) override {
        return target_.commit(writes, error);
    }

  private:
    MemorySettingsBackend& target_;
};

TEST(Settings, PendingChangesAreSavedWhenTheStoreCloses) {
    MemorySettingsBackend backend;
    {
        Engine engine;
        auto settings = Settings::install(engine, std::make_unique<BorrowedBackend>(backend));
        settings->setString("last", "words");
        // Gives up the test's share while the engine still holds the store, so nothing is written
        // yet. No frame is stepped either, which leaves the closing of the store as the one moment
        // that can commit.
        settings.reset();
        EXPECT_TRUE(backend.stored().empty());
    }  // the engine drops its services
    ASSERT_EQ(backend.transactions(), 1);
    EXPECT_EQ(std::get<std::string>(backend.stored().at("last")), "words");
}

}  // namespace
}  // namespace engine
