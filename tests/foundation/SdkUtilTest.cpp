// Clocks, dates, number texts and screen queries of the services layer's toolbox.
#include "foundation/SdkUtil.h"

#include "app/AppFixture.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/PlayerPrefsUtil.h"
#include "platform/device/Device.h"
#include "platform/ui/Screen.h"

using namespace muster;

namespace {

// Pins exact results of static helpers, so a changed rounding rule, limit or stored key shows up
// as a failed value. The date and text tests call pure functions and need no app. The fixture
// tests launch one first, because clock, screen, device and settings answers then come from that
// app, and the tests change those sources and read the helpers again. Two things persist between
// calls within a test, the screen size captured first and the stored settings, so the order of
// statements matters there.
class SdkUtilTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
    }
};

// Breaks a DateTime into parts so that a test can compare a date or time as one number, for
// example 2001-09-09 as 20010909. civil() fills the fields by position, so their order must match
// the order of its return list.
struct Civil {
    int year, month, day, hour, minute, second, millisecond;
};
Civil civil(const DateTime& t) {
    return {t.year(), t.month(), t.day(), t.hour(), t.minute(), t.second(), t.millisecond()};
}

TEST(SdkUtilDates, StampsAboveOneTrillionAreMillisecondsTheRestSeconds) {
    // The limit itself still counts as seconds: 10^12 seconds lies in the year 33658. One more is
    // read as milliseconds, about 10^9 seconds, which is 2001. The time of day is 01:46:40 in both
    // readings, hence 14640 twice.
    Civil seconds = civil(SdkUtil::timeStamp2DateTime(1'000'000'000'000));
    EXPECT_EQ(seconds.year, 33658);
    EXPECT_EQ(seconds.month, 9);
    EXPECT_EQ(seconds.day, 27);
    EXPECT_EQ(seconds.hour * 10000 + seconds.minute * 100 + seconds.second, 14640);
    DateTime justMillis = SdkUtil::timeStamp2DateTime(1'000'000'000'001);
    Civil millis = civil(justMillis);
    EXPECT_EQ(millis.year * 10000 + millis.month * 100 + millis.day, 20010909);
    EXPECT_EQ(millis.hour * 10000 + millis.minute * 100 + millis.second, 14640);
    EXPECT_EQ(millis.millisecond, 1);
    EXPECT_EQ(justMillis.kind(), DateTimeKind::Utc);
    Civil epoch = civil(SdkUtil::timeStamp2DateTime(0));
    EXPECT_EQ(epoch.year * 10000 + epoch.month * 100 + epoch.day, 19700101);
    EXPECT_EQ(SdkUtil::toTimestamp(justMillis), 1'000'000'000'001);
    // An instant before 1970 keeps its sign and its half second on the way through DateTime and
    // back.
    EXPECT_EQ(SdkUtil::toTimestamp(DateTime::fromUnixMillis(-1'500)), -1'500);
}

TEST(SdkUtilDates, DayCountTreatsEveryYearAs365Days) {
    auto at = [](int y, int m, int d) { return DateTime::fromCivil(y, m, d, 12).unixMillis(); };
    struct Case {
        int64_t from, to;
        int days;
    };
    // The result is the first date minus the second, so swapped arguments change the sign. With
    // 365 days to a year, 31 December of the leap year 2024 is day 366 and falls on the same count
    // as 1 January 2025, which gives 0. After the ordinary year 2023 the same step gives 1.
    for (Case c : {Case{at(2025, 1, 1), at(2024, 12, 31), 0}, Case{at(2024, 1, 1), at(2023, 12, 31), 1},
                   Case{at(2030, 3, 10), at(2030, 3, 1), 9}, Case{at(2030, 3, 1), at(2030, 3, 10), -9}})
        EXPECT_EQ(SdkUtil::SubDay(c.from, c.to), c.days);
    // Seconds and milliseconds mix: both read as instants.
    EXPECT_EQ(SdkUtil::SubDay(at(2030, 3, 10), at(2030, 3, 1) / 1000), 9);
    // The DateTime overload counts elapsed time, not calendar days: from 1 March 12:00 to 3 March
    // 06:00 is 42 hours, which holds one whole day, although the dates are two apart.
    EXPECT_EQ(SdkUtil::SubDay(DateTime::fromCivil(2030, 3, 3, 6), DateTime::fromCivil(2030, 3, 1, 12)), 1);
}

TEST(SdkUtilTexts, MoneyAndTimeTexts) {
    struct Case {
        int64_t value;
        const char* compact;
        const char* dotted;
    };
    // The compact form starts at 10,000 and cuts instead of rounding, so 999,999 is 999K and
    // 1,500,000 is 1M. Negative amounts are never shortened in these cases, but the dotted form
    // still groups their digits.
    for (Case c :
         {Case{9'999, "9999", "9.999"}, Case{10'000, "10K", "10.000"}, Case{999'999, "999K", "999.999"},
          Case{1'500'000, "1M", "1.500.000"}, Case{2'000'000'000, "2B", "2.000.000.000"},
          Case{100, "100", "100"}, Case{-12'345, "-12345", "-12.345"}}) {
        EXPECT_EQ(SdkUtil::convertMoneyToString(c.value), c.compact);
        EXPECT_EQ(SdkUtil::converMoney(c.value), c.dotted);
    }
    // Below a thousand the number stays whole; above it the last three digits are dropped and the
    // rest is grouped with dots, so 1,234,567 becomes 1234 and then 1.234.
    EXPECT_EQ(SdkUtil::converMoneyK(999), "999");
    EXPECT_EQ(SdkUtil::converMoneyK(12'345), "12");
    EXPECT_EQ(SdkUtil::converMoneyK(1'234'567), "1.234");
    // This variant groups with commas and gives an empty text for zero and below, so a caller that
    // wants a visible 0 has to supply it.
    for (auto [value, text] : {std::pair{7, "7"},
                               {999, "999"},
                               {1'000, "1,000"},
                               {1'000'000, "1,000,000"},
                               {12'345, "12,345"},
                               {0, ""},
                               {-4, ""}})
        EXPECT_EQ(SdkUtil::getMoney(value), text);
    // Hours are neither padded nor carried into days: 3,723 is 1 hour, 2 minutes and 3 seconds,
    // and 90,000 seconds reads as 25 hours.
    EXPECT_EQ(SdkUtil::int2TimeString(59), "0:00:59");
    EXPECT_EQ(SdkUtil::int2TimeString(3'723), "1:02:03");
    EXPECT_EQ(SdkUtil::int2TimeString(90'000), "25:00:00");
}

TEST_F(SdkUtilTest, ClockComesFromTheInjectedWallClock) {
    EXPECT_EQ(SdkUtil::CurrentTimeMilis(), apptest::kStartUtcMillis);
    // One step moves the injected clock by 16 ms, and the helper must follow it exactly; a read of
    // the host's own clock would fail both checks.
    app->step();
    EXPECT_EQ(SdkUtil::CurrentTimeMilis(), apptest::kStartUtcMillis + 16);
}

TEST_F(SdkUtilTest, ScreenShapeDensityAndMemory) {
    auto& screen = engine::Screen::of(*app);
    struct Case {
        int w, h;
        bool tablet;
    };
    // The tablet answer follows the shape and not the orientation: 1536 x 2048 and its turned twin
    // both have a ratio of 1.33, against 2.22 for 1080 x 2400. A width of zero must give a plain
    // no.
    for (Case c :
         {Case{1080, 2400, false}, Case{1536, 2048, true}, Case{2048, 1536, true}, Case{0, 900, false}}) {
        screen.setSize(c.w, c.h);
        EXPECT_EQ(SdkUtil::isiPad(), c.tablet) << c.w << "x" << c.h;
    }
    // A reported density of 1 is replaced by 1.5, while 320 passes unchanged.
    screen.setDpi(1);
    EXPECT_FLOAT_EQ(SdkUtil::ScreenDpi(), 1.5f);
    screen.setDpi(320);
    screen.setSize(1080, 2400);
    EXPECT_FLOAT_EQ(SdkUtil::ScreenDpi(), 320);
    // Units turn into pixels by density / 160, so 50 units at 320 are 100 pixels. The phone
    // banner's height is 60 units, here 120 pixels.
    EXPECT_FLOAT_EQ(SdkUtil::GetSizeBanner(50), 100);
    EXPECT_FLOAT_EQ(SdkUtil::getHeightBanner(), 120);
    EXPECT_EQ(SdkUtil::ScreenOriginSize(), (std::pair{1080, 2400}));
    screen.setSize(540, 960);
    EXPECT_EQ(SdkUtil::ScreenOriginSize(), (std::pair{1080, 2400})) << "captured once";
    EXPECT_EQ(SdkUtil::getAndroidBuildVersion(), sandbox.sdkLevel) << "the platform's SDK level";
}

// A banner's width follows the reported density alone, its height the corrected one; a tablet
// takes 90 units of width whatever it asks and 100 of height.
TEST_F(SdkUtilTest, BannerSizesByShapeAndDensity) {
    auto& screen = engine::Screen::of(*app);
    struct Case {
        int w, h;
        float dpi;
        int dp;
        float width, height;
    };
    // The last row separates the two densities: the width is 90 * 1 / 160 = 0.5625 from the
    // reported value, the height 100 * 1.5 / 160 = 0.9375 from the corrected one.
    for (Case c : {Case{1080, 2400, 320, 50, 100, 120}, Case{1080, 2400, 480, 320, 960, 180},
                   Case{1536, 2048, 320, 50, 180, 200}, Case{2048, 1536, 320, 320, 180, 200},
                   Case{1536, 2048, 1, 50, 0.5625f, 0.9375f}}) {
        screen.setSize(c.w, c.h);
        screen.setDpi(c.dpi);
        EXPECT_FLOAT_EQ(SdkUtil::GetSizeBanner(c.dp), c.width) << c.w << "x" << c.h << " at " << c.dpi;
        EXPECT_FLOAT_EQ(SdkUtil::getHeightBanner(), c.height) << c.w << "x" << c.h << " at " << c.dpi;
    }
}

TEST_F(SdkUtilTest, ResolutionIsAShareOfTheFirstCapturedSizeAndMemoryClassIs4000Mb) {
    auto& screen = engine::Screen::of(*app);
    auto& device = engine::Device::of(*app);
    std::vector<std::pair<int, int>> asked;
    // The hook only records what was asked for, so the test sets the lowered screen size itself.
    device.onSetResolution = [&](int w, int h) { asked.emplace_back(w, h); };
    screen.setSize(1080, 2401);
    SdkUtil::setScreenResolution(75);  // captures 1080 x 2401 first
    screen.setSize(810, 1800);         // the lowered resolution does not move the origin
    SdkUtil::setScreenResolution(50);
    // Shares are cut to whole pixels: 75 % of 2401 is 1800.75 and becomes 1800. The second request
    // is half of 1080 x 2401; taken from the lowered size it would have been 405 x 900.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{810, 1800}, {540, 1200}}));
    EXPECT_EQ(SdkUtil::ScreenOriginSize(), (std::pair{1080, 2401}));
    for (auto [memory, strong] : {std::pair{4000, true}, {3999, false}}) {
        device.systemMemoryMb = memory;
        EXPECT_EQ(SdkUtil::isDevicesStrong(), strong) << memory;
    }
}

TEST_F(SdkUtilTest, PlayerNameIsStoredOrMadeUpFromTheDeviceClock) {
    std::string made = SdkUtil::genPlayerName();
    // An assertion and not an expectation, because the lines below index into the name and a
    // shorter one would put them out of range.
    ASSERT_EQ(made.size(), 7u + 2 + 4);  // "Player_", two letters, the clock's last four digits
    EXPECT_EQ(made.substr(0, 7), "Player_");
    EXPECT_TRUE(std::islower(made[7]) && std::islower(made[8]));
    // The expected digits carry no leading zeros, so the length of four above holds only while the
    // start instant's seconds end in 1000 or more.
    EXPECT_EQ(made.substr(9), std::to_string(apptest::kStartUtcMillis / 1000 % 10'000));
    EXPECT_FALSE(settings->hasKey("mem_name_player")) << "a made-up name is not stored";
    PlayerPrefsBase::Instance().setString("mem_name_player", "Kit");
    EXPECT_EQ(SdkUtil::genPlayerName(), "Kit");
}

TEST_F(SdkUtilTest, GameSettingsReadTheirDefaultsOnAFreshInstall) {
    EXPECT_EQ(PlayerPrefsUtil::MusicSetting(), 1);
    EXPECT_EQ(PlayerPrefsUtil::VibrationSetting(), 1);
    // Five switches are added up, each with a default of 1, so a failure here does not tell which
    // of them changed.
    EXPECT_EQ(PlayerPrefsUtil::ActiveChooseLanguagecf() + PlayerPrefsUtil::ActiveChooseAgecf() +
                  PlayerPrefsUtil::Loadingcf() + PlayerPrefsUtil::nativeSettingcf() +
                  PlayerPrefsUtil::nativeLuckySpincf(),
              5);
    EXPECT_FLOAT_EQ(PlayerPrefsUtil::maxMoveWhen1(), 0.8f);
    EXPECT_EQ(
        PlayerPrefsUtil::countLose() + PlayerPrefsUtil::countTheme() + PlayerPrefsUtil::currentModeGame(), 0);
    EXPECT_EQ(PlayerPrefsUtil::chessInfo(), "");
    EXPECT_FALSE(PlayerPrefsUtil::LinkYoutobeConfig().empty());
    // Has to stay ahead of the two setters below, which do store values.
    EXPECT_TRUE(settings->keys().empty()) << "reads write nothing";
    PlayerPrefsUtil::MusicSetting(0);
    PlayerPrefsUtil::chessInfo("{}");
    // Reads the raw keys with fallbacks that differ from the written values, so a missing key
    // cannot pass. The key texts are part of the saved data: under a new name, settings stored
    // earlier would no longer be found.
    EXPECT_EQ(settings->getInt("key_config_music", -1), 0);
    EXPECT_EQ(settings->getString("chess_info", "?"), "{}");
    EXPECT_EQ(PlayerPrefsBase::Instance().getKey(""), "");
    EXPECT_TRUE(PlayerPrefsBase::Instance().HasKey("chess_info"));
}

}  // namespace
