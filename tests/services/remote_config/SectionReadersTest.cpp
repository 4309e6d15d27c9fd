// The remote sections' readers alone: campaign selectors, placement entries, the default ids'
// substring order, the floor and second-interstitial walks, and malformed values raising.
#include <gmock/gmock.h>

#include "platform/text/Json.h"
#include "services/remote_config/RemoteValues.h"
#include "services/remote_config/SectionReaders.h"

using namespace muster;
using engine::Json;
using ::testing::ElementsAre;

namespace {

// The text must be valid JSON, because the result is dereferenced at once. The malformed values in
// these tests are therefore well-formed JSON of the wrong shape.
Json parse(const char* text) {
    return *Json::parse(text);
}

TEST(SectionReadersTest, ACampaignPartFitsByItsPrefixAndItsSource) {
    // The media source is the one of the short code "apl".
    auto sameSource = [](std::string_view code) { return code == "apl"; };
    // The campaign's third part, apl, is the code that sameSource accepts, so a selector with a
    // source part fits only when that part is apl.
    const std::string campaign = "iap_any_apl_D7_x";
    struct Case {
        const char* selector;
        std::optional<std::string> part;
    };
    // In the list "us,,IAP_ANY_FB,IAP_Any" us does not fit, the empty part is passed over,
    // IAP_ANY_FB has the wrong source, and IAP_Any fits because iap_any_ starts the campaign. cany
    // fits without being a prefix of it.
    const Case cases[] = {
        {"iap_any_apl", "iap_any_apl"},
        {"iap_any", "iap_any"},
        {"cany", "cany"},
        {"iap_any_fb", std::nullopt},           // the source does not fit
        {"iap_x", std::nullopt},                // iap_x_ is no prefix of the campaign
        {"us,,IAP_ANY_FB,IAP_Any", "IAP_Any"},  // the first fitting part, as written
        {"Iap", "Iap"},                         // the selector is lower-cased, kept as written
    };
    for (const Case& c : cases)
        EXPECT_EQ(campaignPart(c.selector, campaign, sameSource), c.part) << c.selector;
    // Only the selector is lower-cased: iap_any_ is compared with IAP_any_x as it stands and does
    // not match.
    EXPECT_EQ(campaignPart("iap_any", "IAP_any_x", sameSource), std::nullopt)
        << "the campaign is taken as given";
}

TEST(SectionReadersTest, PlacementEntriesJoinNameIndexAndListAndKeepTheLastList) {
    // A missing idx_high_priority becomes -1. Commas join the fields of an entry and # joins the
    // entries, while the ; inside a list is passed through untouched.
    KindPlacements p =
        placementEntries(parse(R"({"a":{"list":"x;y"},"b":{"idx_high_priority":2,"list":"z"}})"), "k");
    EXPECT_EQ(p.entries, "a,-1,x;y#b,2,z");
    EXPECT_EQ(p.lastList, "z");
    EXPECT_EQ(placementEntries(parse("{}"), "k").entries, "");
    EXPECT_THROW(placementEntries(parse(R"({"a":{"idx_high_priority":1}})"), "k"), RemoteValueError)
        << "\"list\" is required";
    // A number is not converted to text for the list; it raises just as a missing list does.
    EXPECT_THROW(placementEntries(parse(R"({"a":{"list":3}})"), "k"), RemoteValueError);
}

TEST(SectionReadersTest, DefaultIdsGoByTheFirstSubstringThatFits) {
    std::vector<std::string> seen;
    // The order of the substring tests matters: cf_full_img also contains cf_full, so under admob
    // the image slot has to be tried first. Under iron the same key lands in slot 3, the full one.
    // The key x fits no slot and is dropped, and the unknown network other causes no call at all.
    readDefaultIds(
        parse(R"({"admob":{"cf_banner_collapse":"b","cf_openad":"o","cf_full_img":"i","cf_full":"f","x":"n"},
                  "other":{"cf_full":"no"},
                  "iron":{"cf_full_img":"f2","cf_gift":"g"}})"),
        [&](IdNetwork n) { seen.push_back("net " + std::to_string(int(n))); },
        [&](IdNetwork n, IdSlot s, const std::string& id) {
            seen.push_back(std::to_string(int(n)) + ":" + std::to_string(int(s)) + "=" + id);
        });
    // Slots: 0 banner, 1 open, 2 full image, 3 full, 4 gift.
    EXPECT_THAT(seen, ElementsAre("net 0", "0:0=b", "0:1=o", "0:2=i", "0:3=f", "net 2", "2:3=f2", "2:4=g"));
    EXPECT_THROW(readDefaultIds(
                     parse(R"({"admob":{"cf_full":5}})"), [](IdNetwork) {},
                     [](IdNetwork, IdSlot, const std::string&) {}),
                 RemoteValueError);
}

TEST(SectionReadersTest, PolicyKeysReadInTheirTableOrderAndAMalformedOneStopsAfterThoseBefore) {
    std::vector<size_t> rows;
    std::vector<int> ints;
    // The three keys cover a plain number written as text, a delay in seconds, and a null, which
    // is still handed over as a row of its own.
    const Json entry = parse(R"({"fullDeltatime":3,"maskAdsStatus":"7","step_show_full":null})");
    // The row passed to the callback is an index into regionPolicyKeys(), which is how the checks
    // below get back to the key.
    readPolicyKeys(entry, regionPolicyKeys(), "e", [&](size_t row, const PolicyValue& v) {
        rows.push_back(row);
        // The null of step_show_full holds no int, so three rows give only two numbers.
        if (auto* i = std::get_if<int>(&v)) ints.push_back(*i);
    });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(regionPolicyKeys()[rows[0]].key, "maskAdsStatus") << "table order, not the text's";
    EXPECT_THAT(ints, ElementsAre(7, 3000)) << "a decimal text reads; seconds become milliseconds";
    EXPECT_EQ(regionPolicyKeys()[rows[2]].key, "step_show_full");

    // The next callback appends to the same vector, so the earlier rows must go first.
    rows.clear();
    // maskAdsStatus is handed over, then the array in bnReload raises, so fullTotalOfday is not
    // reached. A caller that applies values inside the callback thus keeps those before the error.
    const Json bad = parse(R"({"maskAdsStatus":1,"bnReload":[1],"fullTotalOfday":2})");
    EXPECT_THROW(readPolicyKeys(bad, regionPolicyKeys(), "e",
                                [&](size_t row, const PolicyValue&) { rows.push_back(row); }),
                 RemoteValueError);
    EXPECT_EQ(rows.size(), 1u) << "the key before the malformed one was handed over";
    EXPECT_THROW(readPolicyKeys(parse(R"({"special_con":"x"})"), regionPolicyKeys(), "e",
                                [](size_t, const PolicyValue&) {}),
                 RemoteValueError);
    // 2.5e10 is 25,000,000,000, above the 32-bit maximum of 2,147,483,647; it raises and is not
    // cut down to fit.
    EXPECT_THROW(readPolicyKeys(parse(R"({"fullTotalOfday":2.5e10})"), regionPolicyKeys(), "e",
                                [](size_t, const PolicyValue&) {}),
                 RemoteValueError)
        << "out of the 32-bit range";
}

TEST(SectionReadersTest, FloorAndSecondAdEntriesApplyWhereTheyFitAndLaterOnesOverride) {
    std::vector<std::string> floors;
    // default and us pass the filter and vn does not, so its "3" is missing from the result. Kind
    // 0 is the banner, 1 the full ad and 2 the gift, and a null floor reaches the callback as an
    // empty optional.
    readFloorSection(
        parse(
            R"({"default":{"cf_banner":"1;2","cf_gift":null},"vn":{"cf_banner":"3"},"us":{"cf_full":"4"}})"),
        [](const std::string& s) { return s == "default" || selectorHasCountry(s, "us"); },
        [&](FloorKind k, const std::optional<std::string>& t) {
            floors.push_back(std::to_string(int(k)) + "=" + t.value_or("null"));
        });
    EXPECT_THAT(floors, ElementsAre("0=1;2", "2=null", "1=4"));
    EXPECT_TRUE(selectorHasCountry("vn,th", "")) << "an empty code is in every selector";
    // The filter accepts everything, so the reader has to look at the entry itself and finds a
    // number where an object is required.
    EXPECT_THROW(readRegion2Section(
                     parse(R"({"default":3})"), [](const std::string&) { return true; },
                     [](size_t, const PolicyValue&) {}),
                 RemoteValueError);
}

}  // namespace
