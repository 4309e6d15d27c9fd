// The event log over a scripted network: the first record of an install, the ad shortcuts'
// parameters, flushing after the probe, records kept stored while their POST is in flight and
// restored behind newer ones when it fails or times out, the cache of earlier runs kept when an
// event comes before the first frame, sessions and days on the injected clock, and one day
// check at a time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/Md5.h"
#include "platform/device/Device.h"
#include "services/event_log/EventLogFixture.h"
#include "services/event_log/LogPrefs.h"
#include "services/event_log/LogRecord.h"
#include "services/event_log/LogVorlith.h"

using namespace muster;
using eventlogtest::EventLogFixture;
using ::testing::ElementsAre;

namespace {

using Names = std::vector<std::string>;

// These tests move the log by hand: calls on it make records, frames(n) steps the app, and the
// scripted backend decides the answers. A probe is answered by the backend itself, while a POST
// stays in `held` until answerOldest() or the time-out takes it out. `posts` is never shortened,
// so its size counts the POSTs ever sent, and back() is the latest one.
class LogEventManagerTest : public EventLogFixture {};

TEST_F(LogEventManagerTest, TheFirstRecordOfAnInstallCarriesTheCommonKeysInOrderAndIsPostedWithTwoHeaders) {
    launchLog();
    engine::Device& device = engine::Device::of(*app);
    // The device values go in before any frame runs, because session_start is built in the first
    // one and would otherwise miss them. Model and name are joined by a comma in "device_info".
    device.deviceModel = "Pixel 7";
    device.deviceName = "sandbox";
    device.productName = "Muster";
    device.version = "1.2.0";
    frames(2);  // the first frame logs and probes; the probe's answer posts
    // An ASSERT, because posts[0] is dereferenced next and an empty list would crash the test
    // instead of failing it.
    ASSERT_EQ(backend->posts.size(), 1u);
    const engine::WebRequest& post = *backend->posts[0];
    EXPECT_EQ(post.url(), eventlogtest::kIngestUrl);
    EXPECT_EQ(post.timeoutSeconds(), LogVorlith::kPostTimeoutSeconds);
    EXPECT_EQ(post.headers(), (engine::WebHeaders{{"Content-Type", "application/json"},
                                                  {"X-API-KEY", eventlogtest::kIngestKey}}));
    engine::Json record = engine::Json::parseOr(post.body());
    ASSERT_TRUE(record.isDict()) << post.body();
    std::vector<std::string> keys;
    for (const auto& [key, value] : *record.asDict()) keys.push_back(key);
    std::vector<std::string> table;
    // The expected names come from the key table itself, so a key added there is covered here as
    // well. Comparing the two lists whole checks order, gaps and extra keys in one step.
    for (const LogRecordKey& key : logRecordKeys()) table.emplace_back(key.name);
    EXPECT_EQ(keys, table);  // no "eventData": session_start has no parameters
    EXPECT_EQ(record["eventName"].text(), "session_start");
    EXPECT_EQ(record["sequenceId"].asLong(), 1);
    // The value is -1 as long as no day check has run, and two frames are too few for one. The
    // retention day is 0 because the install happened on this same day.
    EXPECT_EQ(record["active_day"].asLong(), -1);
    EXPECT_EQ(record["retention_day"].asLong(), 0);
    EXPECT_EQ(record["session_number"].asLong(), 1);
    EXPECT_EQ(record["ab_test"].text(), "default");
    EXPECT_EQ(record["event_date"].asLong(), 20300101);
    EXPECT_EQ(record["install_day"].asLong(), 20300101);
    EXPECT_EQ(record["local_weekday"].text(), "3 - Tuesday");
    EXPECT_EQ(record["local_hour"].asLong(), 12);
    EXPECT_EQ(record["connection_type"].text(), "wifi");
    EXPECT_EQ(record["device_info"].text(), "Pixel 7,sandbox");
    EXPECT_EQ(record["app_name"].text(), "Muster");
    EXPECT_EQ(record["app_version"].text(), "1.2.0");
    EXPECT_EQ(record["platform"].text(), "Android");
    EXPECT_EQ(record["_ts"], record["timestamp"]);
    const std::string userId = record["user_id"].text();
    EXPECT_EQ(userId.size(), 36u);
    // The session id is the user id, a colon and the time of the session's start. It equals this
    // record's "_ts" because the record is made at that same moment.
    EXPECT_EQ(record["session_id"].text(), userId + ":" + std::to_string(record["_ts"].asLong()));
    // The key travels in its header alone: no log line shows it.
    for (const std::string& line : lines)
        EXPECT_EQ(line.find(eventlogtest::kIngestKey), std::string::npos) << line;
}

TEST_F(LogEventManagerTest, AdShortcutsGiveTheirParametersInOrderAndSkipViewFormats) {
    auto& log = launchLog();
    frames(2);
    // The POST of session_start is answered first, so that nothing is in flight when the table
    // begins and answerOldest() in the loop takes the case's own POST.
    backend->answerOldest();
    frames(1);
    struct Case {
        std::function<void(LogEventManager&)> call;
        const char* event;  // empty: nothing is logged
        const char* eventData;
    };
    // The expected parameters show the conversions as well as the order: a true `is_load` is
    // written as 1, and empty format, network or platform texts become "none". Banner and native
    // shows have an empty `event`, which means that no POST may appear.
    const Case cases[] = {
        {[](auto& m) { m.LogAdLoad("full", "admob", "admob", "full_default", true, 1.25f); }, "ad_load",
         R"({"ad_format":"full","ad_platform":"admob","ad_network":"admob","position":"full_default","load_time":1.25,"is_load":1})"},
        {[](auto& m) { m.LogAdsShow("gift_default", "", "", "", 1, "ok", 0.5f); }, "ad_show",
         R"({"position":"gift_default","ad_format":"none","ad_network":"none","ad_platform":"none","is_show":1,"reason":"ok","duration":0.5})"},
        {[](auto& m) { m.LogAdsShow("bn_default", "banner", "admob", "admob", 1, "", 0); }, "", ""},
        {[](auto& m) { m.LogAdsShow("nt_default", "native", "admob", "admob", 1, "", 0); }, "", ""},
        {[](auto& m) { m.LogAdsRevenue("gift", "gift_default", "ironsource", "max", 0.0125); }, "ad_revenue",
         R"({"position":"gift_default","ad_format":"gift","ad_network":"ironsource","ad_platform":"max","value":0.0125})"},
        {[](auto& m) { m.LogAdClick("full", "admob", "", "full_default"); }, "ad_click",
         R"({"ad_format":"full","ad_platform":"admob","ad_network":"none","position":"full_default"})"},
    };
    for (const Case& c : cases) {
        size_t before = backend->posts.size();
        c.call(log);
        frames(1);
        if (std::string(c.event).empty()) {
            EXPECT_EQ(backend->posts.size(), before) << "nothing for a view format";
            // No POST was made, so there is nothing to answer; going on to the lines below would
            // read the previous case's POST.
            continue;
        }
        ASSERT_EQ(backend->posts.size(), before + 1) << c.event;
        engine::Json record = engine::Json::parseOr(backend->posts.back()->body());
        EXPECT_EQ(record["eventName"].text(), c.event);
        // The parameters are compared as dumped text, so a changed order or number form fails too,
        // not only a changed value.
        EXPECT_EQ(record["eventData"].dump(), c.eventData);
        // answerOldest() only queues the answer, and the next frame delivers it. Without both
        // steps the record would stay marked as in flight when the next case starts.
        backend->answerOldest();
        frames(1);
    }
}

TEST_F(LogEventManagerTest, RecordsWaitWhileTheProbeFailsAndGoInOnePostOldestFirst) {
    auto& log = launchLog();
    // Set before the first frame, so that the probe made for session_start already fails and no
    // POST is sent.
    backend->probeOnline = false;
    frames(1);
    log.LogEvent("first");
    frames(1);
    log.LogEvent("second");
    frames(1);
    EXPECT_TRUE(backend->posts.empty());
    EXPECT_THAT(cachedNames(), ElementsAre("session_start", "first", "second"));
    backend->probeOnline = true;
    // Going online sends nothing at this point. The flush that follows this record takes the three
    // waiting ones along, which gives one POST with four records.
    log.LogEvent("third");
    frames(1);
    ASSERT_EQ(backend->posts.size(), 1u);
    EXPECT_THAT(postedNames(*backend->posts[0]), ElementsAre("session_start", "first", "second", "third"));
    backend->answerOldest();
    frames(1);
    // Once all records are taken the cache is written back as an empty list; the setting is not
    // removed.
    EXPECT_EQ(settings->getString("logs_cache", ""), "[]");
}

TEST_F(LogEventManagerTest, SentRecordsStayStoredUntilTakenAndAFailedBatchGoesBehindNewerOnes) {
    auto& log = launchLog();
    frames(2);  // session_start is posted and held
    ASSERT_EQ(backend->held.size(), 1u);
    // In flight, the record is still stored, marked.
    engine::Json cache = storedCache();
    // The record must stay stored until the service has taken it, since a run that ends during the
    // POST would lose it otherwise. The mark keeps later flushes from sending it twice.
    ASSERT_EQ(cache.size(), 1u);
    EXPECT_TRUE(cache[0]["sended"].asBool());
    // A flush meanwhile sends only what is not in flight.
    log.LogEvent("meanwhile");
    frames(1);
    ASSERT_EQ(backend->posts.size(), 2u);
    EXPECT_THAT(postedNames(*backend->posts[1]), ElementsAre("meanwhile"));
    // One cached offline, then the first POST fails: restored behind it.
    backend->probeOnline = false;
    log.LogEvent("offline");
    frames(1);
    // The oldest held POST is the one with session_start. The cache goes from session_start,
    // meanwhile, offline to meanwhile, offline, session_start: the failed record moves to the end
    // and loses its mark.
    backend->answerOldest(500);
    frames(1);
    EXPECT_THAT(cachedNames(), ElementsAre("meanwhile", "offline", "session_start"));
    cache = storedCache();
    // "meanwhile" is still in flight in the second POST, so the first one's failure must not touch
    // its mark. The restored record has no "sended" key at all, because the flag is written only
    // when true.
    EXPECT_TRUE(cache[0]["sended"].asBool());
    EXPECT_FALSE(cache[2].contains("sended"));
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.starts_with("Vorliths Request failed: "); }));
    // The second POST succeeds: only its record leaves.
    backend->answerOldest();
    frames(1);
    // Success removes exactly the records of that POST; the two that were never taken keep their
    // places.
    EXPECT_THAT(cachedNames(), ElementsAre("offline", "session_start"));
    // The next flush sends the rest, in the cache's order.
    backend->probeOnline = true;
    log.LogEvent("online");
    frames(1);
    EXPECT_THAT(postedNames(*backend->posts.back()), ElementsAre("offline", "session_start", "online"));
}

TEST_F(LogEventManagerTest, APostUnansweredForThirtySecondsFailsAndIsSentAgain) {
    auto& log = launchLog();
    frames(2);
    ASSERT_EQ(backend->held.size(), 1u);
    // The injected clock jumps by the whole time-out at once, and the next frame notices it. No
    // answer is scripted, so the failure can come from the time-out alone.
    clock->advanceMicros(int64_t(LogVorlith::kPostTimeoutSeconds) * 1'000'000);
    frames(1);
    EXPECT_TRUE(backend->held.empty()) << "the time-out cancels it";
    // A time-out is handled like a failed answer: the record is kept and unmarked, so the next
    // flush picks it up.
    EXPECT_FALSE(storedCache()[0].contains("sended"));
    log.LogEvent("later");
    frames(1);
    EXPECT_THAT(postedNames(*backend->posts.back()), ElementsAre("session_start", "later"));
}

TEST_F(LogEventManagerTest, AnEventBeforeTheFirstFrameKeepsEarlierRunsRecordsFirstAndCutBatchesAreSentAgain) {
    // An earlier run left two records, the second in a POST that the run's end cut off.
    const std::string earlier =
        R"([{"log":{"eventName":"old1"}},{"log":{"eventName":"old2"},"sended":true}])";
    // The cache is put into the settings before the launch, as an earlier run would have left it.
    auto& log = launchLog({{"logs_cache", engine::SettingValue(earlier)}});
    // The stored cache has to be read before this record is added. Writing a list with only the
    // new record would wipe out old1 and old2.
    log.LogAdLoad("full", "admob", "admob", "full_splash", false, 0.5f);  // before any frame
    frames(2);
    ASSERT_EQ(backend->posts.size(), 1u);
    // old2 is posted although it was stored with its mark, because the POST that set it belongs to
    // a run that has ended and can no longer answer. ad_load precedes session_start, which is made
    // only in the first frame.
    EXPECT_THAT(postedNames(*backend->posts[0]), ElementsAre("old1", "old2", "ad_load", "session_start"));
}

TEST_F(LogEventManagerTest, AnUnreadableCacheKeepsTheRecordsThatRead) {
    const std::string broken =
        R"([{"log":{"eventName":"kept1"}},{"log":7},{"log":{"eventName":"kept2"}},{"log":{"eventNa)";
    // The stored text holds two whole records, an element whose "log" is a number, and a record
    // cut in the middle. The new session_start is added behind the two that can be read.
    launchLog({{"logs_cache", engine::SettingValue(broken)}});
    backend->probeOnline = false;
    frames(1);
    EXPECT_THAT(cachedNames(), ElementsAre("kept1", "kept2", "session_start"));
    EXPECT_EQ(
        std::count_if(errors.begin(), errors.end(),
                      [](const std::string& e) { return e.find("does not read") != std::string::npos; }),
        2);
}

TEST_F(LogEventManagerTest, ASwitchedOffSinkBuildsCachesAndSendsNothing) {
    auto& log = launchLog({{"cf_enable_log_vor_lith", engine::SettingValue(0)}});
    frames(1);
    log.LogEvent("any");
    frames(1);
    EXPECT_TRUE(backend->posts.empty());
    // The defaults here and in the next check are values the log would not write, so getting them
    // back proves that the settings are absent and not just empty or zero.
    EXPECT_EQ(settings->getString("logs_cache", "<none>"), "<none>");
    EXPECT_EQ(settings->getInt("logsequenceid", -5), -5) << "no record, no sequence id taken";
}

TEST_F(LogEventManagerTest, SequenceIdsWrapPastTheirLastValue) {
    // The setting holds the id of the next record, not the last one used: session_start takes
    // 2147483645, "next" takes 1, and 2 is left stored.
    auto& log = launchLog({{"logsequenceid", engine::SettingValue(2'147'483'645)}});
    backend->probeOnline = false;
    frames(1);
    log.LogEvent("next");
    frames(1);
    engine::Json cache = storedCache();
    EXPECT_EQ(cache[0]["log"]["sequenceId"].asLong(), 2'147'483'645);
    EXPECT_EQ(cache[1]["log"]["sequenceId"].asLong(), 1);
    EXPECT_EQ(settings->getInt("logsequenceid", 0), 2);
}

TEST_F(LogEventManagerTest, AResumeAfterMoreThanThirtyMinutesAwayStartsASession) {
    struct Case {
        int64_t awayMillis;
        bool newSession;
    };
    // The limit is exclusive: exactly 1,800,000 ms away continues the session, and one millisecond
    // more starts a new one.
    for (const Case c : {Case{1'800'000, false}, Case{1'800'001, true}}) {
        // Each case launches afresh, so the expected names and the session number count from 1 and
        // do not build on the case before.
        launchLog();
        backend->probeOnline = false;
        frames(1);
        app->pause();
        // The clock moves between pause and resume, so the whole jump counts as time away. The
        // clock takes microseconds, hence the factor 1000.
        clock->advanceMicros(c.awayMillis * 1000);
        app->resume();
        frames(1);
        Names expected = {"session_start"};
        if (c.newSession) expected.push_back("session_start");
        EXPECT_EQ(cachedNames(), expected) << c.awayMillis;
        EXPECT_EQ(settings->getInt("log_session_number", 0), c.newSession ? 2 : 1) << c.awayMillis;
        engine::Json cache = storedCache();
        if (c.newSession) {
            // Both sessions belong to the same user, so it is the start time in the id that tells
            // them apart.
            EXPECT_NE(cache[0]["log"]["session_id"], cache[1]["log"]["session_id"]);
        }
    }
}

TEST_F(LogEventManagerTest, TheDayCheckCountsActiveDaysAndOnlyOneRuns) {
    // 23:59:50 UTC: the first check (10 s of game time in) falls on the next day.
    launchLog({}, apptest::kStartUtcMillis + 12 * 3'600'000 - 10'000);
    backend->probeOnline = false;
    frames(1);
    EXPECT_EQ(settings->getInt("active_day", 99), 99) << "not written before the first check";
    // Taken while one day check is running; the later counts are compared with this number.
    const int routines = app->stats().routines;
    // Focus and resume come in any number; each start stops the check that ran.
    for (int i = 0; i < 3; ++i) {
        app->setFocus(true);
        app->pause();
        app->resume();
    }
    EXPECT_EQ(app->stats().routines, routines);
    // Nine seconds of frames reach about 23:59:59, still on the first day and before the delayed
    // check. The two seconds after that pass both midnight and the 10 s mark.
    frames(9 * 60);
    // The resumes checked the day at once: the stored last day is from the first day still.
    EXPECT_EQ(settings->getInt("active_day", 99), 0);
    frames(2 * 60);
    EXPECT_EQ(settings->getInt("active_day", 99), 1) << "the first check after midnight counts a day";
    // The day is counted by comparing with the stored last day, so staying on the new day must not
    // raise the number again.
    frames(11 * 60);
    EXPECT_EQ(settings->getInt("active_day", 99), 1) << "once a day";
    app->setFocus(false);
    EXPECT_EQ(app->stats().routines, routines - 1) << "focus lost stops the check";
}

TEST_F(LogEventManagerTest, TheStoredAbKeyListNamesTheSettingsOfTheGroups) {
    auto& log = launchLog({{"cf_log_ab_test_key", engine::SettingValue(R"(["ab1","ab2"])")},
                           {"ab1", engine::SettingValue("default")},
                           {"ab2", engine::SettingValue("g2")}});
    backend->probeOnline = false;
    frames(1);
    // The list names two settings whose values are the groups. "default" is left out of the text,
    // so only the group of ab2 remains.
    EXPECT_EQ(storedCache()[0]["log"]["ab_test"].text(), "g2");
    // Text that is not a list clears the keys in memory but does not overwrite the stored ones.
    // Records made from here on therefore carry "default".
    LogEventManager::SetABTestKey("not a list");
    EXPECT_FALSE(LogEventManager::ABTestKeys.has_value());
    EXPECT_EQ(settings->getString("cf_log_ab_test_key", ""), R"(["ab1","ab2"])") << "the stored list stays";
    log.LogEvent("after");
    frames(1);
    EXPECT_EQ(storedCache()[1]["log"]["ab_test"].text(), "default");
}

TEST_F(LogEventManagerTest, LogPrefsReadABoolOnlyFromTheInt1) {
    launchLog({{"flag_two", engine::SettingValue(2)}});
    // The given default counts only when the key is absent. A stored 2 is present but is not 1, so
    // it reads as false even though the default is true.
    EXPECT_FALSE(LogPrefs::GetBool("flag_two", true));
    EXPECT_TRUE(LogPrefs::GetBool("flag_absent", true));
    LogPrefs::SetBool("flag_set", true);
    EXPECT_EQ(settings->getInt("flag_set", 0), 1);
    LogPrefs::SetString("text", "t");
    LogPrefs::SetInt("number", 4);
    EXPECT_EQ(LogPrefs::GetString("text", ""), "t");
    EXPECT_EQ(LogPrefs::GetInt("number", 0), 4);
}

TEST_F(LogEventManagerTest, IsDuplicateComparesRecordsWithoutTheirTimesAndSequence) {
    auto& log = launchLog();
    // IsDuplicate() also remembers the hash of what it was asked about, so the order of the four
    // calls below matters: `a` is new, `again` has the same hash, `other` replaces it, and then
    // `a` counts as new once more.
    ObjectLog a;
    a.log = engine::Json::parseOr(R"({"eventName":"x","sequenceId":1,"_ts":5,"balance_hearttime":3,"v":1})");
    ObjectLog again = a;
    again.log.set("sequenceId", 2);
    again.log.set("_ts", 9);
    again.log.set("balance_hearttime", 4);
    ObjectLog other = a;
    other.log.set("v", 2);
    EXPECT_FALSE(log.IsDuplicate(a));
    EXPECT_TRUE(log.IsDuplicate(again));
    EXPECT_FALSE(log.IsDuplicate(other));
    EXPECT_FALSE(log.IsDuplicate(a)) << "one hash remembered";
    // The hash is taken over the dumped record without "sequenceId", "_ts" and
    // "balance_hearttime", the three keys in which `again` differs from `a`.
    EXPECT_EQ(log.hashQueue.back(), md5Hex(R"({"eventName":"x","v":1})"));
}

}  // namespace
