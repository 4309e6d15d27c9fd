/*
 * Runs the sandbox's HTTP server for real and checks both what it answers and what it leaves on
 * disk. The fixture starts it on a temporary folder with a fixed clock, then points the engine's
 * web client at its port, so requests to sandbox.test end up there. A request is sent, settled and
 * followed by an engine step before a test reads its status. The last two tests do without the
 * fixture: one starts and stops a bare server over and over, the other checks the date format
 * alone.
 */
#include "host/sandbox/SandboxServer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "Eventually.h"
#include "TempDir.h"
#include "host/desktop/CurlWebBackend.h"
#include "platform/engine/Engine.h"
#include "platform/text/Json.h"
#include "platform/text/Strings.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using engine::WebRequest;

constexpr const char* kKey = "k3yk3yk3y";
constexpr int64_t kClock = 1'893'499'200'000;  // 2030-01-01 12:00:00 UTC

// Reads in binary so line ends stay as written and the size can be held against a cap in bytes. A
// file that isn't there reads as an empty string.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct SandboxFixture {
    // Declared first and so destroyed last, after the server that writes inside it.
    testing::TempDir dir;
    std::unique_ptr<SandboxServer> server;
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<engine::Web> web;

    explicit SandboxFixture(size_t fileCap = SandboxServer::kDefaultFileCap) {
        fs::create_directories(dir.path() / "promo");
        // The stream is a temporary, closed at the end of the statement, so the picture is on disk
        // before the server starts.
        std::ofstream(dir.path() / "promo" / "game-1.svg") << "<svg/>";
        // Lies next to the promo folder, not in it, and has the same extension as the picture that
        // is served, so its type is no reason to turn it down.
        std::ofstream(dir.path() / "secret.svg") << "<svg>secret</svg>";
        server = std::make_unique<SandboxServer>(SandboxServer::Options{
            dir.path() / "data", dir.path() / "promo", kKey, [] { return kClock; }, fileCap});
        EXPECT_TRUE(server->start());
        engine = std::make_unique<engine::Engine>();
        // The port is read after start(), when the server is listening.
        web = engine::Web::install(*engine,
                                   std::make_unique<CurlWebBackend>(CurlWebBackend::Options{server->port()}));
    }
    ~SandboxFixture() {
        web.reset();
        engine.reset();  // the client goes before the server
        server->stop();
    }
    // Finishes one request before returning it: settle() waits for the transfer up to a time
    // limit, and the step then lets the engine deal with the result on this thread.
    std::shared_ptr<WebRequest> run(std::shared_ptr<WebRequest> request) {
        web->send(request);
        web->settle(host::testing::kEventualSeconds);
        engine->step();
        return request;
    }
    std::shared_ptr<WebRequest> push(const std::string& body, const char* key) {
        engine::WebHeaders headers{{"Content-Type", "application/json"}};
        // A null key leaves the header out, while an empty one adds it with no value; the server
        // has to refuse both.
        if (key) headers.emplace_back("X-API-KEY", key);
        return run(WebRequest::postRaw("http://sandbox.test/push", body, headers));
    }
};

TEST(SandboxServer, IngestTakesRecordsOnlyWithTheKey) {
    SandboxFixture f;
    EXPECT_EQ(f.push("{\"eventName\":\"a\"}", nullptr)->status(), 401);
    // Differs from the key in the case of its last letter alone, so the comparison must be exact.
    EXPECT_EQ(f.push("{\"eventName\":\"a\"}", "k3yk3yk3Y")->status(), 401);
    EXPECT_EQ(f.push("{\"eventName\":\"a\"}", "")->status(), 401);
    // A refused push doesn't even create the file.
    EXPECT_FALSE(fs::exists(f.server->ingestFile()));

    auto accepted = f.push("{\"eventName\":\"a\",\"sequenceId\":1}\n{\"eventName\":\"b\"}", kKey);
    ASSERT_TRUE(accepted->succeeded()) << accepted->error();
    // One bad line turns down the whole push: the good record "c" before it isn't kept either.
    EXPECT_EQ(f.push("{\"eventName\":\"c\"}\nnot json", kKey)->status(), 400);
    EXPECT_EQ(readFile(f.server->ingestFile()),
              "{\"eventName\":\"a\",\"sequenceId\":1}\n{\"eventName\":\"b\"}\n");
    auto counts = f.server->counts();
    EXPECT_EQ(counts.pushesAccepted, 1);
    EXPECT_EQ(counts.recordsAccepted, 2);
    // The three pushes without the right key; the malformed one, answered with 400, isn't among
    // them.
    EXPECT_EQ(counts.pushesRefused, 3);

    // The key is checked, never kept.
    for (const auto& entry : fs::recursive_directory_iterator(f.dir.path() / "data"))
        if (entry.is_regular_file()) {
            EXPECT_FALSE(engine::contains(readFile(entry.path()), kKey)) << entry.path();
        }
}

TEST(SandboxServer, AppLogAnswersStatusOneAndKeepsTheDecodedEvent) {
    SandboxFixture f;
    auto request = f.run(WebRequest::postForm(
        "http://sandbox.test/log/"
        "logAd?gameid=0&deviceid=dev&version=21&platform=ANDROID&country=VN&createTime=99",
        R"({"level":3,"typeAd":"Reward","where":"lucky spin"})"));
    ASSERT_TRUE(request->succeeded()) << request->error();
    EXPECT_TRUE(engine::contains(request->text(), "\"status\":1"));
    // The file holds a single event here, so once its line end is trimmed it parses as one JSON
    // value.
    auto kept = engine::Json::parseOr(engine::trim(readFile(f.server->appLogFile())));
    EXPECT_EQ(kept["event"].text(), "logAd");
    EXPECT_EQ(kept["query"]["country"].text(), "VN");
    EXPECT_EQ(kept["query"]["createTime"].text(), "99");
    EXPECT_EQ(kept["data"]["where"].text(), "lucky spin");
    EXPECT_EQ(f.server->counts().logEvents, 1);
}

TEST(SandboxServer, TimePageCarriesItsClockAndPicturesStayInTheirFolder) {
    SandboxFixture f;
    auto time = f.run(WebRequest::get("http://sandbox.test/time"));
    ASSERT_TRUE(time->succeeded()) << time->error();
    // This is kClock written as an HTTP date, so the header comes from the server's own clock and
    // not from the machine's.
    EXPECT_EQ(time->responseHeader("date"), "Tue, 01 Jan 2030 12:00:00 GMT");
    EXPECT_TRUE(f.run(WebRequest::get("http://sandbox.test/probe"))->succeeded());

    auto picture = f.run(WebRequest::get("http://sandbox.test/promo/game-1.svg"));
    ASSERT_TRUE(picture->succeeded()) << picture->error();
    EXPECT_EQ(picture->text(), "<svg/>");
    EXPECT_EQ(picture->responseHeader("Content-Type"), "image/svg+xml");
    // The first path hides its slash as %2F, which must not lead out of the folder once decoded.
    // All five get the same 404, so the answer doesn't tell why a path was turned down.
    for (const char* bad : {"/promo/..%2Fsecret.svg", "/promo/../secret.svg", "/promo/missing.png",
                            "/promo/game-1.exe", "/nothing"})
        EXPECT_EQ(f.run(WebRequest::get(std::string("http://sandbox.test") + bad))->status(), 404) << bad;
}

TEST(SandboxServer, RecordFilesDropTheirOldestLinesAtTheCap) {
    constexpr size_t kCap = 300;
    SandboxFixture f(kCap);
    // Ten records of 8 bytes and thirty of 9, line ends included, make 350 bytes, enough to pass
    // the cap of 300.
    for (int i = 0; i < 40; ++i) f.push("{\"n\":" + std::to_string(i) + "}", kKey);
    std::string kept = readFile(f.server->ingestFile());
    EXPECT_LE(kept.size(), kCap);
    // Trimming drops old lines but must not empty the file: over half of the cap stays.
    EXPECT_GT(kept.size(), kCap / 2);
    EXPECT_TRUE(kept.starts_with("{\"n\":"));  // whole lines only
    EXPECT_TRUE(kept.ends_with("{\"n\":39}\n"));
}

TEST(SandboxServer, AStopRightAfterTheStartEnds) {
    // An app that quits at once stops its server before the listening thread may have begun, on a
    // busy machine most of all; the stop must end that thread all the same, not wait for it for good.
    testing::TempDir dir;
    SandboxServer server({dir.path() / "data", dir.path() / "promo", kKey, [] { return kClock; }});
    // One server object is used throughout, so this also shows that it can start again after a
    // stop.
    for (int round = 0; round < 300; ++round) {
        ASSERT_TRUE(server.start()) << round;
        server.stop();
    }
}

TEST(SandboxServer, HttpDateForTable) {
    EXPECT_EQ(httpDate(0), "Thu, 01 Jan 1970 00:00:00 GMT");
    EXPECT_EQ(httpDate(784'111'777'000), "Sun, 06 Nov 1994 08:49:37 GMT");
    // The 999 ms are cut off, not rounded up to the next second, and 2000 has a 29 February
    // although it is a century year.
    EXPECT_EQ(httpDate(951'782'400'999), "Tue, 29 Feb 2000 00:00:00 GMT");
}

}  // namespace
}  // namespace host
