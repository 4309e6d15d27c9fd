// Placement records and their entries: which entries and names count, how new ids take the place
// of old ones without losing a unit's state, record ids within one millisecond, the showing mark
// that expires, the copies, and the placement rule's copy.
#include "ads/core/contract/AdPlacements.h"

#include <gmock/gmock.h>

#include "ads/core/AdsBase.h"
#include "ads/core/contract/AdCfPlacement.h"
#include "ads/core/contract/AdNetworkIds.h"
#include "ads/core/contract/PlacementEntry.h"
#include "app/AppFixture.h"

using namespace muster;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class AdPlacementsTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
    }
    // Shows the map key beside the record's own placement, so a record filed under the wrong name
    // is noticed.
    static std::vector<std::string> names(const PlacementMap<AdPlacementFull>& map) {
        std::vector<std::string> out;
        for (const auto& [name, record] : map) out.push_back(name + "=" + record->placement);
        return out;
    }
    // A trailing "*" marks a loaded unit, which lets one comparison check ids, their order and
    // their loaded state.
    static std::vector<std::string> ids(const AdPlacementBase& record) {
        std::vector<std::string> out;
        for (const AdECPMItem& unit : record.adECPM.list)
            out.push_back(unit.adsId + (unit.isLoaded ? "*" : ""));
        return out;
    }
    PlacementMap<AdPlacementFull> map;
};

// The cases pin the lengths: in "a;bb;ccc" just the three-character name counts, an id field needs
// 6 characters, and a single id needs 4. "abc;de" therefore passes as a field and makes a record,
// yet leaves it without units. Repeated ids count once and empty parts between separators are
// skipped.
TEST_F(AdPlacementsTest, OnlyThreeFieldEntriesWithLongEnoughIdsNamesAndUnitsCount) {
    struct Case {
        const char* entry;
        std::vector<std::string> records;   // name=placement, in order
        std::vector<std::string> firstIds;  // of the first record
    };
    const Case cases[] = {
        {"a;bb;ccc,-1,unit-1", {"ccc=ccc"}, {"unit-1"}},
        {"full_x,-1,12345", {}, {}},                  // id field of 5 characters
        {"full_x,-1,abc;de", {"full_x=full_x"}, {}},  // 6 characters, no id long enough
        {"full_x,-1,abc;abcd", {"full_x=full_x"}, {"abcd"}},
        {"full_x,-1,abcd;abcd;efgh", {"full_x=full_x"}, {"abcd", "efgh"}},
        {"full_x,-1,unit-1,", {}, {}},  // a fourth field
        {"full_x;;full_y,2,unit-1;;unit-2", {"full_x=full_x", "full_y=full_y"}, {"unit-1", "unit-2"}},
        {"", {}, {}},
    };
    for (const Case& c : cases) {
        // Without this, records from the case before would stay and their ids would be merged with
        // the new ones.
        map.clear();
        AdsBase::addAdPlacement(map, c.entry, true);
        EXPECT_EQ(names(map), c.records) << c.entry;
        // An entry that counts for nothing leaves no first record to look at; the name check above
        // has already covered it.
        if (!map.empty()) {
            EXPECT_EQ(ids(*map.begin()->second), c.firstIds) << c.entry;
        }
    }
}

TEST_F(AdPlacementsTest, ReapplyingAddsOnlyNewIdsOrReplacesThemKeepingEachUnitsState) {
    AdsBase::addAdPlacement(map, "full_x,-1,AAAA;CCCC", true);
    // This reference is used across the later calls, so the test also relies on reapplying an
    // entry to update the record in place and not to swap it for a new one.
    AdPlacementFull& record = **map.find("full_x");
    record.adECPM.list[0].isLoaded = true;
    record.adECPM.list[0].timeShow = 77;
    record.adECPM.list[0].isLoading = true;
    record.adECPM.idxCurrEcpm = 1;
    record.isloaded = true;

    // With false as the last argument the present ids keep their places: CCCC is already there,
    // DDDD goes to the end, and the current position stays 1. The priority is taken from the entry
    // all the same.
    AdsBase::addAdPlacement(map, "full_x,1,CCCC;DDDD", false);
    EXPECT_THAT(ids(record), ElementsAre("AAAA*", "CCCC", "DDDD"));
    EXPECT_EQ(record.adECPM.idxHighPriority, 1);
    EXPECT_EQ(record.adECPM.idxCurrEcpm, 1);

    // With true the entry's ids come first in the entry's order, and old ids it doesn't name
    // follow. AAAA moves from position 0 to 1 with its loaded mark and show time, and the current
    // position goes back to 0, since the old one would now point at another unit.
    AdsBase::addAdPlacement(map, "full_x,0,BBBB;AAAA", true);
    EXPECT_THAT(ids(record), ElementsAre("BBBB", "AAAA*", "CCCC", "DDDD"));
    EXPECT_EQ(record.adECPM.list[1].timeShow, 77);
    EXPECT_FALSE(record.adECPM.list[1].isLoading) << "a load's own state is not carried";
    EXPECT_EQ(record.adECPM.idxCurrEcpm, 0);
    EXPECT_EQ(record.adECPM.idxHighPriority, 0);
    EXPECT_TRUE(record.isloaded) << "the record keeps its state";
    EXPECT_EQ(map.size(), 1u);
}

TEST_F(AdPlacementsTest, ABadPriorityStopsTheEntryAfterAddingTheNameItReached) {
    AdsBase::addAdPlacement(map, "full_old,3,unit-1", true);
    // The priority "x1" is no number. The existing record comes first in the name list and must
    // come through with priority 3 and its one unit.
    EXPECT_THROW(AdsBase::addAdPlacement(map, "full_old;full_new;full_late,x1,unit-2", true),
                 PlacementEntryError);
    EXPECT_EQ((*map.find("full_old"))->adECPM.idxHighPriority, 3) << "an existing record is left as it was";
    EXPECT_THAT(ids(**map.find("full_old")), ElementsAre("unit-1"));
    EXPECT_FALSE(map.find("full_late"));
    // The record enters the map before the priority fails to parse, so the throw leaves full_new
    // behind with its name, priority -1 and no units. Names after it are not reached.
    EXPECT_THROW(AdsBase::addAdPlacement(map, "full_new;full_late,x1,unit-2", true), PlacementEntryError);
    AdPlacementFull& added = **map.find("full_new");
    EXPECT_EQ(added.placement, "full_new");
    EXPECT_EQ(added.adECPM.idxHighPriority, -1);
    EXPECT_THAT(ids(added), IsEmpty());
    EXPECT_FALSE(map.find("full_late"));
}

TEST_F(AdPlacementsTest, RecordIdsRiseStrictlyWithinOneMillisecond) {
    // The clock stands still between the two, so the second id can't come from the time alone. A
    // record made earlier at this same time would push the first id above the clock value.
    AdPlacementFull first, second;
    EXPECT_EQ(first.idPl, apptest::kStartUtcMillis);
    EXPECT_EQ(second.idPl, first.idPl + 1);
    EXPECT_EQ(AdPlacementBase::maxid(), second.idPl);
    // The next id is one above the highest so far: start + 2 here, not start - 5000.
    clock->set(clock->utcMillis() - 5'000);
    AdPlacementBanner third;
    EXPECT_EQ(third.idPl, second.idPl + 1) << "a clock set back still gives a higher id";
}

TEST_F(AdPlacementsTest, TheShowingMarkLastsAtMost10999Milliseconds) {
    for (int64_t after : {10'999, 11'000}) {
        AdPlacementFull record;
        record.setShowing(true);
        clock->set(clock->utcMillis() + after);
        // Must run before the next check: reading through getShowing is what clears a stale mark,
        // and the plain field would still be true until then.
        EXPECT_EQ(record.getShowing(), after == 10'999) << after;
        EXPECT_EQ(record.isShowing, after == 10'999) << after << ": a stale mark clears itself";
    }
    AdPlacementFull record;
    record.setShowing(true);
    record.setShowing(false);
    EXPECT_FALSE(record.getShowing());
}

TEST_F(AdPlacementsTest, CopiesTakeIdsAsFreshUnitsAndUnitStateGoesByIdOnly) {
    AdPlacementFull source;
    source.placement = "full_win";
    source.adECPM.listFromDstring("unit-1;unit-2");
    source.adECPM.idxHighPriority = 1;
    // Units are found by their whole id: this marks unit-2 as loaded, the next call matches no
    // unit and changes nothing, and the prefix "unit-" is not contained either.
    source.setStateAd4Id("unit-2", false, true, "meta", 0.25);
    source.setStateAd4Id("", true, true, "none");
    EXPECT_THAT(ids(source), ElementsAre("unit-1", "unit-2*"));
    EXPECT_EQ(source.adECPM.list[1].revenue, 0.25);
    EXPECT_EQ(source.adECPM.list[1].adnetname, "meta");
    source.setObjectAd4Id("unit-1", std::any(7));
    EXPECT_EQ(std::any_cast<int>(source.adECPM.list[0].adObject), 7);
    EXPECT_TRUE(source.containAdsId("unit-2"));
    EXPECT_FALSE(source.containAdsId("unit-"));

    AdPlacementFull copy;
    // The copy takes the placement, the ids and the priority but no loaded marks or ad objects, so
    // a copied record never claims an ad that was loaded for its source.
    copy.coppyFrom(source);
    EXPECT_EQ(copy.placement, "full_win");
    EXPECT_THAT(ids(copy), ElementsAre("unit-1", "unit-2"));
    EXPECT_EQ(copy.adECPM.idxHighPriority, 1);
    EXPECT_FALSE(copy.adECPM.list[0].adObject.has_value());
    // A copy that emptied its own list before reading the source would lose all ids here.
    copy.adECPM.coppyIdSFrom(copy.adECPM);
    EXPECT_THAT(ids(copy), ElementsAre("unit-1", "unit-2")) << "a copy from itself keeps its ids";

    AdPlacementNative native, nativeCopy;
    native.isShow = true;
    native.adECPM.listFromDstring("nt-unit");
    nativeCopy.coppyFrom(native);
    EXPECT_TRUE(nativeCopy.isShow);
    EXPECT_TRUE(nativeCopy.flagCountShow);
}

// The answer is 0 when not loaded, 1 when loaded, and 2 when the ad is also marked high and the
// current position is not past idxHighPriority. With that index at 1, positions 0 and 1 answer 2
// and position 2 answers 1.
TEST_F(AdPlacementsTest, ALoadFromTheHighPriorityPartAnswersTwo) {
    AdPlacementFull record;
    record.adECPM.listFromDstring("unit-1;unit-2;unit-3");
    record.adECPM.idxHighPriority = 1;
    struct Case {
        bool loaded, high;
        int position, answer;
    };
    for (Case c : {Case{false, true, 0, 0}, Case{true, false, 0, 1}, Case{true, true, 0, 2},
                   Case{true, true, 1, 2}, Case{true, true, 2, 1}}) {
        record.isloaded = c.loaded;
        record.isAdHigh = c.high;
        record.adECPM.idxCurrEcpm = c.position;
        EXPECT_EQ(record.loadedWithPriority(), c.answer) << c.loaded << c.high << c.position;
    }
}

TEST(AdCfPlacementTest, ACopyTakesEveryValueAndCounterButTheAdType) {
    AdCfPlacement rule;
    EXPECT_EQ(rule.flagShow, 2);
    EXPECT_EQ(rule.lvStart, -1);
    EXPECT_EQ(rule.maxShow, 100);
    EXPECT_EQ(rule.lv4countShow, -1);
    rule.flagShow = 4;
    rule.delTime = 30;
    rule.countshow = 3;
    rule.timeShow = 99;
    rule.typeAd = 1;
    // The type is set to 1 above so that the 0 in the copy shows it was left out.
    AdPlacementRule copy(rule);
    EXPECT_EQ(copy.flagShow, 4);
    EXPECT_EQ(copy.delTime, 30);
    EXPECT_EQ(copy.countshow, 3);
    EXPECT_EQ(copy.timeShow, 99);
    EXPECT_EQ(copy.typeAd, 0);
}

TEST(AdNetworkIdsTest, StepCodesStandForTheirNetworksAndNetworkIdsForNone) {
    using namespace ad_network;
    struct Case {
        int code;
        std::optional<int> network;
    };
    // Codes are matched one by one, not by their tens: 60 and 61 share a network while 62 has
    // another, and 22 has none although 21 and 24 do.
    for (Case c :
         {Case{20, kAdmob}, Case{21, kAdmob}, Case{24, kAdmob}, Case{25, kAdmob}, Case{30, kIronSource},
          Case{60, kApplovinMaxMy}, Case{61, kApplovinMaxMy}, Case{62, kApplovinMax}, Case{70, kFacebook},
          Case{71, kFacebook}, Case{0, {}}, Case{3, {}}, Case{10, {}}, Case{22, {}}, Case{-1, {}}})
        EXPECT_EQ(networkOfStepCode(c.code), c.network) << c.code;
}

}  // namespace
