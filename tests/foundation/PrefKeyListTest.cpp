// The stored-key lists against what the app stored before the keys were listed: the names and
// defaults its readers used, and the settings a fresh install and four played levels (a backward
// one among them) leave in settings.db (captured with the driver, seed 1, in data/).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "foundation/PlayerPrefsBase.h"
#include "foundation/PrefKeyLists.h"
#include "host/TempDir.h"
#include "host/desktop/SqliteSettingsBackend.h"
#include "platform/engine/Engine.h"
#include "platform/settings/MemorySettingsBackend.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/time/Clocks.h"

namespace muster {
namespace {

namespace fs = std::filesystem;

// Every read of a stored key before the lists, with the default each reader gave it; a name
// ending in '*' is a prefix of keys made at run time. Texts are quoted.
struct ReadBefore {
    const char* name;
    PrefKind kind;
    std::vector<std::string> defaults;
};
const std::vector<ReadBefore> kReadsBefore = {
    // shell
    {"mem_gl_count_play", PrefKind::Int, {"0"}},
    {"mem_gl_count_acdy", PrefKind::Int, {"0"}},
    {"mem_ver_app_ins", PrefKind::Int, {"-1"}},
    {"mem_year_4new", PrefKind::Int, {"-1"}},
    {"mem_month_4new", PrefKind::Int, {"-1"}},
    {"mem_day_4new", PrefKind::Int, {"-1"}},
    {"mem_af_media_source", PrefKind::Text, {"'UnKnown'"}},
    {"mem_af_media_campain", PrefKind::Text, {"'UnKnown'"}},
    {"mem_af_adset", PrefKind::Text, {"''"}},
    {"mem_af_ad", PrefKind::Text, {"''"}},
    {"mem_af_ad_id", PrefKind::Text, {"''"}},
    {"mem_tot_tim_gpla", PrefKind::Int, {"0"}},
    {"mem_status_play", PrefKind::Int, {"0"}},
    {"mem_lv_play_4_log", PrefKind::Int, {"1"}},
    {"mem_mode_play_4_log", PrefKind::Text, {"''"}},
    {"mem_dif_play_4_log", PrefKind::Int, {"1"}},
    {"time_splash_scr", PrefKind::Int, {"8"}},
    {"cf_show_splash_vn", PrefKind::Int, {"0"}},
    {"cf_duration_splash_vn", PrefKind::Int, {"0"}},
    {"cf_show_langage", PrefKind::Int, {"0"}},
    {"mem_show_langage", PrefKind::Int, {"0"}},
    {"mem_set_lang", PrefKind::Text, {"''"}},
    {"cf_show_first_open", PrefKind::Int, {"1"}},
    {"cf_ss_show2_first", PrefKind::Int, {"1000"}},
    {"is_unload_when_lowmem", PrefKind::Int, {"0"}},
    {"cf_count_open_checkcon", PrefKind::Int, {"10"}},
    {"cf_lv_checkcon", PrefKind::Int, {"50"}},
    {"mem_lv_showrate", PrefKind::Text, {"',4,22,41,'"}},
    {"is_show_rate", PrefKind::Int, {"0"}},
    {"mem_ver_data_noti", PrefKind::Int, {"0"}},
    {"my_more_game_data_mem", PrefKind::Text, {"''"}},
    {"my_more_game_btmore_mem", PrefKind::Text, {"''"}},
    // ads: three keys with two defaults each
    {"cf_open_ad_type", PrefKind::Int, {"3"}},
    {"cf_open_ad_showat", PrefKind::Int, {"1", "-1"}},
    {"cf_open_ad_show_firstopen", PrefKind::Int, {"1", "0"}},
    {"cf_open_ad_level_show", PrefKind::Int, {"1", "3"}},
    {"cf_open_ad_deltime", PrefKind::Int, {"30"}},
    {"cf_open_ad_wait_first", PrefKind::Int, {"60"}},
    {"mem_df0_open_id", PrefKind::Text, {"''"}},
    // the adapters' unit ids by network, read with the scene's id as the default
    {"mem_df{}_bn_id*", PrefKind::Text, {"''"}},
    {"mem_df{}_full_id*", PrefKind::Text, {"''"}},
    {"mem_df{}_gift_id*", PrefKind::Text, {"''"}},
    {"key_mem_rm_ads", PrefKind::Int, {"0"}},
    // foundation
    {"mem_countryCode", PrefKind::Text, {"''"}},
    {"mem_languageCode", PrefKind::Text, {"'default'"}},
    {"key_ads_identify", PrefKind::Text, {"''"}},
    {"mem_dt_iam", PrefKind::Int, {"3"}},
    {"mem_show_CMP", PrefKind::Int, {"0"}},
    {"lv_show_request_idfa", PrefKind::Int, {"0"}},
    {"mem_url_log", PrefKind::Text, {"''"}},
    {"mem_flag_log", PrefKind::Int, {"1"}},
    {"gameResCountAds", PrefKind::Int, {"1"}},
    {"mem_name_player", PrefKind::Text, {"''"}},
    {"game_res_lv_cm", PrefKind::Int, {"1"}},
    {"game_res_level", PrefKind::Int, {"1"}},
    {"game_res_lv_*", PrefKind::Int, {"1"}},
    {"game_res_*", PrefKind::Int, {"-100000234"}},
    // game
    {"bt_yesterday", PrefKind::Text, {"''"}},
    {"chess_info", PrefKind::Text, {"''"}},
    {"qrn_ctlve", PrefKind::Int, {"0"}},
    {"count_turning_level", PrefKind::Int, {"0"}},
    {"current_game_mode", PrefKind::Int, {"0"}},
    {"count_theme", PrefKind::Int, {"0"}},
    {"first_time", PrefKind::Int, {"0"}},
    {"count_show_tutorial", PrefKind::Int, {"0"}},
    {"count_lose", PrefKind::Int, {"0"}},
    {"countPlayNormal", PrefKind::Int, {"0"}},
    {"key_config_music", PrefKind::Int, {"1"}},
    {"key_config_vibrate", PrefKind::Int, {"1"}},
    {"count_show_supply", PrefKind::Int, {"0"}},
    {"bt_show_after_level", PrefKind::Int, {"0"}},
    {"qrn_mapdata", PrefKind::Text, {"''"}},
    {"Count4Hard3", PrefKind::Int, {"0"}},
    {"Count4Hard4", PrefKind::Int, {"0"}},
    {"is_second_play", PrefKind::Int, {"0"}},
    {"IsMoveFollowATouch", PrefKind::Int, {"0"}},
    {"maxMoveWhen1", PrefKind::Float, {"0.8"}},
    {"cf_chooselanguage", PrefKind::Int, {"1"}},
    {"cf_chooseage", PrefKind::Int, {"1"}},
    {"cf_linkytb", PrefKind::Text, {"'http://sandbox.test/channel/muster'"}},
    {"cf_Loading", PrefKind::Int, {"1"}},
    {"cf_nt_setting", PrefKind::Int, {"1"}},
    {"cf_nt_luckyspin", PrefKind::Int, {"1"}},
    {"check_firstplay", PrefKind::Int, {"0"}},
    {"check_click_subcribeytb", PrefKind::Int, {"0"}},
    {"check_click_show_rate", PrefKind::Int, {"0"}},
    {"KeyGift", PrefKind::Int, {"0"}},
    {"checkKeyAte", PrefKind::Int, {"0"}},
    {"qrn_user_data", PrefKind::Text, {"''"}},
    {"chess_enemy_pref", PrefKind::Text, {"''"}},
    {"focrw", PrefKind::Int, {"0"}},
    {"time_logged", PrefKind::Text, {"''"}},
    {"spin_ad_count", PrefKind::Int, {"0"}},
    {"spin_count", PrefKind::Int, {"0"}},
    {"last_time_spin", PrefKind::Text, {"''"}},
    {"next_time_spin", PrefKind::Text, {"''"}},
    {"find_treasure_level", PrefKind::Int, {"1"}},
    {"cf_map_level_*", PrefKind::Text, {"''"}},
};

// Keys listed after the capture, by the work that added them: they were read by no one before,
// and a fresh install may store them now.
const std::set<std::string> kListedSince = {
    // the level last built and its track, which a retry builds again
    "built_level",
    "built_track",
    // the ads orchestrator's start-up and policy adoption
    "mem_topen_game",
    "mem_count_to_show",
    "cf_use_native_cl",
    "cf_ntcl_clos_w_click",
    "mem_num_fullrw",
    "mem_fullrw_tshow",
    "mem_cf_login_iron",
    "cf_check_ad_err",
    "cf_ads_placement",
    // cross-promotion, the update prompt and the more-games list
    "cf_game_promo",
    "mem_ver_gamepromo",
    "mem_game_will_promo",
    "mem_game_will_ntpromo",
    "mem_game_promo_click",
    "mem_game_ntpromo_click",
    "mem_idx_promo_ed",
    "update_ver",
    "update_status",
    "update_day_cf",
    "update_gameid",
    "update_link",
    "update_title",
    "update_des",
    "update_ver_show",
    "update_memtime_show",
    "update_day_install",
    "my_more_game_id_mem",
    // purchases: the daily packs' and subscriptions' state, by package id
    "iap_isPurchase",
    "iap_{}_daypur*",
    "iap_{}_dayrcv*",
    "iap_{}_dayrcvpur*",
    "{}_countRcv*",
    "{}_date*",
    "{}_status*",
    // the interstitials'
    "cf_time_close_ntfull",
    "gameResCountAds",  // the full-screen ads shown, stored once one is
    // second and rewarded ads
    "cf_time_close_ntfull2",
    // the billboards' next default creative
    "adcanvas_6x5_idx",
    // the event log's
    "logs_cache",
    "cf_enable_log_vor_lith",
    "cf_log_ab_test_key",
    "log_user_id",
    "logsequenceid",
    "log_session_number",
    "log_first_time_join_game",
    "log_last_day_login",
    "active_day",
    "user_allow_track_ads",
    // the plug-in's consent form, marked shown when it comes up
    "mem_show_CMP",
    // the consent string the in-game ads' managers keep from the form's answer (stored as the
    // sandbox's consent arrives)
    "mem_iab_tcv2",
    // ironSource's start: the user's age, and the consent the form's answer gave it
    "mem_age_child",
    "mem_ss_consent_ir",
    // the remove-ads state, and the allowances and counters of the ad hooks
    "key_mem_rm_time_ads",
    "key_mem_rm_timebuy_ads",
    "ads_remove_inval",
    "ads_remove_inval_tbegin",
    "time_start_noads_fi",
    "mem_ads_count_showFull",
    "mem_ads_count_showGift",
    "count_full_4_point",
    "count_gift_4_point",
    "point_last_log_vipads",
    "cf_open_newlogic",
    // the ad policy's fields
    "cf_type_myopenad",
    "cf_placement_openad",
    "android_build_ver_show_bn",
    "cf_time_reload_banner",
    "cf_time_change_banner",
    "cf_time_autoreload_banner",
    "cf_time_autoreload_bannercl",
    "cf_type_autoreload_bannercl",
    "cf_step_banner",
    "cf_clNumover",
    "cf_placement_banner",
    "cf_placement_collapse",
    "cf_placement_rect",
    "cf_placement_bnnt",
    "cf_placement_ntcl",
    "cf_step_native",
    "cf_placement_native",
    "cf_fullTotalOfday",
    "cf_fullLevelStart",
    "cf_fullSessionStart",
    "cf_fullTimeStart",
    "cf_fullDeltatime",
    "cf_fullShowPlaying",
    "cf_fulldefaultnumover",
    "cf_fullImgDeltatime",
    "cf_fullFlagFor2vscl",
    "cf_full_deltalose",
    "cf_full_deltatfugift",
    "cf_full_dayactive",
    "cf_fullNtIsIc",
    "cf_step_full",
    "cf_fullsteplevel",
    "cf_fullNumover",
    "cf_placement_ntfull",
    "cf_placement_nticfull",
    "cf_placement_full",
    "cf_placement_fullrwinter",
    "cf_placement_fullrwrw",
    "cf_full_excluse_run",
    "cf_type_full_start",
    "cf_load_maxlow",
    "cf_full2LevelStart",
    "cf_full2Deltatime",
    "cf_full2TypeShow",
    "cf_full2numover",
    "cf_full2Starttime",
    "cf_full2Sessiontime",
    "cf_full2CountFull",
    "cf_full2Flag4VN",
    "cf_full2StepShow",
    "cf_fullrw",
    "cf_mask_ads_status",
    "cf_giftTotalOfday",
    "cf_giftDeltatime",
    "cf_step_gift",
    "cf_placement_gift",
    "mytarget_banner_floor_ecpm",
    "mytarget_full_floor_ecpm",
    "mytarget_gift_floor_ecpm",
    "yandex_banner_floor_ecpm",
    "yandex_full_floor_ecpm",
    "yandex_gift_floor_ecpm",
    "cf_special_type",
    "cf_special_data",
    // the analytics, revenue reporting and attribution
    "get_gcm_id",
    "is_enable_push_notification",
    "mem_t_req_noti",
    "mem_count_req_noti",
    "flag_log_4check_err",
    "ad_va_divide",
    "is_log_admob_va2af",
    "is_log_admob_va2af_me",
    "mem_va_of_ad_postfir",
    "cf_post_ad_ntsplash",
    "cf_post_ad_ntfull2",
    "cf_threshold_troas",
    "cf_threshold_troasgr",
    "cf_threshold_top",
    "mem_paid_admob_ltv",
    "mem_paid_iron_ltv",
    "mem_paid_max_ltv",
    "mem_tcpa_ltv_top",
    "analy_pr_countShowAdsFull",
    "analy_pr_countShowAdsGift",
    "analy_pr_spendMoneyBuySkin",
    "analy_pr_selectCurrentGun",
    "analy_pr_spendMoneyBuyGun",
    "analy_pr_totalEarnMoney",
    // remote configuration: its second spellings, the flat and game-side rows, and the adapters' and
    // in-game ads' settings it writes
    "adcanvas_v1_6x5",
    "cf_adaudio_CMP",
    "cf_adaudio_cofull",
    "cf_adaudio_deltatime",
    "cf_adaudio_enable",
    "cf_adcanvas_CMP",
    "cf_adcanvas_alshow",
    "cf_adcanvas_click",
    "cf_adcanvas_enable",
    "cf_adcanvas_loadotherfgg",
    "cf_adcanvas_video",
    "cf_admob_targeting",
    "cf_bnnt_refresh",
    "cf_bnnt_showmedia",
    "cf_count_show_aodiomob",
    "cf_list_adaudio",
    "cf_list_adcanvas",
    "cf_lv_ktro",
    "cf_ntcl_fb_excluse",
    "cf_ntfull_fb_excluse",
    "cf_open_newlogicn",
    "cf_per_post_iap",
    "cf_show_50speed",
    "cf_show_building",
    "cf_show_button_mission",
    "cf_show_button_ranking",
    "cf_show_button_spin",
    "cf_show_button_stock",
    "cf_show_troll_mode",
    "cf_show_xmas",
    "cf_speed_powerbar",
    "cf_time_close_ntfull",
    "cf_time_close_ntfull2",
    "cf_trathai_xadu",
    "cf_ver_game_show_idfa",
    "cf_ver_os_show_idfa",
    "is_vali_appsf",
    "key_config_bgmusic_level",
    "key_config_choose_decent",
    "mem_ad_placement_low",
    "mem_cf_ntcl_flic",
    "mem_cf_ntfbfull_lic",
    "mem_cf_ntfull_lic",
    "mem_df3_open_id",
    "mem_df6_open_id",
    "mem_df_full_img_id",
    "mem_link_inapp",
    "mem_list_ids_low",
    "mem_list_immirsive",
};

// Defaults of keys read before that later readers added, by key.
const std::map<std::string, std::set<std::string>> kDefaultsSince = {
    // remote configuration reads the IDFA level with 2
    {"lv_show_request_idfa", {"2"}},
};

std::string defaultText(const PrefKeyEntry& e) {
    switch (e.kind) {
        case PrefKind::Int:
            return std::to_string(e.intDefault);
        case PrefKind::Float:
            return engine::toText(e.floatDefault);
        case PrefKind::Text:
            return "'" + std::string(e.textDefault) + "'";
    }
    return "";
}

// Name (a family's prefix with '*') → kind and every default the lists give it.
struct Listed {
    PrefKind kind;
    std::set<std::string> defaults;
};
std::map<std::string, Listed> listed() {
    std::map<std::string, Listed> all;
    for (const PrefKeyList& list : allPrefKeyLists())
        for (const PrefKeyEntry& e : list.entries) {
            std::string name(e.name);
            if (e.form == PrefKeyEntry::Form::Family) name += "*";
            Listed& l = all.try_emplace(name, Listed{e.kind, {}}).first->second;
            EXPECT_EQ(l.kind, e.kind) << name;
            l.defaults.insert(defaultText(e));
        }
    return all;
}

TEST(PrefKeyListTest, ListsNameEveryKeyReadBeforeWithItsKindAndEveryDefault) {
    std::map<std::string, Listed> all = listed();
    std::set<std::string> before;
    for (const ReadBefore& r : kReadsBefore) {
        before.insert(r.name);
        auto it = all.find(r.name);
        ASSERT_NE(it, all.end()) << r.name << " is on no key list";
        EXPECT_EQ(it->second.kind, r.kind) << r.name;
        std::set<std::string> defaults(r.defaults.begin(), r.defaults.end());
        if (auto since = kDefaultsSince.find(r.name); since != kDefaultsSince.end())
            defaults.insert(since->second.begin(), since->second.end());
        EXPECT_EQ(it->second.defaults, defaults) << r.name;
    }
    for (const auto& [name, l] : all)
        EXPECT_TRUE(before.count(name) || kListedSince.count(name))
            << name << " is listed but was never read";
}

// key → (SQLite type, value as stored).
using Stored = std::map<std::string, std::pair<std::string, std::string>>;

// What the app stores since the capture on both runs, with the value it stores: the day's
// allowances of interstitials and rewarded ads, refilled from the policy's daily totals on the
// first start of a day, and the app-open settings of the policy saved at every start.
const Stored kStoredSince = {
    {"mem_ads_count_showFull", {"integer", "200"}},
    {"mem_ads_count_showGift", {"integer", "200"}},
    {"cf_open_ad_type", {"integer", "3"}},
    {"cf_open_ad_showat", {"integer", "1"}},
    {"cf_open_ad_show_firstopen", {"integer", "1"}},
    {"cf_open_ad_deltime", {"integer", "30"}},
    {"cf_open_ad_level_show", {"integer", "1"}},
    {"cf_open_ad_wait_first", {"integer", "60"}},
    // the app log's switch and address of the default remote configuration
    {"mem_flag_log", {"integer", "1"}},
    {"mem_url_log", {"text", "http://sandbox.test/log"}},
};

Stored capturedBefore(const std::string& run) {
    Stored stored;
    std::ifstream in(fs::path(MUSTER_TEST_DIR) / "foundation" / "data" / ("stored_" + run + ".tsv"));
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string key, type, value;
        std::getline(fields, key, '\t');
        std::getline(fields, type, '\t');
        std::getline(fields, value);
        stored[key] = {type, value};
    }
    return stored;
}

const Listed* listedFor(const std::map<std::string, Listed>& all, const std::string& key) {
    if (auto it = all.find(key); it != all.end()) return &it->second;
    // The longest family prefix: "game_res_lv_normal" is a mode's level, not a balance.
    const Listed* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [name, l] : all)
        if (name.back() == '*' && key.rfind(name.substr(0, name.size() - 1), 0) == 0 &&
            name.size() > bestLength) {
            best = &l;
            bestLength = name.size();
        }
    return best;
}

const char* sqliteType(PrefKind kind) {
    return kind == PrefKind::Int ? "integer" : kind == PrefKind::Float ? "real" : "text";
}

TEST(PrefKeyListTest, EveryKeyStoredBeforeIsListedWithTheKindItWasStoredAs) {
    std::map<std::string, Listed> all = listed();
    for (const char* run : {"fresh", "play4"}) {
        Stored before = capturedBefore(run);
        ASSERT_FALSE(before.empty()) << run;
        for (const auto& [key, stored] : before) {
            const Listed* l = listedFor(all, key);
            ASSERT_NE(l, nullptr) << key << " (" << run << ") is on no key list";
            EXPECT_EQ(sqliteType(l->kind), stored.first) << key;
        }
    }
}

// Runs the driver on `script` with its data in `dir` and gives what settings.db then holds.
Stored storedAfter(const fs::path& dir, const std::string& script) {
    std::ofstream(dir / "script.txt") << script;
    const std::string command = "cd '" + dir.string() +
                                "' && '" MUSTER_BUILD_DIR
                                "/muster-drive' --seed 1 --data-dir data script.txt >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << script;
    engine::ManualWallClock clock;
    std::string error;
    auto backend = host::SqliteSettingsBackend::open(dir / "data", clock, error);
    Stored stored;
    if (!backend) {
        ADD_FAILURE() << error;
        return stored;
    }
    for (auto& [key, value] : backend->loadAll()) {
        if (auto* i = std::get_if<int32_t>(&value))
            stored[key] = {"integer", std::to_string(*i)};
        else if (auto* f = std::get_if<float>(&value))
            stored[key] = {"real", engine::toText(*f)};
        else
            stored[key] = {"text", std::get<std::string>(value)};
    }
    return stored;
}

TEST(PrefKeyListTest, AFreshInstallAndFourLevelsStoreWhatTheyStoredBefore) {
    // The launch's first ad (the low floor's interstitial) and the four levels' test ads: each full-screen
    // and rewarded ad shown takes one of the day's allowance.
    const struct {
        const char* run;
        const char* script;
        Stored shownSince;
    } runs[] = {
        {"fresh",
         "until analytics finish_loading 30\nwait 2\n",
         {{"mem_ads_count_showFull", {"integer", "199"}}}},
        {"play4",
         "until analytics finish_loading 30\nplay 4\n",
         {{"mem_ads_count_showFull", {"integer", "194"}}, {"mem_ads_count_showGift", {"integer", "197"}}}},
    };
    for (const auto& r : runs) {
        host::testing::TempDir dir;
        Stored before = capturedBefore(r.run);
        for (const auto& [key, value] : r.shownSince) before[key] = value;
        before.insert(kStoredSince.begin(), kStoredSince.end());
        Stored now = storedAfter(dir.path(), r.script);
        for (const auto& [key, stored] : before) {
            auto it = now.find(key);
            if (it == now.end()) {
                ADD_FAILURE() << r.run << ": " << key << " is no longer stored";
                continue;
            }
            EXPECT_EQ(it->second, stored) << r.run << ": " << key;
        }
        for (const auto& [key, stored] : now)
            EXPECT_TRUE(before.count(key) || kListedSince.count(key))
                << r.run << ": " << key << " is stored now but was not before";
        EXPECT_TRUE(now.count("logs_cache")) << r.run;
    }
}

TEST(PrefKeyListTest, ASecondSpellingOrAnOrphanSecondDefaultIsFound) {
    constexpr IntKey a{"a", 0}, b{"b", 0};
    constexpr auto readAs = PrefKeyEntry::Form::ReadAs;
    constexpr PrefKeyEntry once[] = {PrefKeyEntry::of(a), PrefKeyEntry::of(a.readAs(1), readAs)};
    constexpr PrefKeyEntry other[] = {PrefKeyEntry::of(b)};
    constexpr PrefKeyEntry twice[] = {PrefKeyEntry::of(b), PrefKeyEntry::of(a)};
    constexpr PrefKeyEntry orphan[] = {PrefKeyEntry::of(b.readAs(2), readAs)};
    constexpr PrefKeyEntry family[] = {PrefKeyEntry::of(PrefKeyFamily<IntKey>{"a", 0})};
    const PrefKeyList clean[] = {{"one", once}, {"two", other}};
    const PrefKeyList acrossLists[] = {{"one", once}, {"two", twice}};
    const PrefKeyList inOneList[] = {{"two", twice}, {"three", other}};
    const PrefKeyList orphaned[] = {{"one", once}, {"four", orphan}};
    const PrefKeyList asPrefix[] = {{"one", once}, {"five", family}};
    EXPECT_EQ(twiceNamed(clean), "");
    EXPECT_EQ(twiceNamed(acrossLists), "a");
    EXPECT_EQ(twiceNamed(inOneList), "b");
    EXPECT_EQ(twiceNamed(orphaned), "b");
    EXPECT_EQ(twiceNamed(asPrefix), "a");
    EXPECT_EQ(twiceNamed(allPrefKeyLists()), "");
}

TEST(PrefKeyListTest, TypedKeysReadTheirDefaultAndWriteTheirName) {
    engine::Engine engine;
    auto settings = engine::Settings::install(engine, std::make_unique<engine::MemorySettingsBackend>());
    auto& prefs = PlayerPrefsBase::Instance();
    constexpr IntKey count{"probe_count", 7};
    constexpr FloatKey speed{"probe_speed", 0.5f};
    constexpr TextKey word{"probe_word", "none"};
    constexpr PrefKeyFamily<TextKey> byLevel{"probe_level_", "?"};
    EXPECT_EQ(prefs.get(count), 7);
    EXPECT_EQ(prefs.get(count.readAs(-1)), -1);
    EXPECT_EQ(prefs.get(speed), 0.5f);
    EXPECT_EQ(prefs.get(word), "none");
    EXPECT_EQ(prefs.get(byLevel(3)), "?");
    constexpr PrefKeyFamily<TextKey> byNetwork{"probe_{}_id", ""};
    prefs.set(byNetwork(3), "unit");
    EXPECT_EQ(prefs.getString("probe_3_id", ""), "unit") << "the id goes where the pattern marks it";
    prefs.set(count, 2);
    prefs.set(speed, 1.25f);
    prefs.set(word, "some");
    prefs.set(byLevel(3), "codes");
    prefs.set(PrefKeyFamily<IntKey>{"probe_res_", 0}("gold"), 40);
    EXPECT_EQ(settings->getInt("probe_count", 0), 2);
    EXPECT_EQ(prefs.get(count.readAs(-1)), 2);
    EXPECT_EQ(settings->getFloat("probe_speed", 0), 1.25f);
    EXPECT_EQ(settings->getString("probe_word"), "some");
    EXPECT_EQ(settings->getString("probe_level_3"), "codes");
    EXPECT_EQ(settings->getInt("probe_res_gold", 0), 40);
}

}  // namespace
}  // namespace muster
