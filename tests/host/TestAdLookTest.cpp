// The test ads as the app draws them over the game, at the three screen shapes (9:16, 9:20,
// 3:4): each ad in its network's colour where its layout puts it, a stacked ad over the first,
// and no control of the game beneath a bottom banner. With MUSTER_TEST_AD_SHOTS=DIR the
// pictures are written there too, to be looked at.

#include <gtest/gtest.h>

#include <fstream>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "host/App.h"
#include "host/desktop/GlRenderer.h"
#include "host/sandbox/TestAdLayout.h"
#include "host/sandbox/TestAdPresenter.h"
#include "platform/core/Log.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiWalk.h"

namespace host {
namespace {

using engine::AdKind;

struct Shot {
    // Goes into the trace text and the picture's file name; the control check further down also
    // picks its shot by this text.
    const char* name;
    // Shown in this order, so a later full-screen ad lies over an earlier one.
    std::vector<TestAdShow> ads;
    double watched = 0;  // seconds on the wall clock after the shows
};

std::vector<Shot> shots() {
    // Position and frame keep their defaults here; only the banner helper below sets a position,
    // and the in-game ads give their frames directly.
    auto full = [](const char* network, AdKind kind) {
        return TestAdShow{.network = network, .kind = kind, .placement = "full_level_end"};
    };
    auto banner = [](const char* network, AdKind kind, BannerPosition position) {
        return TestAdShow{.network = network, .kind = kind, .placement = "banner_home", .position = position};
    };
    return {
        {"interstitial", {full("admob", AdKind::Interstitial)}},
        {"interstitial_live", {full("admob_low", AdKind::Interstitial)}, 1.5},
        {"native_full", {full("ironsource", AdKind::NativeFull)}},
        {"native_icon_full", {full("mytarget", AdKind::NativeIconFull)}},
        {"rewarded", {full("yandex", AdKind::Rewarded)}, 2},
        {"rewarded_earned", {full("admob", AdKind::Rewarded)}, 5},
        {"rewarded_interstitial", {full("ironsource", AdKind::RewardedInterstitial)}, 1},
        {"rewarded_full", {full("mytarget", AdKind::RewardedFull)}, 1},
        {"app_open", {full("admob", AdKind::AppOpen)}},
        {"stacked", {full("admob", AdKind::Interstitial), full("ironsource", AdKind::NativeFull)}},
        {"banners",
         {banner("admob", AdKind::Banner, BannerPosition::Top),
          banner("yandex", AdKind::Rectangle, BannerPosition::Centre),
          banner("mytarget", AdKind::BannerNative, BannerPosition::Bottom)}},
        {"collapsibles",
         {banner("admob", AdKind::CollapsibleBanner, BannerPosition::Top),
          banner("ironsource", AdKind::CollapsibleNative, BannerPosition::Bottom)}},
        {"in_game",
         {{.network = "admob",
           .kind = AdKind::Native,
           .placement = "native_home",
           .frame = engine::UiRect{40, 300, 300, 160}},
          {.network = "adverty",
           .kind = AdKind::Billboard,
           .placement = "billboard_road",
           .frame = engine::UiRect{200, 520, 300, 120}},
          {.network = "audiomob", .kind = AdKind::Audio, .placement = "audio_run"}}},
        {"bottom_banner", {banner("admob", AdKind::Banner, BannerPosition::Bottom)}},
    };
}

struct Size {
    int w, h;
};
constexpr Size kSizes[] = {{540, 960}, {540, 1200}, {768, 1024}};

// Each size gets one app with a data folder of its own, and all the shots run through that app in
// turn. A shot therefore has to take down what it showed before the next begins, or its ads would
// be in the next picture.
TEST(TestAdLook, EveryKindShowsInItsNetworksColourWhereItsLayoutPutsIt) {
    engine::Log::setQuiet(true);
    const char* keep = std::getenv("MUSTER_TEST_AD_SHOTS");
    for (Size size : kSizes) {
        testing::TempDir dir;
        std::string data = (dir.path() / "data").string();
        std::string sizeText = std::to_string(size.w) + "x" + std::to_string(size.h);
        // The launch's first ad finds no fill (AdMob's native full-screen ads, the low floor's
        // interstitial): the shots are of the ads shown here.
        const std::string sandbox = (dir.path() / "sandbox.json").string();
        // The two raw strings join into one JSON object of network, then kind, then whether it
        // fills. The unnamed stream closes at the end of the statement, so the text is on disk
        // before the app starts.
        std::ofstream(sandbox)
            << R"({"fill_by_kind": {"admob": {"native_full": false, "native_icon_full": false},)"
            << R"( "admob_low": {"interstitial": false}}})";
        // These pointers borrow from data, sizeText and sandbox, which must stay alive and
        // unchanged while the options are parsed.
        const char* argv[] = {"muster-drive",   "--data-dir", data.c_str(),    "--size",
                              sizeText.c_str(), "--sandbox",  sandbox.c_str(), "-"};
        // The 8 is the number of entries in argv and has to change with them.
        auto parsed = parseOptions(Program::Driver, 8, argv, MUSTER_ASSET_DIR);
        ASSERT_TRUE(parsed.options) << parsed.message;
        App app(*parsed.options, AppMode::Headless);
        for (int i = 0; i < 8 * 60; ++i) app.step();  // past the splash, onto the first screen
        ASSERT_TRUE(app.renderer());

        for (const Shot& shot : shots()) {
            const std::string what = std::string(shot.name) + " at " + sizeText;
            std::vector<PresentedAdId> ids;
            // The ids are kept so that every ad of the shot can be hidden at its end.
            for (const TestAdShow& ad : shot.ads) ids.push_back(app.testAds().show(ad, {}));
            // Counted at 60 steps to the second: 1.5 gives 90 steps, and 0 draws at once.
            for (int i = 0; i < int(shot.watched * 60); ++i) app.step();
            ASSERT_TRUE(app.draw()) << what;
            // The folder comes from the environment variable; when that is unset keep is null and
            // no picture is written.
            if (keep)
                app.renderer()->saveScreenshot((std::filesystem::path(keep) / (what + ".png")).string());
            const std::vector<uint8_t> pixels = app.renderer()->readPixels();
            // Four bytes to a pixel, rows size.w wide, fractions of a coordinate dropped. At width
            // 540 the point (270, 2) starts at byte (2 * 540 + 270) * 4 = 5400. Alpha is not read
            // but taken as 1.
            auto colourAt = [&](float x, float y) {
                const uint8_t* p = &pixels[(size_t(y) * size_t(size.w) + size_t(x)) * 4];
                return engine::Colour(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1);
            };
            const engine::Screen& screen = engine::Screen::of(app.engine());
            // The rectangles come from the layout function, given the app's own safe area and dpi,
            // so the probes follow the layout instead of holding fixed coordinates.
            const TestAdScreen on{{float(size.w), float(size.h)}, screen.safeArea(), screen.dpi()};
            // The top ad's edge, or each banner's top edge, shows its network's colour.
            for (size_t i = 0; i < shot.ads.size(); ++i) {
                const TestAdShow& ad = shot.ads[i];
                // In the stacked shot this skips the first ad and probes the second. Banners are
                // not full screen, so each of them is probed.
                if (engine::isFullScreen(ad.kind) && i + 1 < shot.ads.size()) continue;  // covered
                TestAdView view;
                view.kind = ad.kind;
                view.position = ad.position;
                view.frame = ad.frame;
                const TestAdRects r = layoutTestAd(view, on);
                // A full-screen ad is probed near the left edge on the body's first row, any other
                // ad at mid-width two pixels below its top. A banner body at x 40, y 300 and 300
                // wide is probed at (190, 302).
                const engine::UiRect probe =
                    engine::isFullScreen(ad.kind)
                        ? engine::UiRect{2, r.body.y, 1, 1}
                        : engine::UiRect{r.body.x + r.body.w / 2, r.body.y + 2, 1, 1};
                const engine::Colour got = colourAt(probe.x, probe.y);
                const engine::Colour want = testAdColour(ad.network);
                // The tolerance is about 15 steps of a 0 to 255 channel.
                EXPECT_NEAR(got.r, want.r, 0.06) << what << ": " << ad.network;
                EXPECT_NEAR(got.g, want.g, 0.06) << what << ": " << ad.network;
                EXPECT_NEAR(got.b, want.b, 0.06) << what << ": " << ad.network;
                // Only the lone bottom banner is held against the game's controls; the other shots
                // stop at the colour check.
                if (std::string(shot.name) != "bottom_banner") continue;
                for (const engine::VisibleControl& c :
                     engine::EventSystem::of(app.engine()).visibleControls())
                    if (c.control) {
                        // Rectangles that merely touch pass: a control ending at y 900 above a
                        // banner starting there overlaps by a height of 0.
                        const engine::UiRect overlap = engine::intersectRects(c.rect, r.body);
                        EXPECT_TRUE(overlap.w <= 0 || overlap.h <= 0)
                            << what << ": the banner covers " << c.name;
                    }
            }
            // All the ads go before the pause is checked, since a stacked shot has two of them up.
            // The engine must be running again once none is left.
            for (PresentedAdId id : ids) app.testAds().hide(id);
            EXPECT_FALSE(app.engine().paused()) << what;
        }
    }
    engine::Log::reset();
}

}  // namespace
}  // namespace host
