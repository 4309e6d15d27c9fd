// The app's own event log against the sandbox's log endpoint: the address and the body, delivery,
// the retry file (what is stored, retried, dropped at load), the missing base address, a post
// that hangs, and events whose texts would break the JSON or the query.
#include "foundation/LogEventApi.h"

#include <gmock/gmock.h>

#include "foundation/PlayerPrefsBase.h"
#include "foundation/web/WebStackFixture.h"
#include "platform/text/Json.h"
#include "platform/text/Strings.h"

using namespace muster;
using namespace muster::Myapi;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Each test picks how its posts end by the address it puts in mem_url_log. Posts to the first
// address are accepted and written to sandbox/applog.jsonl, which received() reads. Posts to the
// second fail, so their events land in the retry queue and its file log.dat. The tests log events,
// pump frames until the answers are in, then compare what the sandbox got with the queue in memory
// and the lines on disk.
constexpr const char* kLog = "http://sandbox.test/log";
constexpr const char* kRefusing = "http://sandbox.test/logrefuse";
// 24 × 60 × 60 × 1000, because a record's logId counts milliseconds.
constexpr int64_t kDayMillis = 86'400'000;

class LogEventApiTest : public apptest::WebStackFixture {
  protected:
    // Settings go in before launch. A test that needs an existing retry file must write log.dat
    // before calling this: the queue read right after it already holds those records.
    void start(std::map<std::string, engine::SettingValue> stored = {}) {
        launchWeb(std::move(stored));
        pump();  // the facade's first frame
    }
    LogEventApi& log() { return LogEventApi::Instance(); }
    // The events the sandbox received, decoded.
    std::vector<engine::Json> received() {
        // Rereads the whole file on each call, so the result covers everything received since the
        // test began, not just the latest posts.
        std::vector<engine::Json> out;
        for (const std::string& line :
             engine::split(readData("sandbox/applog.jsonl"), '\n', engine::SplitMode::DropEmpty))
            out.push_back(engine::Json::parseOr(line));
        return out;
    }
    // The queue as it stands on disk, one record per line, to be checked against listQueueLog(),
    // the queue in memory.
    std::vector<std::string> retryLines() {
        return engine::split(readData("log.dat"), '\n', engine::SplitMode::DropEmpty);
    }
    void base(const char* url) { PlayerPrefsBase::Instance().setString("mem_url_log", url); }
    // Posts are answered over later frames. Four frames are enough for a post, its answer and the
    // one retry that a delivery sets off.
    void settleLog() { pump(4); }
};

TEST_F(LogEventApiTest, AnEventPostsItsJsonToTheBaseAndEventNameWithTheQueryFields) {
    start({{"mem_url_log", std::string(kLog)},
           {"mem_countryCode", std::string("us")},
           {"key_ads_identify", std::string("ad-id")}});
    // Read before the call because pumping moves the clock. The query carries whole seconds, so
    // the division below drops the milliseconds: 5999 would give 5.
    const int64_t sentAt = clock->utcMillis();
    log().logLevel(12, "normal", TypeDif::Hard, LevelPassStatus::Win, 95, "result");
    settleLog();
    auto events = received();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"].text(), "logLevel");
    const engine::Json& query = events[0]["query"];
    EXPECT_EQ(query["gameid"].text(), "0");
    EXPECT_EQ(query["deviceid"].text(), "ad-id");
    EXPECT_EQ(query["version"].text(), "21");
    EXPECT_EQ(query["platform"].text(), "ANDROID");
    EXPECT_EQ(query["country"].text(), "us");
    EXPECT_EQ(query["createTime"].text(), std::to_string(sentAt / 1000));
    // Comparing the dumped text pins the field order and the types too: level is a number, while
    // the duration 95 travels as the text "95".
    EXPECT_EQ(
        events[0]["data"].dump(),
        R"({"level":12,"mode":"normal","levelDifficulty":"Hard","duration":"95","passLevelStatus":"Win","where":"result"})");
    EXPECT_TRUE(log().listQueueLog().empty());
}

TEST_F(LogEventApiTest, TextsThatWouldBreakTheQueryOrTheJsonAreEscaped) {
    // Unescaped, the '&' would end the country value after "u" and the '#' would cut off the rest
    // of the query.
    start({{"mem_url_log", std::string(kLog)}, {"mem_countryCode", std::string("u&s#x")}});
    log().logLogin();
    // The quotes and the raw line break would each make the JSON invalid if copied in as they are.
    log().logResource(3, "earn \"gift\"", "coin", 0, "gold;s;", 5, 10, 15, "line\nbreak");
    settleLog();
    auto events = received();
    ASSERT_EQ(events.size(), 2u);
    // The two posts run side by side: the sandbox may receive them in either order.
    if (events[0]["event"].text() != "login") std::swap(events[0], events[1]);
    SCOPED_TRACE(readData("sandbox/applog.jsonl"));
    EXPECT_EQ(events[0]["query"]["country"].text(), "u&s#x") << "sent as one value";
    EXPECT_EQ(events[0]["data"]["country"].text(), "u&s#x");
    ASSERT_TRUE(events[1]["data"].isDict()) << "valid JSON: " << events[1]["data"].dump();
    EXPECT_EQ(events[1]["data"]["flowType"].text(), "earn \"gift\"");
    EXPECT_EQ(events[1]["data"]["dictionaryDetail"].text(), "line\nbreak");
}

TEST_F(LogEventApiTest, ARefusalOrAnHttpErrorStoresTheEventWithNoTriesYet) {
    // Both kinds of failure must end alike. The fixture is launched once per address, so log.dat
    // is removed at the end of each round; otherwise the second launch would load the first
    // round's record and the size would be 2.
    for (const char* url : {kRefusing, "http://sandbox.test/status/500"}) {
        start({{"mem_url_log", std::string(url)}});
        const int64_t sentAt = clock->utcMillis();
        log().logLogin();
        settleLog();
        ASSERT_EQ(log().listQueueLog().size(), 1u) << url;
        const ObjectLog stored = *log().listQueueLog()[0];
        EXPECT_EQ(stored.tryCount, 0);
        EXPECT_GT(stored.logId, sentAt) << "stamped when stored, at the answer";
        EXPECT_LE(stored.logId, clock->utcMillis());
        EXPECT_THAT(retryLines(), ElementsAre(toLine(stored)));
        EXPECT_THAT(stored.url, ::testing::StartsWith(std::string(url) + "/login?gameid=0&"));
        std::filesystem::remove(dataDir() / "log.dat");
    }
}

// A retry file whose one record is deliverable.
void storeDeliverable(const std::filesystem::path& data) {
    // The app has not been launched yet, so its data directory may not exist.
    std::filesystem::create_directories(data);
    // One second old with no tries, so loading keeps it. Its own createTime and country tell the
    // retry apart from a new event. The temporary stream closes at the end of the statement, so
    // the file is complete before the app reads it.
    std::ofstream(data / "log.dat") << toLine({apptest::kStartUtcMillis - 1000,
                                               std::string(kLog) + "/login?gameid=0&createTime=1",
                                               R"({"country":"old"})", 0})
                                    << "\n";
}

TEST_F(LogEventApiTest, ADeliveredEventTriggersTheRetryOfTheOldestStoredOneUntilTheQueueIsEmpty) {
    storeDeliverable(dataDir());
    start({{"mem_url_log", std::string(kLog)}});
    ASSERT_EQ(log().listQueueLog().size(), 1u);
    log().LogAds(AdsTypeLog::Reward, "spin");
    settleLog();
    auto events = received();
    ASSERT_EQ(events.size(), 2u) << "the new event, then the retry it triggered";
    // The order is fixed here, unlike for posts sent side by side: the retry starts only once the
    // new event has been delivered.
    EXPECT_EQ(events[0]["event"].text(), "logAd");
    EXPECT_EQ(events[1]["data"]["country"].text(), "old");
    EXPECT_EQ(events[1]["query"]["createTime"].text(), "1");
    EXPECT_TRUE(log().listQueueLog().empty());
    EXPECT_TRUE(retryLines().empty());
}

TEST_F(LogEventApiTest, ARetryRaisesTheCountBeforePostingAndKeepsTheFirstAddress) {
    start({{"mem_url_log", std::string(kRefusing)}});
    log().logLogin();
    settleLog();
    const std::string firstUrl = log().listQueueLog()[0]->url;
    // Five seconds pass so that an address built anew would carry a different createTime; without
    // this the last check could pass by accident.
    clock->advanceMicros(5'000'000);
    log().pushMemLog();
    // No frame is pumped after pushMemLog(), so the raised count must already be in memory and on
    // disk when the call returns.
    EXPECT_EQ(log().listQueueLog()[0]->tryCount, 1) << "raised before the post";
    // A line holds the id, count, address and JSON in that order, so the count sits between the
    // first two separators.
    EXPECT_THAT(retryLines()[0], HasSubstr(";s;1;s;"));
    settleLog();
    EXPECT_EQ(log().listQueueLog().size(), 1u) << "refused again: it stays first";
    EXPECT_EQ(log().listQueueLog()[0]->url, firstUrl) << "the first createTime stays";
}

TEST_F(LogEventApiTest, TheSwitchStopsNewEventsButNotRetriesAndTheAdCountRisesAnyway) {
    storeDeliverable(dataDir());
    // The flag at 0 switches off new events only; pushMemLog() further down still delivers the
    // stored record.
    start({{"mem_url_log", std::string(kLog)}, {"mem_flag_log", 0}});
    for (int i = 0; i < 3; ++i) log().LogAds(AdsTypeLog::Interstitial, "win");
    settleLog();
    // The count starts at 1 and each of the three ads raises it, giving 4. The fallback of 0 would
    // show up if nothing had been stored.
    EXPECT_EQ(PlayerPrefsBase::Instance().getInt("gameResCountAds", 0), 4);
    EXPECT_TRUE(received().empty());
    EXPECT_EQ(log().listQueueLog().size(), 1u) << "nothing new stored";
    log().pushMemLog();
    settleLog();
    ASSERT_EQ(received().size(), 1u);
    EXPECT_EQ(received()[0]["data"]["country"].text(), "old");
}

TEST_F(LogEventApiTest, AdEventsCountOneTwoThree) {
    start({{"mem_url_log", std::string(kLog)}});
    for (int i = 0; i < 3; ++i) log().LogAds(AdsTypeLog::Interstitial, "win");
    settleLog();
    std::vector<int64_t> counts;
    for (auto& event : received()) counts.push_back(event["data"]["count"].asLong());
    // The three posts run side by side and may arrive in any order.
    std::sort(counts.begin(), counts.end());
    EXPECT_THAT(counts, ElementsAre(1, 2, 3));
}

TEST_F(LogEventApiTest, WithoutABaseAddressNothingIsPostedAndTheEventWaitsForOne) {
    start();
    log().logLogin();
    settleLog();
    ASSERT_EQ(log().listQueueLog().size(), 1u);
    // With no base, the stored address is only the path and query. The base set later is put in
    // front of it when the retry is posted.
    EXPECT_THAT(log().listQueueLog()[0]->url, ::testing::StartsWith("/login?gameid=0&"));
    log().pushMemLog();
    settleLog();
    EXPECT_EQ(log().listQueueLog()[0]->tryCount, 0) << "no retry while there is no base";
    EXPECT_TRUE(received().empty());
    base(kLog);
    log().pushMemLog();
    settleLog();
    ASSERT_EQ(received().size(), 1u);
    EXPECT_EQ(received()[0]["event"].text(), "login");
    EXPECT_TRUE(log().listQueueLog().empty());
}

TEST_F(LogEventApiTest, APostThatHangsCountsAsNotDeliveredAfterThirtySeconds) {
    start({{"mem_url_log", std::string("http://sandbox.test/stall")}});
    log().logLogin();
    pump(3);
    // The post is still unanswered, so the event is neither delivered nor stored yet.
    EXPECT_TRUE(log().listQueueLog().empty());
    // Moves the test's clock past the whole timeout in one step; the frames that follow let the
    // app notice it.
    clock->advanceMicros(int64_t(LogEventApi::kPostTimeoutSeconds) * 1'000'000);
    pump(2);
    EXPECT_EQ(log().listQueueLog().size(), 1u);
    EXPECT_EQ(retryLines().size(), 1u);
}

TEST_F(LogEventApiTest, LoadingDropsOnlyOldRecordsTriedOftenAndSkipsBadLines) {
    const int64_t now = apptest::kStartUtcMillis;
    // A record is dropped only if it is both old and tried often: four days with 4 tries goes, but
    // four days with 3 tries stays, and so does one day with 50.
    const std::vector<std::string> lines = {
        toLine({now - 4 * kDayMillis, "http://a/1", "{}", 4}),   // dropped: old and tried often
        toLine({now - 4 * kDayMillis, "http://a/2", "{}", 3}),   // kept: 3 tries
        toLine({now - 1 * kDayMillis, "http://a/3", "{}", 50}),  // kept: young
        "not a record",                                          // skipped
        "12;s;x;s;http://a/4;s;{}",                              // skipped: the count
        toLine({now, "http://a/5", R"({"where":"a;s;b"})", 0}),  // kept: the JSON may hold ";s;"
    };
    std::filesystem::create_directories(dataDir());
    std::ofstream(dataDir() / "log.dat") << engine::join(lines, "\n") << "\n";
    start();
    std::vector<std::string> urls;
    for (auto& record : log().listQueueLog()) urls.push_back(record->url);
    EXPECT_THAT(urls, ElementsAre("http://a/2", "http://a/3", "http://a/5"));
    // The JSON is the last field, so a separator inside it belongs to the text and does not start
    // a fifth part.
    EXPECT_EQ(log().listQueueLog()[2]->jsonData, R"({"where":"a;s;b"})");
    // One message for each bad line: "not a record" has no separators, and the other has "x" where
    // the count should be a number.
    EXPECT_TRUE(logged("mysdk: ex=a line needs four parts"));
    EXPECT_TRUE(logged("mysdk: ex=input string was not in a correct format"));
}

TEST_F(LogEventApiTest, ABaseAddressHoldingTheSeparatorOrALineBreakStillStoresOneWholeLine) {
    struct Case {
        const char* base;
        const char* stored;  // the start of the address read back
    };
    // Written raw, ";s;" would end the address at "logrefuse" and push the rest into the JSON, and
    // a line break would split the record over two lines. Both are stored percent-encoded: ';' as
    // %3B and the break as %0A.
    for (const Case& c :
         {Case{"http://sandbox.test/logrefuse;s;x", "http://sandbox.test/logrefuse%3Bs%3Bx/login?"},
          Case{"http://sandbox.test/logrefuse\nx", "http://sandbox.test/logrefuse%0Ax/login?"}}) {
        start({{"mem_url_log", std::string(c.base)}});
        log().logLogin();
        settleLog();
        ASSERT_EQ(log().listQueueLog().size(), 1u) << c.base;
        const std::vector<std::string> lines = retryLines();
        ASSERT_EQ(lines.size(), 1u) << c.base;
        auto read = fromLine(lines[0]);
        ASSERT_TRUE(read) << lines[0];
        EXPECT_THAT(read->url, ::testing::StartsWith(c.stored));
        EXPECT_EQ(read->jsonData, log().listQueueLog()[0]->jsonData);
        std::filesystem::remove(dataDir() / "log.dat");
    }
}

TEST_F(LogEventApiTest, TheRetryQueueKeepsItsNewestEventsAndSaysHowManyWentOnLoadAndOnStore) {
    const int64_t now = apptest::kStartUtcMillis;
    std::vector<std::string> lines;
    for (size_t i = 0; i < LogEventApi::kMaxQueued + 5; ++i)
        lines.push_back(toLine({now - 1000, "http://a/" + std::to_string(i), "{}", 0}));
    std::filesystem::create_directories(dataDir());
    std::ofstream(dataDir() / "log.dat") << engine::join(lines, "\n") << "\n";
    start({{"mem_url_log", std::string(kRefusing)}});
    ASSERT_EQ(log().listQueueLog().size(), LogEventApi::kMaxQueued);
    EXPECT_EQ(log().listQueueLog()[0]->url, "http://a/5");
    EXPECT_TRUE(logged("mysdk: LogEventApi retry queue full, 5 oldest dropped"));
    log().logLogin();
    settleLog();
    ASSERT_EQ(log().listQueueLog().size(), LogEventApi::kMaxQueued);
    EXPECT_EQ(log().listQueueLog()[0]->url, "http://a/6");
    EXPECT_THAT(log().listQueueLog().back()->url, ::testing::StartsWith(std::string(kRefusing) + "/login?"));
    EXPECT_EQ(retryLines().size(), LogEventApi::kMaxQueued);
    EXPECT_TRUE(logged("mysdk: LogEventApi retry queue full, 1 oldest dropped"));
}

TEST_F(LogEventApiTest, WithoutTheWebClientAnEventIsStoredNotLost) {
    launchWeb({{"mem_url_log", std::string(kLog)}});
    // The base address is set, so the missing client is the only reason left for the event to be
    // stored.
    engine::GameObject::destroy(ApiManager::Instance());
    pump();
    log().logLogin();
    // Checked without pumping a frame: with no client to post through, the event is stored within
    // the call itself.
    EXPECT_EQ(log().listQueueLog().size(), 1u);
    EXPECT_FALSE(errors.empty());
}

}  // namespace
