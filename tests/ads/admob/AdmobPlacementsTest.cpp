// The AdMob adapter's placement tables: built once per launch from the configuration in force
// and the build's own entries, with the derived "_more" twins and "full_2_default" copies, an
// unreadable entry skipped alone, and a new configuration rebuilding only the kinds it changes.
#include "ads/admob/setup/AdmobPlacements.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "ads/admob/AdsAdmobMy.h"
#include "app/AppFixture.h"
#include "host/TempDir.h"
#include "host/desktop/DiskFiles.h"
#include "platform/scene/GameObject.h"

using namespace muster;
using ::testing::ElementsAre;

namespace {

// Writes placement texts into an ObjectAdsCf, lets AdmobPlacements build the adapter's tables from
// them, and reads back names and unit ids in table order. In a text, "#" separates entries, and an
// entry is one or more names joined by ";", an index, and ids joined by ";". Each test calls
// adapter() first, because that launches the app and loads the ids configuration the built-in
// entries come from. Building merges into the tables already there, so within one test a later
// build sees what an earlier one left.
constexpr const char* kBuiltFull = "ca-app-pub-7100000000000000/1000000011";
// These ids have to match the ids configuration that adapter() loads through the asset directory;
// a change there must be repeated here.
constexpr const char* kBuiltNative = "ca-app-pub-7100000000000000/1000000007";
constexpr const char* kBuiltNativeFull = "ca-app-pub-7100000000000000/1000000008";

class AdmobPlacementsTest : public apptest::AppFixture {
  protected:
    // Launches on first use and returns the same component afterwards. The order matters: the file
    // service must be provided before AdIdsConfig::load reads through the app, and the ids must be
    // loaded before tables are built. After quit() the caller has to null admob, or this would
    // hand back a component of the ended launch.
    AdsAdmobMy& adapter() {
        if (!admob) {
            launch();
            app->provide<engine::Files>(
                std::make_shared<host::DiskFiles>(dir.path() / "data", MUSTER_ASSET_DIR));
            engine::TableErrors errors;
            AdIdsConfig::load(*app, errors);
            admob = &engine::GameObject::create("AdsAdmobMy").addComponent<AdsAdmobMy>();
        }
        return *admob;
    }
    // Keeps the table's own iteration order, which is insertion order, so ElementsAre also checks
    // when each record was added.
    template <class T>
    static std::vector<std::string> names(const PlacementMap<T>& table) {
        std::vector<std::string> out;
        for (const auto& [name, record] : table) out.push_back(name);
        return out;
    }
    // An unknown name gives an empty list, so a missing record shows up as a failed comparison and
    // not as a null dereference.
    template <class T>
    static std::vector<std::string> ids(const PlacementMap<T>& table, const std::string& name) {
        std::vector<std::string> out;
        if (const auto* record = table.find(name))
            for (const AdECPMItem& unit : (*record)->adECPM.list) out.push_back(unit.adsId);
        return out;
    }
    // Counts matching lines, where a mere presence check could not tell one report from several.
    size_t linesWith(std::string_view part) const {
        return size_t(std::count_if(lines.begin(), lines.end(),
                                    [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    host::testing::TempDir dir;
    ObjectAdsCf config{"us", "default"};
    AdsAdmobMy* admob = nullptr;
};

TEST_F(AdmobPlacementsTest, WithoutConfigurationEachTableHoldsItsBuiltInPlacementAndItsCopies) {
    AdsAdmobMy& a = adapter();
    // Every text in config is still empty here, so whatever the tables hold comes from the
    // built-in entries and the steps that copy them.
    AdmobPlacements(a).buildAll(&config);
    EXPECT_THAT(names(a.dicPLOpenAd), ElementsAre("openad_default"));
    EXPECT_THAT(names(a.dicPLBanner), ElementsAre("bn_default"));
    EXPECT_THAT(names(a.dicPLBnNt), ElementsAre("bn_default"));
    EXPECT_THAT(names(a.dicPLNativeCl), ElementsAre("cl_default"));
    EXPECT_THAT(names(a.dicPLCl), ElementsAre("cl_default"));
    EXPECT_THAT(names(a.dicPLRect), ElementsAre("rect_splash")) << "no rect_default";
    EXPECT_THAT(names(a.dicPLNative), ElementsAre("nt_default", "nt_default_more"));
    EXPECT_THAT(ids(a.dicPLNative, "nt_default_more"), ElementsAre(kBuiltNative));
    EXPECT_THAT(names(a.dicPLNtFull), ElementsAre("full_default", "full_2_default"));
    EXPECT_THAT(ids(a.dicPLNtFull, "full_2_default"), ElementsAre(kBuiltNativeFull));
    EXPECT_THAT(names(a.dicPLNtIcFull), ElementsAre("full_default", "full_2_default"));
    EXPECT_THAT(names(a.dicPLFull), ElementsAre("full_default")) << "interstitials get no second copy";
    EXPECT_EQ(ids(a.dicPLFullRwInter, "full_default").size(), 2u);
    EXPECT_EQ(ids(a.dicPLFullRwRw, "full_default").size(), 2u);
    EXPECT_THAT(names(a.dicPLGift), ElementsAre("gift_default"));
    EXPECT_TRUE(
        logged("mysdk: ads gift admobmy init pl=gift_default;ca-app-pub-7100000000000000/1000000016,"));
    // The count of 2 includes the twin, so this line is written after the "_more" step.
    EXPECT_TRUE(logged("mysdk: ads native admobmy init dicPLNative=2"));
}

TEST_F(AdmobPlacementsTest, RemoteEntriesReplaceIdsAndTheBuiltInEntryOnlyAddsItsOwn) {
    AdsAdmobMy& a = adapter();
    // One entry with two names: both placements get index 2 and the same two ids.
    config.adCfPlacementFull = "full_default;full_win,2,id-aaaa;id-bbbb";
    AdmobPlacements p(a);
    p.build(AdmobKind::Full, &config);
    const auto& fullDefault = **a.dicPLFull.find("full_default");
    // The built-in entry names only full_default, so it overwrites that index with -1 and appends
    // its id there, while full_win keeps 2.
    EXPECT_EQ(fullDefault.adECPM.idxHighPriority, -1) << "the built-in entry comes last";
    EXPECT_THAT(ids(a.dicPLFull, "full_default"), ElementsAre("id-aaaa", "id-bbbb", kBuiltFull));
    EXPECT_EQ((*a.dicPLFull.find("full_win"))->adECPM.idxHighPriority, 2);

    // A new order keeps each known id's state; ids the value no longer names stay behind.
    (*a.dicPLFull.find("full_win"))->adECPM.list[0].isLoaded = true;
    // Trace for full_win: the list was aaaa, bbbb with aaaa loaded. The new text puts cccc first
    // and aaaa second, and bbbb, no longer named, moves to the end. The loaded mark must travel
    // with aaaa from position 0 to 1; otherwise a loaded ad would be forgotten.
    config.adCfPlacementFull = "full_win,1,id-cccc;id-aaaa";
    p.build(AdmobKind::Full, &config);
    const auto& win = **a.dicPLFull.find("full_win");
    EXPECT_THAT(ids(a.dicPLFull, "full_win"), ElementsAre("id-cccc", "id-aaaa", "id-bbbb"));
    EXPECT_TRUE(win.adECPM.list[1].isLoaded);
    EXPECT_EQ(win.adECPM.idxCurrEcpm, 0);
}

TEST_F(AdmobPlacementsTest, TwinsAndSecondCopiesFollowTheirOriginalsUnlessConfigured) {
    AdsAdmobMy& a = adapter();
    config.adCfPlacementNative = "nt_win,-1,id-nnnn#nt_win_more,-1,id-oooo";
    config.adCfPlacementNtFull = "full_default,-1,id-ffff";
    config.adCfPlacementNtIcFull = "full_default,-1,id-ffff#full_2_default,-1,id-ssss";
    AdmobPlacements(a).buildAll(&config);
    // A configured twin is still merged: the original's ids go in front of its own.
    EXPECT_THAT(ids(a.dicPLNative, "nt_win_more"), ElementsAre("id-nnnn", "id-oooo"));
    EXPECT_THAT(ids(a.dicPLNative, "nt_default_more"), ElementsAre(kBuiltNative));
    // The copy holds the remote id and the built-in one, so it is taken after the built-in entry
    // has been merged into full_default.
    EXPECT_THAT(ids(a.dicPLNtFull, "full_2_default"), ElementsAre("id-ffff", kBuiltNativeFull));
    // Unlike a "_more" twin, a second copy that is configured gets nothing from its original.
    EXPECT_THAT(ids(a.dicPLNtIcFull, "full_2_default"), ElementsAre("id-ssss")) << "configured: left alone";
}

// One entry whose index is no number is skipped alone; the kind's other entries, its built-in
// entry and its extra step still apply.
TEST_F(AdmobPlacementsTest, AnUnreadableIndexSkipsOnlyItsEntry) {
    AdsAdmobMy& a = adapter();
    config.adCfPlacementNative = "nt_bad,x,id-bbbb#nt_good,-1,id-gggg";
    config.adCfPlacementGift = "gift_bad,one,id-bbbb";
    AdmobPlacements(a).buildAll(&config);
    // The order shows the steps: readable remote entries, then the built-in one, then a twin for
    // each original. The skipped nt_bad leaves neither a record nor a twin.
    EXPECT_THAT(names(a.dicPLNative),
                ElementsAre("nt_good", "nt_default", "nt_good_more", "nt_default_more"));
    EXPECT_THAT(names(a.dicPLGift), ElementsAre("gift_default"));
    // One line for each skipped entry. The native kind logs under the word initBanner, so search
    // for that text when tracing a bad native entry.
    EXPECT_EQ(linesWith("mysdk: ads native admobmy initBanner ex="), 1u);
    EXPECT_EQ(linesWith("mysdk: ads gift admobmy initGift ex="), 1u);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(
        logged("mysdk: ads gift admobmy init pl=gift_default;ca-app-pub-7100000000000000/1000000016,"))
        << "the extra step ran";
}

TEST_F(AdmobPlacementsTest, ANewConfigurationRebuildsOnlyTheKindsItChanges) {
    AdsAdmobMy& a = adapter();
    config.adCfPlacementFull = "full_win,-1,id-aaaa;id-bbbb";
    config.adCfPlacementGift = "gift_win,-1,id-gggg;";
    config.adCfPlacementBanner = "bn,-1,id-short";  // a name of 2 characters is never new
    AdmobPlacements p(a);
    p.buildAll(&config);
    // Clears the lines of the first build, so the counts below cover only the rebuild.
    lines.clear();
    // Passes the same configuration again, so a kind counts as new only if its text names
    // something its table lacks. The gift text ends in ";", which yields an empty id that matches
    // no unit, so gift is reported although nothing changed.
    p.rebuildChanged(config);
    EXPECT_FALSE(a.fullisnew) << "known placements, known ids";
    EXPECT_FALSE(a.bnnmisnew);
    EXPECT_TRUE(a.giftisnew) << "the empty id after the last \";\" is never in the list";
    EXPECT_FALSE(a.openadisnew) << "flags are cleared first";
    EXPECT_EQ(linesWith("rcv new"), 1u);
    EXPECT_TRUE(logged("mysdk: ads admob rcv new gift"));
    EXPECT_EQ(linesWith("mysdk: ads native admobmy init stepFloorECPMNative="), 1u) << "always rebuilt";

    // The id is known, but the name full_lose is not, and one unknown name is enough to make the
    // kind new.
    config.adCfPlacementFull = "full_win;full_lose,-1,id-aaaa";
    // An empty text names nothing that could be new, and the gift flag left from the previous pass
    // is cleared.
    config.adCfPlacementGift = "";
    lines.clear();
    p.rebuildChanged(config);
    EXPECT_TRUE(a.fullisnew);
    EXPECT_FALSE(a.giftisnew);
    EXPECT_TRUE(logged("mysdk: ads admob rcv new full"));
    EXPECT_THAT(names(a.dicPLFull), ElementsAre("full_win", "full_default", "full_lose"));
    // id-bbbb remains although the new text omits it: a rebuild merges into the record and removes
    // no ids.
    EXPECT_THAT(ids(a.dicPLFull, "full_win"), ElementsAre("id-aaaa", "id-bbbb")) << "not emptied first";
}

TEST_F(AdmobPlacementsTest, TablesAreBuiltOncePerLaunchAndOnlyForNetworkZero) {
    AdsAdmobMy& a = adapter();
    EXPECT_TRUE(AdsAdmobMy::isdoinit());
    a.InitAds();
    EXPECT_TRUE(a.isEnable());
    EXPECT_FALSE(AdsAdmobMy::isdoinit());
    EXPECT_EQ(a.fullAdNetwork, "admob");
    // Emptying the table by hand makes a second build visible, since building would fill it again.
    a.dicPLFull.clear();
    a.InitAds();
    EXPECT_TRUE(a.dicPLFull.empty()) << "a second call only enables";

    quit();
    // Without this, adapter() would skip the launch and return the pointer from before quit().
    admob = nullptr;
    AdsAdmobMy& again = adapter();
    EXPECT_TRUE(AdsAdmobMy::isdoinit()) << "a new launch builds again";
    // Set before InitAds, which reads it to decide whether to build; with a network other than 0
    // the tables stay empty.
    again.adsType = 3;
    again.InitAds();
    EXPECT_TRUE(again.dicPLFull.empty() && again.dicPLGift.empty() && again.dicPLNative.empty());
}

}  // namespace
