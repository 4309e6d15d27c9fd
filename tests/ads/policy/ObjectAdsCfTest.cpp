// The ads configuration object: construction values, load defaults (the built-in ids among
// them), units, the save and load round trip of every stored field, the copy, the device-flag
// rule, the log lines in load order, and the faults mended in the day rules, the self-copy and
// the special conditions.
#include "ads/core/policy/ObjectAdsCf.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "ads/core/AdIdsConfig.h"
#include "ads/core/AdKeys.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/policy/ConditionTexts.h"
#include "app/AppFixture.h"
#include "app/SDKManager.h"
#include "content/Content.h"
#include "host/TempDir.h"
#include "host/desktop/DiskFiles.h"
#include "platform/scene/GameObject.h"

using namespace muster;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Stored = std::map<std::string, engine::SettingValue>;

namespace {

// Takes the ads configuration object through construction, loading, parsing, copying and saving,
// and checks its fields, the settings store and the log lines. loaded() launches the app over a
// given store and loads a policy from it, with built-in ids that SetUp() reads from the asset
// table. Tests that skip loaded() call launch() themselves before creating any game object. Some
// parses also depend on live objects: day rules on the active day held by SDKManager, and the "ru"
// rewrite on the logic value held by AdsHelper.
class ObjectAdsCfTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        std::ifstream in(std::string(MUSTER_ASSET_DIR) + "/" + kAdIdsFile);
        std::stringstream text;
        text << in.rdbuf();
        engine::TableErrors errors;
        ids = AdIdsConfig::parse(text.str(), kAdIdsFile, errors);
        // A fatal failure in SetUp() keeps the test body from running, so no test compares against
        // a table that was only partly read.
        ASSERT_THAT(errors, IsEmpty());
    }
    // A policy loaded from a store holding `stored`.
    ObjectAdsCf loaded(Stored stored = {}) {
        // The launch must come before the load, because it puts the given values into the store
        // that the load reads.
        launch(std::move(stored));
        ObjectAdsCf cf;
        cf.loadFromPlayerPrefs(ids);
        return cf;
    }
    // The start-up controller, for the active-day count the day rules read.
    void activeDay(int day) {
        // The engine holds the component, so the reference may go out of scope here and the policy
        // still finds the day.
        auto& sdk = engine::GameObject::create("SDKManager").addComponent<SDKManager>();
        sdk.activeDay = day;
    }
    // Keeps the order of the log, so a test can compare the exact sequence of the policy's lines.
    std::vector<std::string> policyLines() const {
        std::vector<std::string> out;
        for (const std::string& l : lines)
            if (l.rfind("mysdk: ", 0) == 0) out.push_back(l);
        return out;
    }
    AdIdsConfig ids;
};

TEST_F(ObjectAdsCfTest, AFreshObjectHoldsTheConstructionValuesAndAnEmptyStoreTheLoadDefaults) {
    launch();
    // The campaign name is lower-cased on construction, and an empty or absent one becomes
    // "default".
    const ObjectAdsCf fresh("us", std::string_view("FB_Ads"));
    EXPECT_EQ(fresh.mediaCampain, "fb_ads");
    EXPECT_EQ(ObjectAdsCf("us", std::string_view("")).mediaCampain, "default");
    EXPECT_EQ(ObjectAdsCf("us", std::nullopt).mediaCampain, "default");
    // Construction values and load defaults are two separate sets: this one is 4 when constructed
    // and 3 after loading from an empty store, and fullRwType goes from 2 to -1. An object that
    // was never loaded carries the first set.
    EXPECT_EQ(fresh.OpenAdShowtype, 4);
    EXPECT_EQ(fresh.fullDefaultNumover, 2);
    EXPECT_EQ(fresh.full2Numover, 2);
    EXPECT_EQ(fresh.fullRwType, 2);
    EXPECT_EQ(fresh.fullRwDeltatime, 180);
    EXPECT_EQ(fresh.maskAdsStatus, 15);
    EXPECT_EQ(fresh.fullDayActiveIdx, -1);
    // Step texts are null until something is loaded or parsed, which is different from an empty
    // text.
    EXPECT_EQ(fresh.stepShowFull, std::nullopt);
    EXPECT_EQ(fresh.stepShowBanner, std::nullopt);
    EXPECT_EQ(fresh.specialData, "");

    const ObjectAdsCf cf = loaded();
    EXPECT_THAT(cf.bnStepShowCircle, ElementsAre(3));
    EXPECT_THAT(cf.bnStepShowRe, ElementsAre(0));
    EXPECT_THAT(cf.fullStepShowCircle, ElementsAre(3));
    EXPECT_THAT(cf.fullStepShowRe, ElementsAre(0, 10, 20));
    EXPECT_THAT(cf.full2StepShowCircle, ElementsAre(20));
    EXPECT_THAT(cf.full2StepShowRe, ElementsAre(60, 61, 21, 10));
    EXPECT_THAT(cf.giftStepShowCircle, ElementsAre(3));
    EXPECT_THAT(cf.giftStepShowRe, ElementsAre(0));
    EXPECT_THAT(cf.nativeStepShow, ElementsAre(0, 10));
    // The six numbers in the order of their stored text, the same order in which applyFullRw()
    // fills them.
    EXPECT_EQ(std::vector<int>({cf.fullRwType, cf.fullRwNumSession, cf.fullRwNumTotal, cf.fullRwTimeStart,
                                cf.fullRwTimeSession, cf.fullRwDeltatime}),
              std::vector<int>({-1, 2, 5, 90, 90, 240}));
    EXPECT_EQ(cf.OpenAdShowtype, 3);
    EXPECT_EQ(cf.OpenAdTimeWaitShowFirst, 60);
    EXPECT_EQ(cf.fullDefaultNumover, 1);
    EXPECT_EQ(cf.full2Numover, 1);
    EXPECT_EQ(cf.timeReloadBanner, 36000);
    EXPECT_EQ(cf.timeAutoReloadBanner, -1);
    EXPECT_EQ(cf.full2Sessiontime, 3600000);
    EXPECT_EQ(cf.giftDeltatime, 5000);
    // The table parsed in SetUp() is the one handed to the load, so these show that each built-in
    // entry lands in its own field.
    EXPECT_EQ(cf.adCfPlacementGift, ids.AdmobPlGift());
    EXPECT_EQ(cf.adCfPlacementFull, ids.AdmobPlFullAll());
    EXPECT_EQ(cf.adCfPlacementNative, ids.AdmobPlNative());
    EXPECT_EQ(cf.adCfPlacementRect, ids.AdmobPlRect());
    EXPECT_EQ(cf.yandexStepFloorECPMGift, ids.YandexGiftFloor());
    EXPECT_EQ(cf.clIntervalnumover, "");
    EXPECT_EQ(cf.countrycode, "default");
}

TEST_F(ObjectAdsCfTest, StoredValuesOfTheWrongKindReadTheirDefaultsAndSecondsBecomeMilliseconds) {
    // A text where a number belongs and numbers where texts belong: each row falls back on its
    // own, without disturbing the others.
    const ObjectAdsCf cf = loaded({{"cf_fullTotalOfday", std::string("many")},
                                   {"cf_step_full", 5},
                                   {"cf_fullrw", 1.5f},
                                   {"cf_fullTimeStart", 5},
                                   {"cf_full2Starttime", 5}});
    EXPECT_EQ(cf.fullTotalOfday, 200);
    EXPECT_EQ(cf.stepShowFull, "cir:3#re:0,10,20");
    EXPECT_EQ(cf.fullRwType, -1);
    // 5 seconds are held as 5000 milliseconds, and saving divides back to 5. The second
    // interstitial's start time gets no such conversion, so treating both fields alike would be
    // wrong by a factor of 1000.
    EXPECT_EQ(cf.fullTimeStart, 5000);  // the one time stored in seconds
    EXPECT_EQ(cf.full2Starttime, 5);
    ObjectAdsCf copy = cf;
    copy.saveAllConfig();
    EXPECT_EQ(settings->getInt("cf_fullTimeStart", -1), 5);
    // The default replaces the unusable stored text, so the key holds an integer after the save.
    EXPECT_EQ(settings->getInt("cf_fullTotalOfday", -1), 200);
}

TEST_F(ObjectAdsCfTest, AStepTextWithoutGroupsFallsBackAndOneWithAGroupDoesNot) {
    // "3,10" has codes but neither "cir:" nor "re:", so the built-in text supplies both lists. An
    // empty text does the same for the gift.
    ObjectAdsCf none = loaded({{"cf_step_full", std::string("3,10")}, {"cf_step_gift", std::string("")}});
    EXPECT_THAT(none.fullStepShowCircle, ElementsAre(3));
    EXPECT_THAT(none.fullStepShowRe, ElementsAre(0, 10, 20));
    EXPECT_THAT(none.giftStepShowCircle, ElementsAre(3));
    // One named group is enough to count as a valid text. The other list then stays empty and is
    // not filled from the defaults.
    ObjectAdsCf reOnly =
        loaded({{"cf_step_full", std::string("re:0")}, {"cf_full2StepShow", std::string("x")}});
    EXPECT_THAT(reOnly.fullStepShowCircle, IsEmpty());
    EXPECT_THAT(reOnly.fullStepShowRe, ElementsAre(0));
    EXPECT_THAT(reOnly.full2StepShowCircle, IsEmpty());  // no built-in text for the second interstitial
    EXPECT_THAT(reOnly.full2StepShowRe, IsEmpty());
}

// Every stored field, each with a value unlike its default: loading and saving them again
// gives the very same store, so no row reads one key and writes another.
TEST_F(ObjectAdsCfTest, EveryStoredFieldSavesBackUnderTheKeyItWasLoadedFrom) {
    Stored stored;
    // The values run on from 101, so no two generated ones are equal and a row that saved under
    // another row's key would show up as a mismatch.
    int next = 101;
    for (const PrefKeyEntry& e : ad_keys::kList) {
        const std::string name(e.name);
        // The key list also covers settings outside the policy. These name tests pick the policy's
        // candidates, and the erasures below remove those that match by name but belong elsewhere.
        const bool policyKey = name.rfind("cf_", 0) == 0 || name.find("floor_ecpm") != std::string::npos ||
                               name == "android_build_ver_show_bn";
        if (e.form != PrefKeyEntry::Form::Key || !policyKey) continue;
        if (e.kind == PrefKind::Int)
            stored[name] = next++;
        else
            stored[name] = "t" + std::to_string(next++);
    }
    // Texts that parse as they are saved: the saved forms of the re-serialised ones.
    stored["cf_clNumover"] = std::string("1,10,2;11,99,1");
    stored["cf_full_dayactive"] = std::string("1,3,60,2;4,9,30,1");
    stored["cf_special_data"] = std::string(R"([{"start":1,"end":5,"delta":30000,"full":"cir:20"}])");
    stored["cf_full2Flag4VN"] = 0;            // keep the device-flag rule out of it
    // The build version stays at its initial 0 after a load, so 0 is the value that a save can
    // give back unchanged.
    stored["android_build_ver_show_bn"] = 0;  // saved, never loaded
    stored.erase("cf_ads_placement");
    stored.erase("cf_open_newlogic");
    stored.erase("cf_use_native_cl");
    stored.erase("cf_ntcl_clos_w_click");
    stored.erase("cf_check_ad_err");
    stored.erase("cf_time_close_ntfull");   // the interstitial walk's own setting
    stored.erase("cf_time_close_ntfull2");  // the second ads' own setting
    stored.erase("cf_step_native");         // not saved
    // The adapters' and in-game ads' settings that remote configuration writes: no policy fields.
    for (const auto& key :
         {ad_keys::kNativeFullClick, ad_keys::kNativeFullFbExclude, ad_keys::kNativeCollapseClick,
          ad_keys::kNativeCollapseFbExclude, ad_keys::kAdmobTargeting, ad_keys::kBillboardDefaults,
          ad_keys::kBillboardNetworks, ad_keys::kBillboardVideoNetworks, ad_keys::kAudioNetworks})
        stored.erase(std::string(key.name));
    for (const auto& key :
         {ad_keys::kBannerNativeMedia, ad_keys::kBannerNativeRefresh, ad_keys::kBillboardCmp,
          ad_keys::kBillboardEnable, ad_keys::kBillboardDefaultShown, ad_keys::kBillboardClickMask,
          ad_keys::kBillboardLoadOtherGoogle, ad_keys::kAudioCmp, ad_keys::kAudioEnable,
          ad_keys::kAudioInterval, ad_keys::kAudioAfterFull, ad_keys::kAudioMobShows})
        stored.erase(std::string(key.name));
    ObjectAdsCf cf = loaded(stored);
    // Emptied between load and save, so whatever is found afterwards was written by
    // saveAllConfig() from memory.
    settings->deleteAll();
    cf.saveAllConfig();
    for (const auto& [key, value] : stored) {
        std::optional<engine::SettingValue> now = settings->get(key);
        // Fatal, because the next line dereferences the value.
        ASSERT_TRUE(now) << key << " was not saved";
        EXPECT_EQ(*now, value) << key;
    }
    // The loop shows that no expected key is missing; equal counts then show that the save wrote
    // no extra key.
    EXPECT_EQ(settings->keys().size(), stored.size());
}

TEST_F(ObjectAdsCfTest, IntervalsSaveAsParsedForCollapsiblesAndAsHeldForInterstitials) {
    // In both texts the second record is dropped, since its start is not below its end. The
    // collapsible list is written out again from its parsed records, so "5,5,1" disappears from
    // the store, while the interstitial text is saved exactly as it was read.
    ObjectAdsCf cf = loaded(
        {{"cf_clNumover", std::string("1,10,2;5,5,1")}, {"cf_fullNumover", std::string("1,10,2;5,5,1")}});
    EXPECT_EQ(cf.clListIntervalShow.size(), 1u);
    EXPECT_EQ(cf.fullListIntervalShow.size(), 1u);
    cf.saveAllConfig();
    EXPECT_EQ(settings->getString("cf_clNumover"), "1,10,2");
    EXPECT_EQ(settings->getString("cf_fullNumover"), "1,10,2;5,5,1");
}

TEST_F(ObjectAdsCfTest, ADeviceFlagSharingABitTurnsTheSecondInterstitialOffAndIsSaved) {
    // The two flags are compared bit by bit: 3 and 2 share the bit 2, so the second interstitial
    // is switched to type 0. Other fields, such as the session time, keep their defaults.
    ObjectAdsCf cf = loaded({{"mem_dt_iam", 3}, {"cf_full2Flag4VN", 2}});
    EXPECT_EQ(cf.full2TypeShow, 0);
    EXPECT_EQ(cf.full2Sessiontime, 3600000);
    EXPECT_TRUE(logged("mysdk: ads full in nc ta=3, cf=2"));
    cf.saveAllConfig();
    EXPECT_EQ(settings->getInt("cf_full2TypeShow", -1), 0);
    // No device flag is stored this time, so nothing shares the bit 4 and the type keeps its
    // default 3.
    ObjectAdsCf plain = loaded({{"cf_full2Flag4VN", 4}});
    EXPECT_EQ(plain.full2TypeShow, 3);
}

TEST_F(ObjectAdsCfTest, LoadingLogsItsParsesInTheOrderOfItsRows) {
    loaded({{"cf_step_banner", std::string("cir:6#re:0")},
            {"cf_fullsteplevel", std::string("1;5;cir:20")},
            {"cf_full_excluse_run", std::string("20")},
            {"cf_step_gift", std::string("cir:3")}});
    // The list is exact and follows the load, not the order of the stored map. The first and
    // second interstitial have no stored text, so their lines show the built-in ones, and the
    // native steps log no line at all.
    EXPECT_THAT(
        policyLines(),
        ElementsAre("mysdk: parSerStepBN=cir:6#re:0", "mysdk: StepLevelShowfull fromStringData data=cir:20",
                    "mysdk: parSerStepFull=cir:3#re:0,10,20", "mysdk: parSerExcluseFull=20",
                    "mysdk: parSerStepFull2=cir:20#re:60,61,21,10", "mysdk: parSerStepGift=cir:3"));
}

TEST_F(ObjectAdsCfTest, ACopyTakesThePolicyButNotTheIdentityTheBuildVersionNorTheNativeSteps) {
    ObjectAdsCf cf = loaded({{"cf_step_native", std::string("10")}});
    // Never loaded, so it carries construction values and null texts apart from what is set below.
    ObjectAdsCf remote("vn", std::string_view("x"));
    remote.verShowBanner = 9;
    remote.stepShowFull = "cir:6#re:0";
    remote.parSerStepNative(std::string("0,1,2"));
    remote.fullTimeStart = 7000;
    remote.parserFullRw(std::string("4,3,2,1,0,9"));
    // The copy carries over the six numbers parsed just before, 4 to 9 in their fields. This text
    // holds no numbers, so they cannot have come from it.
    remote.cfFullRw = "not parsed again";
    // Only the text is set, the remote's own list stays empty. The one record found after the copy
    // shows that copying parses the text.
    remote.specialData = R"([{"start":1,"end":5,"delta":3}])";
    // Drops the lines of the load, so the first line looked at below is the first one the copy
    // writes.
    lines.clear();
    cf.coppyFromOther(&remote);
    EXPECT_EQ(cf.countrycode, "default");
    EXPECT_EQ(cf.mediaCampain, "default");
    EXPECT_EQ(cf.verShowBanner, 0);
    EXPECT_THAT(cf.nativeStepShow, ElementsAre(10));
    EXPECT_THAT(cf.fullStepShowCircle, ElementsAre(6));
    EXPECT_EQ(cf.fullTimeStart, 7000);
    EXPECT_EQ(cf.fullRwType, 4);
    EXPECT_EQ(cf.fullRwDeltatime, 9);
    // 4 is the remote's construction value and replaces the loaded 3: a copy takes fields the
    // source never set, too.
    EXPECT_EQ(cf.OpenAdShowtype, 4);
    EXPECT_EQ(cf.listSpecialShow.size(), 1u);
    // A remote object never loaded has null texts: its intervals log that they had none.
    EXPECT_EQ(policyLines().front(), "mysdk: object ads coppy vn to default");
    EXPECT_TRUE(logged("mysdk: ads full coppy cf from  vn to default"));
    // A null source is accepted and changes nothing.
    cf.coppyFromOther(nullptr);
    EXPECT_EQ(cf.fullTimeStart, 7000);
}

TEST_F(ObjectAdsCfTest, TheRuRewriteAppliesToTheRuPolicyAloneAndNeverToTheSecondInterstitial) {
    launch();
    auto& ads = engine::GameObject::create("Services").addComponent<AdsHelper>();
    // The parse looks this value up on the live AdsHelper, so it has to be set before the first
    // step text is parsed.
    ads.statusLogicIron = 1;
    ObjectAdsCf ru("ru", std::nullopt);
    // "cir:8#re:0" is rewritten to "cir:3#re:0,8" before it is split, so 3 leads and 8 moves to
    // the end of the second list.
    ru.parSerStepBN(std::string("cir:8#re:0"));
    EXPECT_THAT(ru.bnStepShowCircle, ElementsAre(3));
    EXPECT_THAT(ru.bnStepShowRe, ElementsAre(0, 8));
    // The 8 inside 18 counts as an 8 that is left, so nothing is appended to the second list.
    ru.parSerStepGift(std::string("cir:8,18#re:0"));
    EXPECT_THAT(ru.giftStepShowCircle, ElementsAre(3, 18));
    EXPECT_THAT(ru.giftStepShowRe, ElementsAre(0));
    ru.parSerStepFull2(std::string("cir:8#re:0"));
    EXPECT_THAT(ru.full2StepShowCircle, ElementsAre(8));
    ads.currConfig.parSerStepFull(std::string("cir:8#re:0"));  // "default", never "ru"
    EXPECT_THAT(ads.currConfig.fullStepShowCircle, ElementsAre(8));
}

TEST_F(ObjectAdsCfTest, DayRulesPickTheLastMatchWhenParsedAndTheFirstWhenChecked) {
    launch();
    activeDay(5);
    ObjectAdsCf cf;
    // Day 5 lies in both rules, 1 to 9 and 5 to 5. Parsing keeps the last match, index 1, and
    // checkDayActive() then searches from the front and moves to index 0. The rule in effect can
    // thus change without new rules arriving.
    cf.parserDayActive(std::string("1,9,60,2;5,5,30,1"));
    EXPECT_EQ(cf.fullDayActiveIdx, 1);
    cf.checkDayActive();
    EXPECT_EQ(cf.fullDayActiveIdx, 0);
    ASSERT_NE(cf.getDayImpact(), nullptr);
    EXPECT_EQ(cf.getDayImpact()->deltaTime, 60000);
    // A null text is no order to clear: both rules stay.
    cf.parserDayActive(PolicyText());  // null: nothing changes
    EXPECT_EQ(cf.fullDayActiveCon.size(), 2u);
}

// Replacing the rules forgets the index into the old ones: before, today's rule came from
// another day's position in the new list.
TEST_F(ObjectAdsCfTest, ReplacedDayRulesNeverApplyAnotherDaysRuleToday) {
    launch();
    activeDay(2);
    ObjectAdsCf cf;
    cf.parserDayActive(std::string("1,3,60,2"));
    // Index 0 is what must not survive. In the next list the same index holds days 20 to 30, which
    // would otherwise apply on day 2.
    ASSERT_EQ(cf.fullDayActiveIdx, 0);
    cf.parserDayActive(std::string("20,30,10,1"));
    EXPECT_EQ(cf.fullDayActiveIdx, -1);
    EXPECT_EQ(cf.getDayImpact(), nullptr);
    // Brings back a matching rule, so the JSON form below also has an index to forget.
    cf.parserDayActive(std::string("1,3,60,2"));
    const engine::Json remote = engine::Json::parseOr(R"({"40,50": {"dtShow": 5}})");
    cf.parserDayActive(&remote);
    EXPECT_EQ(cf.getDayImpact(), nullptr);
    cf.checkDayActive();  // none holds day 2
    EXPECT_EQ(cf.getDayImpact(), nullptr);
}

// The campaign walk may copy the policy in force into itself: it keeps its day rules (and
// saves them), and still does the rest of a copy.
TEST_F(ObjectAdsCfTest, ACopyFromItselfKeepsItsRulesAndStillDoesTheRestOfACopy) {
    ObjectAdsCf cf = loaded({{"cf_full_dayactive", std::string("1,3,60,2;4,9,30,1")},
                             {"cf_step_native", std::string("10")},
                             {"cf_special_data", std::string(R"([{"start":1,"end":5,"delta":3}])")}});
    // Now memory holds 0 and the store holds 10, so the result tells whether the copy re-read the
    // native steps.
    cf.parSerStepNative(std::string("0"));
    lines.clear();
    // Source and target share one rule list here, so clearing the target before reading the source
    // would lose both rules.
    cf.coppyFromOther(&cf);
    EXPECT_EQ(cf.fullDayActiveCon.size(), 2u);
    EXPECT_THAT(cf.nativeStepShow, ElementsAre(10));  // re-read from the store
    EXPECT_EQ(cf.listSpecialShow.size(), 1u);
    EXPECT_TRUE(logged("mysdk: object ads coppy default to default"));
    cf.saveAllConfig();
    EXPECT_EQ(settings->getString("cf_full_dayactive"), "1,3,60,2;4,9,30,1");
}

// Emptying the special conditions empties their stored text: before, the next start loaded the
// old conditions back.
TEST_F(ObjectAdsCfTest, EmptiedSpecialConditionsStayEmptyAtTheNextStart) {
    const char* specials = R"([{"start":1,"end":5,"delta":3}])";
    // Three ways to say there are no conditions: no data member, an empty list, and an empty
    // section. All of them must clear the records as well as the text that will be saved.
    for (const char* remote : {R"({"type": 2})", R"({"type": 2, "data": []})", "{}"}) {
        ObjectAdsCf cf = loaded({{"cf_special_data", std::string(specials)}, {"cf_special_type", 1}});
        ASSERT_EQ(cf.listSpecialShow.size(), 1u);
        const engine::Json section = engine::Json::parseOr(remote);
        cf.parSerSpecial(&section);
        EXPECT_THAT(cf.listSpecialShow, IsEmpty()) << remote;
        cf.saveAllConfig();
        // A new object over the same store takes the part of the next start. Only the saved text
        // can bring conditions back.
        ObjectAdsCf next;
        next.loadFromPlayerPrefs(ids);
        EXPECT_THAT(next.listSpecialShow, IsEmpty()) << remote;
    }
}

TEST_F(ObjectAdsCfTest, SpecialConditionsFromRemoteSaveAndLoadBackEvenWithAQuoteInAStepText) {
    launch();
    ObjectAdsCf cf;
    // The second record lacks a delta, has quotes inside its step text and a gift text of just
    // three characters.
    const engine::Json section = engine::Json::parseOr(
        R"({"type": 1, "data": [{"start": 1, "end": 5, "delta": 30000, "full": "cir:20"},
                                {"start": 5, "end": 9, "full": "cir:\"3\"#re:0", "gift": "re:"}]})");
    cf.parSerSpecial(&section);
    // The text is rebuilt from the parsed records, not kept from the remote section: the absent
    // delta is written as 0, the short gift is left out and the quotes are escaped so that the
    // next load can parse them.
    EXPECT_EQ(cf.specialType, 1);
    EXPECT_EQ(cf.specialData, R"([{"start":1,"end":5,"delta":30000,"full":"cir:20"},)"
                              R"({"start":5,"end":9,"delta":0,"full":"cir:\"3\"#re:0"}])");
    cf.saveAllConfig();
    ObjectAdsCf next;
    next.loadFromPlayerPrefs(ids);
    ASSERT_EQ(next.listSpecialShow.size(), 2u);
    EXPECT_EQ(next.listSpecialShow[1].stepFull, "cir:\"3\"#re:0");
    EXPECT_EQ(next.specialType, 1);

    // The 3 is no object and ends the parse with an exception. The record before it stays, with
    // its absent end and delta written as 0.
    const engine::Json broken = engine::Json::parseOr(R"({"data": [{"start": 2}, 3]})");
    EXPECT_THROW(cf.parSerSpecial(&broken), policy::PolicyShapeError);
    EXPECT_EQ(cf.specialData, R"([{"start":2,"end":0,"delta":0}])");  // still a closed list
}

TEST_F(ObjectAdsCfTest, ABrokenStoredSpecialListLogsItsLineAndLoadingGoesOn) {
    // The first text is no JSON and gives no records; the second fails at the 7 and keeps the
    // record before it. In both cases the load logs the problem and returns, where parSerSpecial()
    // on a remote section lets the exception out.
    for (const char* text : {"{not a list", R"([{"start":1},7])"}) {
        ObjectAdsCf cf = loaded({{"cf_special_data", std::string(text)}});
        EXPECT_THAT(cf.listSpecialShow, ::testing::SizeIs(std::string(text)[0] == '[' ? 1u : 0u)) << text;
        const bool noted = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.rfind("mysdk: ObjectAdsCf parSerSpecialStep ex=", 0) == 0;
        });
        EXPECT_TRUE(noted) << text;
    }
    // "[1]" has just three characters, so it falls under the same length limit as the text below.
    EXPECT_THAT(loaded({{"cf_special_data", std::string("[1]")}}).listSpecialShow, IsEmpty());
    // Starts with one record, since an already empty list could not show that the short text was
    // passed over.
    ObjectAdsCf cf = loaded({{"cf_special_data", std::string(R"([{"start":1,"end":5}])")}});
    cf.parSerSpecialStep(std::string("[ ]"));  // three characters or fewer: the list stays
    EXPECT_EQ(cf.listSpecialShow.size(), 1u);
}

}  // namespace

namespace {

TEST_F(ObjectAdsCfTest, TheOrchestratorsPolicyTakesItsBuiltInEntriesFromTheShippedTable) {
    launch();
    host::testing::TempDir dir;
    // The file service must be in place before the services scene is loaded, because the policy
    // created there takes its built-in entries from the table. The writable side points at a
    // temporary directory.
    app->provide<engine::Files>(std::make_shared<host::DiskFiles>(dir.path() / "data", MUSTER_ASSET_DIR));
    content::registerContent(*app);
    app->loadScene(content::kServicesScene);
    // Fatal, since the next line dereferences the instance.
    ASSERT_NE(AdsHelper::Instance(), nullptr);
    const ObjectAdsCf& cf = AdsHelper::Instance()->currConfig;
    // Both sides come from the same asset file by separate routes: the fixture parses it directly,
    // the orchestrator reads it through the app.
    EXPECT_EQ(cf.adCfPlacementGift, ids.AdmobPlGift());
    EXPECT_EQ(cf.mytargetStepFloorECPMFull, ids.TargetFullFloor());
    // Equality alone would also hold if both sides were empty; this shows that a real AdMob entry
    // was read.
    EXPECT_NE(cf.adCfPlacementGift->find("ca-app-pub"), std::string::npos);
}

}  // namespace
