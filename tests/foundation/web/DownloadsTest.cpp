// Downloads and the image loader against the sandbox's promotion files: the cache, the queue,
// failures that leave old files, names that cannot be written, and pictures decoded and stored.
#include "foundation/web/DownLoadUtil.h"

#include <gmock/gmock.h>

#include <atomic>

#include "foundation/web/CacheFiles.h"
#include "foundation/web/ImageLoader.h"
#include "foundation/web/WebStackFixture.h"
#include "host/desktop/SdlImageCodec.h"
#include "platform/core/BackgroundTasks.h"
#include "platform/graphics/TextureFetch.h"

using namespace muster;
using ::testing::ElementsAre;

namespace {

constexpr const char* kPromo = "http://sandbox.test/promo/";

class DownloadsTest : public apptest::WebStackFixture {
  protected:
    void SetUp() override {
        WebStackFixture::SetUp();
        // The base SetUp has already made this folder and started the server on it, so the copy
        // goes into an existing directory. It comes before any request, so the pictures and texts
        // are there when a test asks for them.
        std::filesystem::copy(
            std::filesystem::path(MUSTER_ASSET_DIR) / "promo", dir.path() / "promo",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        launchWeb({}, [](engine::GameObject& root) {
            engine::GameObject::create("DownLoadUtil", &root).addComponent<DownLoadUtil>();
            engine::GameObject::create("ImageLoader", &root).addComponent<ImageLoader>();
        });
        // Comes after launchWeb because the codec is handed to the engine launched there. Two
        // tests below call provide again to put a codec of their own in its place.
        app->provide<engine::ImageCodec>(std::make_shared<host::SdlImageCodec>());
    }
    std::string url(const char* file) { return std::string(kPromo) + file; }
};

TEST_F(DownloadsTest, ADownloadIsWrittenToTheCacheAndACachedOneAnswersInsideTheCall) {
    std::vector<int> results;
    DownLoadUtil::downloadText(url("notes.txt"), "", [&](int r) { results.push_back(r); });
    EXPECT_TRUE(results.empty()) << "fetched later";
    ASSERT_TRUE(pumpUntil([&] { return !results.empty(); }));
    EXPECT_THAT(results, ElementsAre(1));
    const std::string cached = CacheFiles::pathOf(url("notes.txt"), 0);
    EXPECT_EQ(readData("caches/" + CacheFiles::nameOf(url("notes.txt"), 0)),
              "Muster promotion: crowd runner, merge board and battle.\n");
    // The temporary stream closes at the end of this statement, so the new bytes are on disk
    // before the next call looks for the file.
    std::ofstream(cached) << "stale";
    DownLoadUtil::downloadText(url("notes.txt"), "ab", [&](int r) { results.push_back(r); });
    EXPECT_THAT(results, ElementsAre(1, 1))
        << "a two-character path is the cache: answered at once, stale or not";
}

TEST_F(DownloadsTest, QueuedDownloadsRunOneByOneEachWithItsOwnCallbackAndFailuresKeepOldFiles) {
    const std::string target = (dataDir() / "catalogue.txt").string();
    // The first download replaces this text, so the final check tells three outcomes apart: still
    // old, replaced by the list, or damaged by one of the two failing requests.
    std::ofstream(target) << "old catalogue";
    std::vector<std::string> results;
    DownLoadUtil::downloadData(url("list.json"), target,
                               [&](int r) { results.push_back("a" + std::to_string(r)); });
    // Same address and same target as the request before: the two are not merged, and both
    // callbacks must hear.
    DownLoadUtil::downloadData(url("list.json"), target,
                               [&](int r) { results.push_back("b" + std::to_string(r)); });
    DownLoadUtil::downloadData(url("missing.dat"), target,
                               [&](int r) { results.push_back("c" + std::to_string(r)); });
    // A null callback is allowed. This request leaves no trace in results, which is why the wait
    // below also needs isloading to be false: three results alone could come while this one is
    // still running.
    DownLoadUtil::downloadData("http://sandbox.test/status/503/x", target, nullptr);
    // Four calls were made: the first is already in flight and has left the list, and the other
    // three wait.
    EXPECT_EQ(DownLoadUtil::Instance()->listLoad.size(), 3u);
    ASSERT_TRUE(pumpUntil([&] { return results.size() == 3 && !DownLoadUtil::Instance()->isloading; }));
    EXPECT_THAT(results, ElementsAre("a1", "b1", "c-1"));
    EXPECT_EQ(readData("catalogue.txt"),
              "{\"games\":[{\"name\":\"Meadow Merge\",\"icon\":\"game-2.svg\"}]}\n")
        << "the failures wrote nothing";
}

TEST_F(DownloadsTest, AStalledDownloadFailsAfterItsTimeOutAndTheQueueMovesOn) {
    std::vector<int> results;
    DownLoadUtil::downloadData("http://sandbox.test/stall/file", "", [&](int r) { results.push_back(r); });
    // The factor of ten shows whose answer is whose: success here gives 10 and failure -10,
    // neither of which the stalled request can produce with its 1 or -1.
    DownLoadUtil::downloadText(url("notes.txt"), "", [&](int r) { results.push_back(r * 10); });
    pump(3);
    EXPECT_TRUE(results.empty());
    // The fixture's clock is moved on, so the time-out passes without real waiting. Widening to 64
    // bits comes before the multiplication, since in 32 bits the product would overflow from 2148
    // seconds on.
    clock->advanceMicros(int64_t(DownLoadUtil::kTimeoutSeconds) * 1'000'000);
    ASSERT_TRUE(pumpUntil([&] { return results.size() == 2; }));
    EXPECT_THAT(results, ElementsAre(-1, 10));
}

TEST_F(DownloadsTest, ACacheNameThatCannotBeWrittenFailsAndIsLogged) {
    // The naming rule keeps a "/" of the extension, and very long addresses give names over 255 bytes.
    std::vector<int> results;
    DownLoadUtil::downloadText("http://sandbox.test/promo/a.b/cd", "", [&](int r) { results.push_back(r); });
    // The 300 added characters alone exceed the 255-byte limit, and Base64 only lengthens what it
    // encodes, giving 4 characters for every 3 bytes.
    DownLoadUtil::downloadText(url("notes.txt?") + std::string(300, 'x'), "",
                               [&](int r) { results.push_back(r); });
    ASSERT_TRUE(pumpUntil([&] { return results.size() == 2; }));
    EXPECT_THAT(results, ElementsAre(-1, -1));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](auto& l) { return l.starts_with("mysdk: DownLoadUtil err"); }));
}

// With no instance the static call must return quietly. The callback gets neither 1 nor -1, so a
// caller that waits for an answer would wait for good.
TEST_F(DownloadsTest, WithoutTheDownloaderNothingIsFetchedAndNobodyHears) {
    engine::GameObject::destroy(DownLoadUtil::Instance());
    pump();
    int calls = 0;
    DownLoadUtil::downloadText(url("notes.txt"), "", [&](int) { ++calls; });
    pump(5);
    EXPECT_EQ(calls, 0);
}

// ---- pictures ----

TEST_F(DownloadsTest, APictureIsDecodedHandedOverStoredAsPngAndServedFromTheCacheNextTime) {
    std::vector<std::shared_ptr<engine::Texture2D>> got;
    ImageLoader::loadImageTexture(url("poster.jpg"), 100, 100, [&](auto texture) { got.push_back(texture); });
    ImageLoader::loadImageTexture(url("poster.jpg"), 100, 100, [&](auto texture) { got.push_back(texture); });
    EXPECT_EQ(ImageLoader::Instance()->listLoad.size(), 1u) << "one at a time";
    // The second request is answered after the first has been stored, so this wait spans a
    // download, a decode, an encode and a decode of the cached file.
    ASSERT_TRUE(pumpUntilBackground([&] { return got.size() == 2; }));
    EXPECT_EQ(got[0]->width(), 720);
    EXPECT_EQ(got[0]->height(), 1280) << "the size hint resizes nothing";
    EXPECT_EQ(got[0]->filterMode, engine::FilterMode::Point) << "the caller's texture, after saving";
    EXPECT_EQ(got[0]->wrapMode, engine::TextureWrapMode::Clamp);
    const std::string cached = readData("caches/" + ImageLoader::url2nameData(url("poster.jpg"), 1));
    // The hex escape stops at P, which is no hex digit, so the literal is exactly the four bytes
    // that substr takes.
    EXPECT_EQ(cached.substr(0, 4), "\x89PNG") << "stored as PNG whatever the extension";
    EXPECT_EQ(got[1]->width(), 720) << "the second came from the cache";
    EXPECT_EQ(got[1]->pixels().size(), got[0]->pixels().size());
}

TEST_F(DownloadsTest, AFailedPictureNeverCallsBackAndTheQueueGoesOn) {
    std::vector<std::string> got;
    ImageLoader::loadImageTexture("http://sandbox.test/status/404/a.png", 0, 0,
                                  [&](auto) { got.push_back("404"); });
    // This one fails at a later step than the 404: the download succeeds, but its text is no
    // picture. Both kinds of failure must free the queue for the request after them.
    ImageLoader::loadImageTexture(url("notes.txt"), 0, 0, [&](auto) { got.push_back("text"); });
    ImageLoader::loadImageTexture(url("game-1.svg"), 0, 0,
                                  [&](auto t) { got.push_back(std::to_string(t->width())); });
    ASSERT_TRUE(pumpUntilBackground([&] { return got.size() == 1 && !ImageLoader::Instance()->isloading; }));
    // Five more frames give a late callback from the two failures a chance to show before the list
    // is compared.
    pump(5);
    EXPECT_THAT(got, ElementsAre("256"));
}

// The desktop codec, whose next decodes and encodes throw as when memory runs out.
class ThrowingCodec final : public engine::ImageCodec {
  public:
    // The arguments are how many of the next calls throw, counted separately for decodes and
    // encodes.
    ThrowingCodec(int decodes, int encodes) : decodes_(decodes), encodes_(encodes) {}
    std::optional<engine::DecodedImage> decode(std::string_view bytes) const override {
        // The count is tested before it is lowered: with 1, the first call sees 1 and throws, the
        // second sees 0 and reaches the real codec.
        if (decodes_-- > 0) throw std::bad_alloc();
        return real_.decode(bytes);
    }
    std::optional<std::string> encodePng(const engine::DecodedImage& image) const override {
        if (encodes_-- > 0) throw std::bad_alloc();
        return real_.encodePng(image);
    }

  private:
    host::SdlImageCodec real_;
    // Mutable because the overrides are const, and atomic because decoding and encoding run on
    // background threads.
    mutable std::atomic<int> decodes_;
    mutable std::atomic<int> encodes_;
};

TEST_F(DownloadsTest, ADecodeOrEncodeThatThrowsFailsThatPictureAloneAndTheQueueGoesOn) {
    // One failure of each kind falls on different pictures. The decode of game-1.svg throws, so it
    // never reaches encoding; game-2.svg decodes and uses up the failing encode; icon.png passes
    // through both.
    app->provide<engine::ImageCodec>(std::make_shared<ThrowingCodec>(1, 1));
    std::vector<std::string> got;
    // The name is captured by value because the callbacks run in later frames, when the loop
    // variable is gone.
    for (const char* file : {"game-1.svg", "game-2.svg", "icon.png"})
        ImageLoader::loadImageTexture(url(file), 0, 0, [&got, file](auto) { got.push_back(file); });
    ASSERT_TRUE(pumpUntilBackground([&] { return got.size() == 2 && !ImageLoader::Instance()->isloading; }));
    EXPECT_THAT(got, ElementsAre("game-2.svg", "icon.png")) << "the first decode threw: no callback";
    auto cached = [&](const char* file) {
        return std::filesystem::exists(dataDir() / "caches" / ImageLoader::url2nameData(url(file), 1));
    };
    // A callback can come before its picture's file is written, so the file needs a wait of its
    // own. The last picture is the one awaited, so the two absences are checked after the queue
    // has passed them.
    ASSERT_TRUE(pumpUntilBackground([&] { return cached("icon.png"); }));
    EXPECT_FALSE(cached("game-1.svg"));
    EXPECT_FALSE(cached("game-2.svg")) << "its encode threw";
    auto mentioned = [&](const std::string& part) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](auto& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(mentioned("decoding failed: std::bad_alloc"));
    EXPECT_TRUE(mentioned("cannot encode PNG: std::bad_alloc"));
}

TEST_F(DownloadsTest, APictureAskedForAgainFromItsCallbackIsFetchedOnceAndServedFromItsFile) {
    int gets = 0;
    // The comparison adds 1 for a request to this exact address and 0 for others, so different
    // traffic does not disturb the count.
    web->setObserver([&](const engine::WebRequest& request) { gets += request.url() == url("icon.png"); });
    std::vector<int> widths;
    auto record = [&widths](std::shared_ptr<engine::Texture2D> texture) {
        widths.push_back(texture->width());
    };
    ImageLoader::loadImageTexture(url("icon.png"), 0, 0, [&](auto texture) {
        record(texture);
        // The texture is handed over before its file is complete. A lookup that simply missed the
        // file here would download again and make gets 2.
        ImageLoader::loadImageTexture(url("icon.png"), 0, 0, record);  // while its file is written
    });
    ASSERT_TRUE(
        pumpUntilBackground([&] { return widths.size() == 2 && !ImageLoader::Instance()->isloading; }));
    EXPECT_THAT(widths, ElementsAre(128, 128));
    EXPECT_EQ(gets, 1) << "the second waited for the file";
}

TEST_F(DownloadsTest, ACachedFileThatNoLongerDecodesIsFetchedAgainAndReplaced) {
    // An output stream creates a file but not its folder, and nothing has been downloaded yet in
    // this test that would have made it.
    CacheFiles::ensureFolder();
    const std::string name = ImageLoader::url2nameData(url("icon.png"), 1);
    std::ofstream(dataDir() / "caches" / name) << "broken";
    std::vector<int> widths;
    ImageLoader::loadImageTexture(url("icon.png"), 0, 0, [&](auto t) { widths.push_back(t->width()); });
    ASSERT_TRUE(pumpUntilBackground([&] { return !widths.empty(); }));
    EXPECT_THAT(widths, ElementsAre(128));
    // The picture is delivered before its replacement is stored, so the file is polled separately.
    // A read that finds it absent or half written just leads to another frame.
    ASSERT_TRUE(pumpUntilBackground([&] { return readData("caches/" + name).starts_with("\x89PNG"); }));
}

TEST_F(DownloadsTest, ATextureFetchComesFromAFileOrAnAddressAndNeverInsideItsCall) {
    auto missing = engine::TextureFetch::fromFile((dataDir() / "nothing.png").string());
    auto file = engine::TextureFetch::fromFile((dir.path() / "promo" / "icon.jpg").string());
    // This local hides the fixture's web client inside the test body; pumpUntilBackground is a
    // member function and still settles the client.
    auto web = engine::TextureFetch::fromUrl(url("banner.png"), 5);
    EXPECT_FALSE(web->isDone());
    ASSERT_TRUE(pumpUntilBackground([&] { return file->isDone() && web->isDone() && missing->isDone(); }));
    EXPECT_EQ(file->texture()->width(), 128);
    EXPECT_EQ(web->texture()->width(), 512);
    // A missing file still reaches isDone, with a null texture as the sign of failure.
    // CreateSprite passes such a null on, as the last check shows.
    EXPECT_EQ(missing->texture(), nullptr);
    EXPECT_EQ(ImageLoader::CreateSprite(web->texture())->pivot, engine::Vec2(0, 0));
    EXPECT_EQ(ImageLoader::CreateSprite(nullptr), nullptr);
}

// A codec that holds each decode until let go, and tells whether it still lives: for an engine
// that goes while a picture is being decoded.
class HeldCodec final : public engine::ImageCodec {
  public:
    // The promise and the flag are held by reference, so both must outlive the codec, including
    // its destructor, which writes the flag.
    HeldCodec(std::shared_future<void> release, std::promise<void>& started, bool& alive)
        : release_(std::move(release)), started_(started), alive_(alive) {
        alive_ = true;
    }
    ~HeldCodec() override { alive_ = false; }
    std::optional<engine::DecodedImage> decode(std::string_view) const override {
        // A promise can be set once and a second set_value throws, so one HeldCodec serves a
        // single decode.
        started_.set_value();
        release_.wait();
        // One opaque white pixel: 1 x 1 with four channels gives the 4 bytes of 255.
        return engine::DecodedImage{1, 1, std::vector<uint8_t>(4, 255)};
    }
    std::optional<std::string> encodePng(const engine::DecodedImage&) const override { return std::nullopt; }

  private:
    std::shared_future<void> release_;
    std::promise<void>& started_;
    // A plain bool is enough because the test reads it while the decoding thread is blocked in
    // decode, or after waitIdle has seen the work end.
    bool& alive_;
};

TEST_F(DownloadsTest, AnEngineThatGoesWhileAPictureDecodesLeavesTheCodecToTheDecodingThread) {
    std::promise<void> release, started;
    bool alive = false;
    app->provide<engine::ImageCodec>(
        std::make_shared<HeldCodec>(release.get_future().share(), started, alive));
    auto fetch = engine::TextureFetch::fromFile((dir.path() / "promo" / "icon.jpg").string());
    // No frame is run before this wait, so the decode has to start on another thread by itself.
    // Without the wait, quit could come before the decode had begun and the case would not be
    // tested.
    started.get_future().wait();
    quit();
    EXPECT_TRUE(alive) << "the decoding thread still holds the codec";
    // Has to come before waitIdle, since the decode stays blocked until the promise is set.
    release.set_value();
    engine::BackgroundTasks::waitIdle(60);
    // Drops the test's own handle first, so that the check below does not depend on what the fetch
    // may still hold.
    fetch.reset();
    EXPECT_FALSE(alive) << "idle means the thread let go of all it held";
}

}  // namespace
