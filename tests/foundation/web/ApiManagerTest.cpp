// The web client against the sandbox server: outcomes, the answer cache, the online-time probe,
// typed clients and the gift-code client; and the pure pieces under it (cache names, the date
// header, Base64).
#include "foundation/web/ApiManager.h"

#include <gmock/gmock.h>

#include "foundation/web/CacheFiles.h"
#include "foundation/web/GiftCodeAPI.h"
#include "foundation/web/HttpDate.h"
#include "foundation/web/WebStackFixture.h"
#include "platform/text/Base64.h"

using namespace muster;
using ::testing::ElementsAre;

namespace {

// Sends requests through the web client to a local sandbox server and collects the answers in
// callbacks. Nothing arrives by itself: a test pumps frames until a callback has run, and moves
// the wall clock by hand where a time limit is concerned. The cache folder links some of the
// requests, since one may leave a file that another reads. Typed clients sit on top, match answers
// to callbacks by number and turn text into objects, while the date, file name and Base64 checks
// run without an app.
struct Outcome {
    int calls = 0;
    bool success = false;
    std::string text;
    // The returned function holds a pointer to this object, so the Outcome must stay in place
    // until its request has ended. Counting the calls lets a test notice a second answer, which
    // success and text alone would hide.
    ApiResult callback() {
        return [this](bool ok, const std::string& t) {
            ++calls;
            success = ok;
            text = t;
        };
    }
};

class ApiManagerTest : public apptest::WebStackFixture {
  protected:
    void SetUp() override {
        WebStackFixture::SetUp();
        launchWeb();
    }
    ApiManager& api() { return *ApiManager::Instance(); }
    // Gives the path under type 0, the type that the cached requests here use.
    std::string cacheFile(const std::string& url) { return CacheFiles::pathOf(url, 0); }
};

TEST_F(ApiManagerTest, RequestsReportSuccessOrTheErrorAndCacheOnlyGoodLongAnswers) {
    writePromo("long.txt", "a long answer");
    writePromo("tiny.txt", "tiny");
    struct Case {
        const char* url;
        bool success;
        const char* text;
        bool cached;
    };
    const Case cases[] = {
        {"http://sandbox.test/promo/long.txt", true, "a long answer", true},
        {"http://sandbox.test/promo/tiny.txt", true, "tiny", false},
        {"http://sandbox.test/status/404/x", false, "HTTP/1.1 404 Not Found", false},
    };
    for (const Case& c : cases) {
        Outcome outcome;
        // The number is the time limit, the first flag allows reading the cache and the second
        // allows writing it. Reading is off, so each answer comes from the server, and a file
        // found afterwards was written by this request.
        api().getRequest(c.url, outcome.callback(), 0, false, true);
        ASSERT_TRUE(pumpUntil([&] { return outcome.calls > 0; })) << c.url;
        EXPECT_EQ(outcome.success, c.success) << c.url;
        EXPECT_EQ(outcome.text, c.text) << c.url;
        EXPECT_EQ(std::filesystem::exists(cacheFile(c.url)), c.cached) << c.url;
        // Gives a repeated callback a few frames in which to show itself before the count is
        // checked.
        pump(3);
        EXPECT_EQ(outcome.calls, 1);
    }
}

TEST_F(ApiManagerTest, ACachedAnswerOfMoreThanFiveCharactersComesAfterAMomentWithoutARequest) {
    // The folder must exist first, because opening a file in a missing folder fails without an
    // exception and the test would then see no cached answer.
    CacheFiles::ensureFolder();
    std::ofstream(cacheFile("http://sandbox.test/status/500/six")) << "cached";
    std::ofstream(cacheFile("http://sandbox.test/status/500/five")) << "five!";
    Outcome six, five;
    // The server answers this address with an error 500, so a success can only have come from the
    // file.
    api().getRequest("http://sandbox.test/status/500/six", six.callback(), 0, true, false);
    api().getRequest("http://sandbox.test/status/500/five", five.callback(), 0, true, false);
    pump(5);
    EXPECT_EQ(six.calls, 0) << "0.2 s of game time first";
    pumpUntil([&] { return six.calls > 0 && five.calls > 0; });
    EXPECT_TRUE(six.success);
    EXPECT_EQ(six.text, "cached");
    EXPECT_FALSE(five.success) << "five characters are ignored: the request is sent";
    // Unreachable: the cache is not read, the request fails as such.
    web->setReachable(false);
    Outcome offline;
    // The six-character file is still in place, so this failure shows that reachability is checked
    // before the cache.
    api().getRequest("http://sandbox.test/status/500/six", offline.callback(), 0, true, false);
    pumpUntil([&] { return offline.calls > 0; });
    EXPECT_FALSE(offline.success);
    EXPECT_EQ(offline.text, "Cannot resolve destination host");
}

TEST_F(ApiManagerTest, PostsCarryTheirBodies) {
    Outcome form;
    api().postRequest("http://sandbox.test/log/login?gameid=0", std::string("{\"a\":\"b c\"}"),
                      form.callback(), 0, false, false);
    ASSERT_TRUE(pumpUntil([&] { return form.calls > 0; }));
    EXPECT_TRUE(form.success);
    // The server's log proves that the body arrived as a JSON object with the space in its value
    // intact; the client's success flag alone would not show that.
    EXPECT_THAT(readData("sandbox/applog.jsonl"), ::testing::HasSubstr(R"("data":{"a":"b c"})"));
    Outcome empty;
    // This overload takes no body. The answer has to be passed on as the server wrote it.
    api().postRequest("http://sandbox.test/logrefuse/x", empty.callback(), 0, false, false);
    ASSERT_TRUE(pumpUntil([&] { return empty.calls > 0; }));
    EXPECT_EQ(empty.text, "{\"status\":0}");
}

TEST_F(ApiManagerTest, ARequestThatIsNeverAnsweredEndsAtItsTimeOutOnTheWallClock) {
    Outcome stalled;
    api().getRequest("http://sandbox.test/stall/x", stalled.callback(), 30, false, false);
    pump(3);
    // The limit of 30 counts in seconds: after 29 the request is still open, and one more ends it
    // with its own error text.
    clock->advanceMicros(29'000'000);
    pump();
    EXPECT_EQ(stalled.calls, 0);
    clock->advanceMicros(1'000'000);
    pump();
    EXPECT_EQ(stalled.calls, 1);
    EXPECT_EQ(stalled.text, "Request timeout");
}

TEST_F(ApiManagerTest, TheOnlineTimeIsTheDateHeaderInTheDeviceZoneOrFalseAndMinusOne) {
    clock->setOffsetMinutes(7 * 60);
    // The Date header carries whole seconds, so the milliseconds are cut off before comparing.
    const int64_t serverUtc = clock->utcMillis() / 1000 * 1000;
    std::optional<std::pair<bool, int64_t>> answer;
    api().getTimeOnline([&](bool ok, int64_t ms) { answer.emplace(ok, ms); });
    ASSERT_TRUE(pumpUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->first);
    // The result is UTC shifted by the device's offset, here 25,200,000 ms, and not a plain Unix
    // time. Comparing it with a UTC clock would be wrong by that amount.
    EXPECT_EQ(answer->second, serverUtc + 7 * 3'600'000);
    for (const char* bad : {"http://sandbox.test/status/503/time", "http://sandbox.test/stall/time"}) {
        // Points the probe at a server that refuses, and then at one that never answers.
        engine::AppValues::of(*app).set("time_url", bad);
        answer.reset();
        api().getTimeOnline([&](bool ok, int64_t ms) { answer.emplace(ok, ms); });
        pump(2);
        // Only the stalled request needs this jump to end; the refused one fails without it.
        // Widening to 64 bits before the multiplication keeps the microseconds from overflowing an
        // int.
        clock->advanceMicros(int64_t(ApiManager::kTimeOnlineTimeoutSeconds) * 1'000'000);
        ASSERT_TRUE(pumpUntil([&] { return answer.has_value(); })) << bad;
        EXPECT_EQ(*answer, (std::pair<bool, int64_t>{false, -1})) << bad;
    }
}

TEST(HttpDate, OnlyTheExactFormWithAMatchingDayReads) {
    EXPECT_EQ(parseHttpDate("Tue, 01 Jan 2030 12:00:00 GMT"), 1'893'499'200'000);
    // The epoch is a valid date whose value is 0, so callers have to test for the missing optional
    // and not for zero.
    EXPECT_EQ(parseHttpDate("Thu, 01 Jan 1970 00:00:00 GMT"), 0);
    // Each dated text breaks one rule: the wrong weekday, a one-digit day, a small letter in the
    // month, another zone name, hour 24, or a day that February lacks.
    for (const char* bad : {"Wed, 01 Jan 2030 12:00:00 GMT", "Tue, 1 Jan 2030 12:00:00 GMT",
                            "Tue, 01 jan 2030 12:00:00 GMT", "Tue, 01 Jan 2030 12:00:00 UTC",
                            "Tue, 01 Jan 2030 24:00:00 GMT", "Thu, 30 Feb 2030 12:00:00 GMT", "", "garbage"})
        EXPECT_EQ(parseHttpDate(bad), std::nullopt) << bad;
}

TEST(CacheFiles, NamesFollowTheExtensionRuleAndBase64) {
    struct Case {
        const char* url;
        int type;
        const char* name;
    };
    // An ending of two to four characters after the last dot is kept and left out of the encoded
    // part, so "a/b?c.png" encodes only "a/b?c". Otherwise the whole address is encoded and the
    // type picks the ending: 0 gives .txt, 1 .jpg and 2 .dat. The first row also shows that a "/"
    // produced by the encoding is written as "_".
    const Case cases[] = {
        {"photo?w=1&h=2", 1, "cGhvdG8_dz0xJmg9Mg==.jpg"},
        {"a/b?c.png", 0, "YS9iP2M=.png"},
        {"a/b?c.jpeg", 2, "YS9iP2M=.jpeg"},          // four letters after the dot
        {"a/b?c.jpegs", 2, "YS9iP2MuanBlZ3M=.dat"},  // five: the default
        {"a/b?c.j", 0, "YS9iP2Muag==.txt"},          // one: the default
        {"http://x.y/a", 1, "aHR0cDovL3g=.y/a"},     // the rule keeps a "/": such a file cannot be written
        {"", 0, ".txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(CacheFiles::nameOf(c.url, c.type), c.name) << c.url;
}

TEST(Base64, EncodesAndDecodesWithPadding) {
    // Lengths 0 to 6 cover each remainder by three twice or more, and so the cases with no, one
    // and two padding signs.
    for (const char* text : {"", "f", "fo", "foo", "foob", "fooba", "foobar"})
        EXPECT_EQ(engine::base64Decode(engine::base64Encode(text)), text);
    EXPECT_EQ(engine::base64Encode("foobar"), "Zm9vYmFy");
    EXPECT_EQ(engine::base64Encode("fo"), "Zm8=");
    // Refused in turn: a length that is no multiple of four, padding before a letter, three
    // padding signs, and a character outside the alphabet. None of them may yield a partial
    // result.
    for (const char* bad : {"Zm9", "Zm=v", "Z===", "Zm9v!A=="})
        EXPECT_EQ(engine::base64Decode(bad), std::nullopt);
}

// ---- typed clients ----

class EchoApi : public SingleTonApi<EchoApi, ApiResultOb> {
  public:
    // Keeps one entry for each answer or error in order of arrival, so a request that ended twice
    // would show up as an extra entry.
    std::vector<std::string> seen;
    void Process(int64_t id, const ApiResultOb& data) override {
        seen.push_back(std::to_string(id) + " " + data.message);
    }
    void OnError(int64_t id, const std::string&) override { seen.push_back(std::to_string(id) + " error"); }
};

TEST_F(ApiManagerTest, RequestIdsOnlyGrowAndAnAnswerThatIsNoObjectEndsInOnError) {
    EchoApi& echo = EchoApi::Instance();
    EXPECT_EQ(&EchoApi::Instance(), &echo);
    auto noop = [](const ApiResultOb*) {};
    EXPECT_EQ(echo.addQueueCallback(1000, noop), 1000);
    // 1000 is already taken, so the caller gets 1001. Callers must use the returned number, not
    // the one they asked for.
    EXPECT_EQ(echo.addQueueCallback(1000, noop), 1001);
    EXPECT_EQ(echo.addQueueCallback(5000, noop), 5000);
    // Without a callback nothing is queued: 7 comes back unchanged, the highest number stays at
    // 5000 and the map keeps its three entries.
    EXPECT_EQ(echo.addQueueCallback(7, nullptr), 7);
    EXPECT_EQ(echo.idCurrMax, 5000);
    EXPECT_EQ(echo.callBacks.size(), 3u);

    writePromo("answer.json", R"({"message":"hi","status":1})");
    writePromo("list.json", R"([1,2])");
    echo.GetRequest(1, "http://sandbox.test/promo/answer.json", 0, false, false);
    // The transfer itself succeeds, but the text is a JSON array, so the failure arises in
    // decoding and still has to reach OnError.
    echo.GetRequest(2, "http://sandbox.test/promo/list.json", 0, false, false);
    echo.GetRequest(3, "http://sandbox.test/status/500/x", 0, false, false);
    ASSERT_TRUE(pumpUntil([&] { return echo.seen.size() == 3; }));
    // The three requests run side by side and may finish in any order.
    std::sort(echo.seen.begin(), echo.seen.end());
    EXPECT_THAT(echo.seen, ElementsAre("1 hi", "2 error", "3 error"));
}

TEST_F(ApiManagerTest, GiftCodeChecksInOneMillisecondGetTheirOwnIdsAndEachCallbackAtMostOnce) {
    GiftCodeAPI& gifts = GiftCodeAPI::Instance();
    std::vector<std::pair<int, bool>> answers;
    gifts.check("A", [&](const GiftCodeOb* ob) { answers.emplace_back(1, ob != nullptr); });
    gifts.check("B", [&](const GiftCodeOb* ob) {
        answers.emplace_back(2, ob != nullptr);
        throw std::runtime_error("a failing callback");
    });
    // No frame has run since the two checks, so the clock still shows the millisecond they used.
    // The first check takes that value as its number, and the second has to move on to the next.
    const int64_t now = GameHelper::CurrentTimeMilisReal();
    EXPECT_EQ(gifts.callBacks.count(now) + gifts.callBacks.count(now + 1), 2u);
    ASSERT_TRUE(pumpUntil([&] { return answers.size() == 2; }));
    // Extra frames give the throwing callback a chance to be called again, which must not happen.
    pump(3);
    EXPECT_EQ(answers.size(), 2u) << "no address: each failed once, with no answer";
    EXPECT_EQ(answers[0].second || answers[1].second, false);
    // Entries are removed even when their callback throws, so the map does not grow with failures.
    EXPECT_TRUE(gifts.callBacks.empty());

    // A decoded answer whose callback throws is not answered again as an error.
    int calls = 0;
    int64_t id = gifts.addQueueCallback(1, [&](const GiftCodeOb*) {
        ++calls;
        throw std::runtime_error("a failing callback");
    });
    // Hands the text straight to the decoding step without a request. The exception must not come
    // out of onLoadOk, and a count of 2 would mean that the error path had called the same
    // callback again.
    gifts.onLoadOk(id, R"({"message":"ok","rewards":[{"amount":5,"type":1}],"status":1})");
    EXPECT_EQ(calls, 1);
}

}  // namespace
