// The flat remote keys of the services layer and the game: what each row stores and applies, the
// rows whose component may be absent, and the order that decides where an error ends the parse.
#include <gmock/gmock.h>

#include "services/remote_config/RemoteFixture.h"

#include "ads/core/AdsHelper.h"
#include "services/analytics/FIRhelper.h"
#include "services/remote_config/FlatRemoteKeys.h"

using namespace muster;
using ::testing::HasSubstr;

namespace {

class FlatRemoteKeysTest : public servicetest::RemoteFixture {};

TEST_F(FlatRemoteKeysTest, TheTablesHoldEveryRow) {
    // Fixed counts, so a row added to or dropped from a table has to be matched here.
    EXPECT_EQ(flat_remote_keys::servicesRowCount(), 52u);
    EXPECT_EQ(flat_remote_keys::gameRowCount(), 17u);
}

TEST_F(FlatRemoteKeysTest, RowsStoreUnderTheirSettingAndApplyAtOnce) {
    startScene();
    parse({{"cf_threshold_troas", "40"},
           {"cf_ntcl_closeclick", "1"},
           {"cf_use_native_cl", "0"},
           {"LvShowRate", ",2,9,"},
           {"cf_url_mylog", "http://sandbox.test/log"},
           {"cf_splash_vn", "3"},
           {"cf_show_langage", "0"},
           {"cf_log_vorlith", "2"},
           {"cf_ntcl_flic", "1,2,3,4"},
           {"cf_bnnt_showmedia", "1"},
           {"cf_count_show_aodiomob", "5"},
           {"cf_chooseage", "0"},
           {"cf_speed_powerbar", "1.5,2"}});
    ASSERT_TRUE(parsedToTheEnd()) << errorLine();
    // The text is divided by 10,000 before it is applied, 40 giving 0.004, while the setting keeps
    // the plain 40.
    EXPECT_FLOAT_EQ(FIRhelper::ValueDailyAdRevenew, 0.004f);
    EXPECT_EQ(storedInt("cf_threshold_troas"), 40);
    // The stored name may differ from the remote key. Renaming it to match would cut the code that
    // reads it off from the value.
    EXPECT_EQ(storedInt("cf_ntcl_clos_w_click"), 1) << "stored under the reader's name";
    EXPECT_EQ(storedInt("cf_ntcl_closeclick"), -12345);
    EXPECT_EQ(AdsHelper::Instance()->isNtclCloseWhenClick, 1);
    EXPECT_EQ(AdsHelper::Instance()->useNativeCollapse, 0);
    EXPECT_EQ(storedText("mem_lv_showrate"), ",2,9,");
    EXPECT_EQ(storedText("mem_url_log"), "http://sandbox.test/log");
    EXPECT_EQ(storedInt("cf_show_splash_vn"), 3);
    EXPECT_EQ(storedInt("cf_show_langage"), 0) << "the single digit 0 is present";
    // Only 1 switches this on; the 2 sent above is stored as 0, not as it came.
    EXPECT_EQ(storedInt("cf_enable_log_vor_lith"), 0) << "compared with 1";
    EXPECT_EQ(storedText("mem_cf_ntcl_flic"), "1,2,3,4");
    // The text is stored whole and also split into four ints for the platform call.
    EXPECT_TRUE(hasLine(plugin, "setCfNtCl(int 1,int 2,int 3,int 4)"));
    EXPECT_TRUE(hasLine(plugin, "setTypeBnnt(boolean true)"));
    EXPECT_EQ(AdAudioHelper::Instance()->CfCountShowAudioMob, 5);
    EXPECT_EQ(storedInt("cf_chooseage"), 0);
    EXPECT_EQ(storedText("cf_speed_powerbar"), "1.5,2");
}

TEST_F(FlatRemoteKeysTest, TheIdfaLevelIsStoredOnlyUntilAZeroIs) {
    startScene();
    parse({{"level_show_request_IDFA_iOS", "0"}});
    EXPECT_EQ(storedInt("lv_show_request_idfa"), 0);
    // Runs in the same scene, so the 0 from the first parse is still stored when the 5 arrives.
    parse({{"level_show_request_IDFA_iOS", "5"}});
    EXPECT_EQ(storedInt("lv_show_request_idfa"), 0) << "a stored 0 keeps later values out";
}

TEST_F(FlatRemoteKeysTest, NativeRevenueFactorsAreClampedAndStoredAsTheyEnd) {
    // The text is a percentage: it is divided by 100 and then held between 0 and 100. "150" gives
    // 1.5, "20000" would give 200 and becomes 100, and "-5" becomes 0.
    const std::pair<const char*, float> cases[] = {
        {"150", 1.5f}, {"20000", 100.f}, {"-5", 0.f}, {"0.5", 0.005f}};
    for (auto [text, factor] : cases) {
        startScene();
        parse({{"cf_post_ad_ntsplash", text}, {"cf_post_ad_ntfull2", text}});
        EXPECT_FLOAT_EQ(FIRhelper::perPostAdsNtSplash, factor) << text;
        EXPECT_FLOAT_EQ(FIRhelper::perPostAdsNtFull2, factor) << text;
        // The setting holds the clamped factor, so a later launch does not have to convert it
        // again.
        EXPECT_FLOAT_EQ(settings->getFloat("cf_post_ad_ntsplash", -1), factor) << text;
    }
}

TEST_F(FlatRemoteKeysTest, BillboardDefaultsJoinPicturesAndLongLinksAndNeedTheManager) {
    startScene();
    const std::string link20 = "market://x.y/abcdefg";  // 20 characters
    parse({{"adcanvas_df_v1_android",
            R"({"6x5":[{"img":"a.png","link":")" + link20 + R"("},{"img":"b.png","link":"short"}]})"},
           {"adcanvas_cf_list_show_and", "1,0"}});
    ASSERT_TRUE(parsedToTheEnd()) << errorLine();
    // Creatives are joined by "#", each with its link after ";". The 20-character link is kept,
    // while "short" is too short and its picture stands alone.
    EXPECT_EQ(storedText("adcanvas_v1_6x5"), "a.png;" + link20 + "#b.png");
    EXPECT_TRUE(logged("mysdk: fir adcanvas get cf5=a.png;" + link20 + "#b.png"));
    // Stops the test here if the size is missing, as at() below would throw.
    ASSERT_TRUE(AdCanvasHelper::Instance()->dicDefault.count(AdCanvasSize::Size6x5));
    EXPECT_EQ(AdCanvasHelper::Instance()->dicDefault.at(AdCanvasSize::Size6x5).list.size(), 2u)
        << "the manager re-read the creatives";
    EXPECT_EQ(storedText("cf_list_adcanvas"), "1,0");

    // Without the billboard manager its rows are passed over without an error, so the rows after
    // them still run.
    startScene({.billboards = false});
    parse(
        {{"adcanvas_cf_list_show_and", "1,0"}, {"cf_adcanvas_loadotherfgg", "0"}, {"cf_list_adaudio", "1"}});
    EXPECT_TRUE(parsedToTheEnd()) << errorLine();
    EXPECT_EQ(storedText("cf_list_adcanvas"), "<none>") << "not read without the billboard manager";
    EXPECT_EQ(storedInt("cf_adcanvas_loadotherfgg"), -12345);
    EXPECT_EQ(storedText("cf_list_adaudio"), "1") << "the audio row still runs";
    EXPECT_TRUE(logged("mysdk: adau AdAudioHelper initListAdAu=1"));

    // The link may be short but not absent: a creative without one ends the parse with an error.
    startScene();
    parse({{"adcanvas_df_v1_android", R"({"6x5":[{"img":"a.png"}]})"}, {"cf_lv_ktro", "1"}});
    EXPECT_THAT(errorLine(), HasSubstr("link"));
}

TEST_F(FlatRemoteKeysTest, AMissingComponentOrAMalformedIntEndsTheParseWhereItStands) {
    startScene({.audio = false});
    // Unlike billboards, a missing audio manager is an error. The row stores its setting before it
    // needs the manager, so the value stays although the parse ends there.
    parse({{"cf_list_adaudio", "0,1"}, {"cf_chooseage", "0"}});
    EXPECT_THAT(errorLine(), HasSubstr("the audio-ad manager is absent"));
    EXPECT_EQ(storedText("cf_list_adaudio"), "0,1") << "the setting was written before";
    EXPECT_EQ(storedInt("cf_chooseage"), -12345) << "the game-side rows are skipped";

    startScene({.admob = false});
    parse({{"cf_admob_targeting", "1,0,3"}});
    EXPECT_THAT(errorLine(), HasSubstr("the AdMob adapter is absent"));

    startScene();
    // The error names the key whose text is no int. The rows run in table order, so
    // `cf_show_first_open`, which comes later, is never stored.
    parse({{"cf_lv_checkcon", "fifty"}, {"cf_show_first_open", "0"}});
    EXPECT_THAT(errorLine(), HasSubstr("cf_lv_checkcon"));
    EXPECT_EQ(storedInt("cf_show_first_open"), -12345);
}

}  // namespace
