// The remote-configuration parse over a services scene: the fetch and activation, the policy per
// country and campaign before and after attribution data, the keys with side effects and their
// two spellings, the ids and placement sections, and the guard ending the parse at the first
// malformed value with what came before kept.
#include <gmock/gmock.h>

#include <algorithm>

#include "services/remote_config/RemoteFixture.h"

#include "ads/core/AdsHelper.h"
#include "app/SDKManager.h"
#include "foundation/GameHelper.h"
#include "services/analytics/AppsFlyerHelperScript.h"
#include "services/analytics/FIRhelper.h"

using namespace muster;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Each test builds its scene with startScene, sets the country or attribution state on the live
// singletons, and then calls parse or drives the scripted fetch.
class RemoteParseTest : public servicetest::RemoteFixture {
  protected:
    // Call it after startScene, which creates the GameHelper, and before parse, which compares the
    // entries' selectors with this code.
    void country(const std::string& code) { GameHelper::Instance()->countryCode = code; }
    // Lists the selectors in the map's own order, so a test can check order as well as content. A
    // missing map and an empty one both give an empty list; a test that must tell them apart looks
    // at dicRegionWait4Campain itself.
    std::vector<std::string> heldSelectors() const {
        std::vector<std::string> out;
        if (const auto& held = AdsHelper::Instance()->dicRegionWait4Campain)
            for (const auto& [selector, policy] : *held) out.push_back(selector);
        return out;
    }
};

TEST_F(RemoteParseTest, ASuccessfulFetchIsActivatedThenParsedAndAFailedOneOnlyLogged) {
    startScene();
    // Set after startScene, because start() replaces the whole ScriptedFirebase and the new one
    // begins with Success.
    firebase.remote->status = engine::LastFetchStatus::Failure;
    serviceStarts();
    // The fetch reports that it completed, yet the outcome is taken from lastFetchStatus, so a
    // completed fetch with status Failure must still activate nothing.
    firebase.remote->complete(true);
    EXPECT_TRUE(logged("mysdk: fir FetchAsync was unsuccessful LastFetchStatus:Failure"));
    EXPECT_EQ(firebase.remote->activations, 0) << "no retry, nothing activated";

    // The second scene gets a new ScriptedRemote, with status Success and activations back at 0,
    // and startScene empties the log lines, so nothing from the failed half can satisfy the checks
    // below.
    startScene();
    int raised = 0;
    FIRhelper::CBGetconfig().subscribe([&] { ++raised; });
    firebase.remote->values = {{"cf_lv_ktro", "4"}};
    serviceStarts();
    firebase.remote->complete(true);
    EXPECT_TRUE(logged("mysdk: fir fetchRemote1"));
    EXPECT_FALSE(logged("mysdk: fir parserConfig0")) << "the parse waits for the activation";
    // Runs the held activation callback with true. Only from here on may the parse lines, the
    // stored values and the raised event appear.
    firebase.remote->activated();
    EXPECT_TRUE(logged("mysdk: fir Remote data loaded and ready for use"));
    EXPECT_TRUE(parsedToTheEnd());
    EXPECT_TRUE(logged("mysdk: fir fetchRemote 2=Success"));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(FIRhelper::isFetchConfig, 1);
    EXPECT_EQ(storedInt("cf_lv_ktro"), 4);
    EXPECT_TRUE(hasLine(serviceNames(), "fir_init_rm_")) << "the timing events";
    // The default's type picks the kind of value read: the published text "4" comes back as the
    // number 4, and the differing default 9 shows that it was not the fallback.
    EXPECT_EQ(FIRhelper::FirConfigGet("cf_lv_ktro", int64_t(9)), 4);
    EXPECT_EQ(FIRhelper::FirConfigGet("absent", std::string("d")), "d");
}

TEST_F(RemoteParseTest, CountryEntriesApplyInOrderAndTheOthersAreHeldUntilAttributionData) {
    startScene();
    country("us");
    // With country us, default sets 10 and 4, vn does not match, and us then sets 30 and a delay
    // of 7 seconds, which the policy keeps as 7000 milliseconds. The gift limit stays 4 because us
    // does not name it.
    parse({{"ads_region_android",
            R"({"default":{"fullTotalOfday":10,"giftTotalOfday":4},"vn":{"fullTotalOfday":20},
                "us":{"fullTotalOfday":30,"fullDeltatime":7}})"}});
    ASSERT_TRUE(parsedToTheEnd()) << errorLine();
    EXPECT_EQ(policy().fullTotalOfday, 30) << "default, then us, onto the policy in force";
    EXPECT_EQ(policy().giftTotalOfday, 4) << "a key the later entry does not name keeps the earlier value";
    EXPECT_EQ(policy().fullDeltatime, 7000);
    EXPECT_EQ(policy().countrycode, "us");
    EXPECT_THAT(heldSelectors(), ElementsAre("vn", "us")) << "the map starts at the first non-default entry";
    // A held entry carries its own parsed policy: vn keeps 20 although the policy in force has 30.
    EXPECT_EQ(AdsHelper::Instance()->dicRegionWait4Campain->find("vn")->fullTotalOfday, 20);
    EXPECT_TRUE(logged("mysdk: fir parserConfig ads curr cf country4=vn obads=null"));
    EXPECT_TRUE(
        logged("mysdk: fir parserConfig ads willrcvCf=True country=us sdk_campain=default campar=default "
               "obads.countrycode=us"));
}

// The opposite case to the test before: the attribution data is already there, so campaign
// selectors can be matched during the parse itself.
TEST_F(RemoteParseTest, AfterAttributionDataTheWalkStopsAtTheFirstCampaignEntryAndDropsTheRest) {
    startScene();
    country("");
    // Both attribution values must be in place before parse, which decides while walking the
    // entries whether to match campaigns or hold entries for later.
    AppsFlyerHelperScript::Instance()->isGetData = true;
    SDKManager::Instance()->mediaCampain = "iap_x_y";
    // For the campaign iap_x_y the value 2 from default is overridden by 3 from iap, the first
    // campaign entry that fits. The selector cany is a campaign selector too, so a walk that went
    // on would end with 4.
    parse({{"ads_region_android", R"({"vn":{"fullTotalOfday":1},"default":{"fullTotalOfday":2},
                                      "iap":{"fullTotalOfday":3},"cany":{"fullTotalOfday":4}})"}});
    ASSERT_TRUE(parsedToTheEnd()) << errorLine();
    EXPECT_EQ(policy().fullTotalOfday, 3);
    EXPECT_EQ(policy().mediaCampain, "iap_x_y");
    EXPECT_FALSE(AdsHelper::Instance()->dicRegionWait4Campain) << "nothing is held once data arrived";
    EXPECT_TRUE(logged("mysdk: fir parserConfig ads curr cf country3=iap campar=iap"));
}

TEST_F(RemoteParseTest, SideEffectKeysGoUnderBothSpellingsAndOnlyWhereTheirEntryAllows) {
    startScene();
    country("us");
    // For country us, default and us match and th does not. The result 25 therefore comes from
    // default and not 99 from th, while the 5 that us gives for ad_va_divide is passed over
    // although that entry matches.
    parse(
        {{"ads_region_android", R"({"default":{"cf_open_newlogicn":25,"cf_logic_iron":1,"ad_va_divide":1000},
                                      "us":{"ad_va_divide":5,"is_log_admob_va2af":0},
                                      "th":{"cf_open_newlogicn":99}})"}});
    ASSERT_TRUE(parsedToTheEnd()) << errorLine();
    EXPECT_EQ(storedInt("cf_open_newlogicn"), 25);
    EXPECT_EQ(storedInt("cf_open_newlogic"), 25) << "the name its reader reads";
    EXPECT_EQ(AdsHelper::Instance()->isNewlogFirtOpen, 25) << "an unmatched entry sets nothing";
    EXPECT_EQ(storedInt("mem_cf_login_iron"), 0) << "not the ironSource media source: 0, not the value";
    EXPECT_EQ(AdsHelper::Instance()->statusLogicIron, 0);
    EXPECT_EQ(storedInt("ad_va_divide"), 1000) << "only the default entry's";
    EXPECT_EQ(FIRhelper::AdmobRevenewDivide, 1000);
    // storedInt returns -12345 for a key that was not written, so this shows that the 0 in the us
    // entry was not stored at all, as opposed to stored as 0.
    EXPECT_EQ(storedInt("is_log_admob_va2af"), -12345);
}

TEST_F(RemoteParseTest, IdsPlacementsAndFloorsReachThePolicyTheSettingsAndTheAdapters) {
    startScene();
    country("");
    // Entry a has no idx_high_priority and gets -1, entry b has 2, so the joined text is
    // "a,-1,x;y#b,2,z". In the immersive list "i1;i2#i3" the # parts groups and the ; parts the
    // ids within a group.
    parse({{"cf_ids_placement", R"({"cf_full":{"a":{"list":"x;y"},"b":{"idx_high_priority":2,"list":"z"}},
                                    "cf_full_img":{"a":{"list":"x;y"},"b":{"idx_high_priority":2,"list":"z"}},
                                    "cf_immersive":{"t":{"list":"i1;i2#i3"}}})"},
           {"admob_defaultid_android", R"({"admob":{"cf_openad":"open-0001","cf_full":"full-0001"}})"},
           {"mytarget_ad_placement", R"({"vn":{"cf_banner":"5;3"}})"},
           {"yandex_ad_placement", R"({"default":{"cf_gift":null}})"}});
    ASSERT_TRUE(parsedToTheEnd()) << errorLine();
    EXPECT_EQ(policy().adCfPlacementFull, "a,-1,x;y#b,2,z");
    EXPECT_EQ(storedText("mem_ad_placement_low"), "a,-1,x;y#b,2,z");
    EXPECT_EQ(storedText("mem_list_ids_low"), "i1;i2#i3");
    EXPECT_EQ(storedText("mem_list_immirsive"), "i1;i2#i3") << "the name the in-game ads read";
    ASSERT_EQ(GoogleHelper::Instance()->listIds.size(), 2u) << "handed to the Google network at once";
    EXPECT_EQ(GoogleHelper::Instance()->listIds[0].ids, (std::vector<std::string>{"i1", "i2"}));
    EXPECT_EQ(storedText("mem_df0_open_id"), "open-0001");
    EXPECT_EQ(admob->getFullId(), "full-0001");
    EXPECT_EQ(policy().mytargetStepFloorECPMBanner, "5;3") << "an empty country code fits every selector";
    // A JSON null arrives as no value, which is distinct from an empty text.
    EXPECT_EQ(policy().yandexStepFloorECPMGift, std::nullopt);
    // The lines are cleared when startScene begins, so the count covers the scene's start-up and
    // the parse together. Exactly 2 also fails if the policy were re-applied more than once.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.starts_with("mysdk: ads native admobmy init stepFloorECPMNative=");
                            }),
              2)
        << "the orchestrator re-applied its policy: the AdMob tables were built, then re-read";
}

TEST_F(RemoteParseTest, TheFirstMalformedValueEndsTheParseWithItsLineAndKeepsWhatCameBefore) {
    struct Case {
        const char* key;
        std::string value;
        const char* inLine;
    };
    // The cases fail at different levels: a required field left out, text cut short, a wrong
    // top-level type, 2 MiB of blanks, the byte 0xff that UTF-8 never contains, 300 nested arrays,
    // and a word where a number belongs. Each must end in the same guard line.
    const Case cases[] = {
        {"cf_ids_placement", R"({"cf_full":{"a":{"idx_high_priority":1}}})", "list"},
        {"cf_ids_placement", "{\"cf_full\":", "not JSON"},
        {"cf_ids_placement", "[1]", "must be an object"},
        {"cf_ids_placement", std::string(2 << 20, ' '), "too long"},
        {"cf_ids_placement", "{\"a\":\"\xff\"}", "UTF-8"},
        {"cf_ids_placement", std::string(300, '[') + std::string(300, ']'), "nested too deep"},
        {"ads_region2_android", R"({"default":{"full2Deltatime":"soon"}})", "full2Deltatime"},
    };
    for (const Case& c : cases) {
        // A new scene for each case, since settings or policy values left by the case before would
        // spoil the checks for skipped keys.
        startScene();
        // errorLine returns the first matching line, so lines logged during start-up are dropped
        // before the parse.
        lines.clear();
        // The parser's own order decides what counts as before the error, not the map's:
        // ads_region2_android sorts ahead of ads_region_android here, yet in the last case the
        // region policy is still applied first.
        parse({{"ads_region_android", R"({"default":{"fullTotalOfday":11}})"},
               {c.key, c.value},
               {"mytarget_ad_placement", R"({"default":{"cf_banner":"9"}})"},
               {"cf_lv_ktro", "3"}});
        EXPECT_THAT(errorLine(), HasSubstr(c.inLine)) << c.key;
        EXPECT_FALSE(parsedToTheEnd());
        EXPECT_EQ(policy().fullTotalOfday, 11) << "applied before the error";
        // Compared with the published 9 only, so the check does not depend on what a new policy
        // holds in this field.
        EXPECT_NE(policy().mytargetStepFloorECPMBanner, "9") << "skipped after it";
        EXPECT_EQ(storedInt("cf_lv_ktro"), -12345) << "the flat keys are skipped too";
    }
}

TEST_F(RemoteParseTest, WithAdsOffForTheCountryTheParseStoresTheOrchestratorRowsAndGoesOn) {
    startScene();
    // Must follow startScene, which itself goes through AdsHelper::Instance() to attach the AdMob
    // adapter. From here on policy() and heldSelectors() must not be used, as both dereference
    // that instance.
    AdsHelper::clearInstance();
    parse({{"ads_region_android", R"({"default":{"fullTotalOfday":11,"cf_open_newlogicn":30}})"},
           {"cf_use_native_cl", "0"},
           {"cf_ntcl_closeclick", "1"},
           {"cf_lv_ktro", "2"}});
    EXPECT_TRUE(parsedToTheEnd()) << errorLine();
    EXPECT_EQ(storedInt("cf_use_native_cl"), 0);
    // Published as cf_ntcl_closeclick but stored under another name, the one checked here.
    EXPECT_EQ(storedInt("cf_ntcl_clos_w_click"), 1);
    // This key sits inside a region entry; it is stored even though there is no policy to take the
    // fullTotalOfday beside it.
    EXPECT_EQ(storedInt("cf_open_newlogicn"), 30);
    EXPECT_EQ(storedInt("cf_lv_ktro"), 2) << "the rows after them";
    EXPECT_TRUE(logged("mysdk: fir parserConfig no ads orchestrator: the policy is not re-applied"));
}

}  // namespace
