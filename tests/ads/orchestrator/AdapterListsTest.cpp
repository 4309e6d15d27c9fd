// The adapter registry and the list builders over it: which slots register, what a step value
// resolves to, and how each kind's step lists are filtered or filled.
#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <vector>

#include "ads/core/contract/AdNetworkIds.h"
#include "ads/core/orchestrator/AdsRegistry.h"
#include "ads/core/orchestrator/StepListBuilders.h"
#include "ads/support/QuietAdapter.h"
#include "app/AppFixture.h"
#include "platform/scene/GameObject.h"

using namespace muster;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Fixture for the registry and the list builders. A test names its networks by id and on/off
// state, `registry` puts a quiet adapter in the slot of each, and the builders' results are
// compared by network id through `types`. The app is launched first because adapters are
// components on engine objects. The builders read only the registry and the lists passed to them,
// so no test here runs a frame.
class AdapterListsTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
    }
    // An adapter of network `adsType`, on or off.
    engine::Handle<AdsBase> adapter(int adsType, bool enabled = true) {
        // The adapter belongs to its game object, not to the handle returned: destroying that
        // object makes the adapter absent from a registry, as the first test checks.
        auto& a = engine::GameObject::create("Adapter").addComponent<adtest::QuietAdapter>();
        a.adsType = adsType;
        a.setIsEnable(enabled);
        return engine::Handle<AdsBase>(&a);
    }
    // A registry of networks by id: slot adapters of those types, with AdMob's reference set.
    AdsRegistry registry(const std::map<int, bool>& networks) {
        AdapterSlots slots;
        // Only ids in this table can be used: `at` throws for another one, so a mistyped network
        // fails the test instead of being left out quietly.
        const std::map<int, engine::Handle<AdsBase>*> slotOf = {
            {0, &slots.adsAdmobMy},       {1, &slots.adsFb},
            {3, &slots.adsIron},          {6, &slots.adsApplovinMax},
            {8, &slots.adsMyTarget},      {9, &slots.adsMyYandex},
            {10, &slots.adsAdmobMyLower}, {11, &slots.adsApplovinMaxLow},
            {12, &slots.adsToponMe},      {60, &slots.adsApplovinMaxMy}};
        for (auto [id, enabled] : networks) *slotOf.at(id) = adapter(id, enabled);
        // Network 0 needs two slots set before it registers: its own adapter and this reference.
        // The reference is a separate, switched-off adapter. Step 0 still resolves with `{0,
        // true}`, so the on/off state that counts is that of `adsAdmobMy`.
        if (networks.contains(0)) slots.adsAdmob = adapter(0, false);
        AdsRegistry r;
        r.registerAdapters(slots);
        return r;
    }
    // An empty handle becomes -1, so a builder that lets one into its list shows up as a failed
    // comparison and not as a null access.
    static std::vector<int> types(const AdapterList& list) {
        std::vector<int> out;
        for (auto& a : list) out.push_back(a ? a->adsType : -1);
        return out;
    }
};

TEST_F(AdapterListsTest, SlotsRegisterInTheFixedOrderAndEmptyOnesAreAbsent) {
    // The expected order 1, 10, 3, 60, 9, 12 is neither the order written here nor the map's
    // ascending 3, 9, 10, 12, 60, so it can only come from `registerAdapters`.
    AdsRegistry r = registry({{12, true}, {9, true}, {3, true}, {10, true}, {60, true}});
    std::vector<int> ids;
    // Walks the raw entries, where id 1 appears although its slot is empty. Presence therefore has
    // to be asked with `has` or `find`, not read from the keys.
    for (auto& [id, slot] : r.listAds) ids.push_back(id);
    EXPECT_THAT(ids, ElementsAre(1, 10, 3, 60, 9, 12)) << "1 always, the others as they are set";
    EXPECT_FALSE(r.has(1)) << "an empty slot counts as absent";
    EXPECT_EQ(r.find(1), nullptr);

    // AdMob's own adapter without the `adsAdmob` reference: network 0 is not registered.
    AdapterSlots slots;
    // Switched on, so that only the unset reference can explain why network 0 is absent.
    slots.adsAdmobMy = adapter(0);
    AdsRegistry withoutReference;
    withoutReference.registerAdapters(slots);
    EXPECT_FALSE(withoutReference.listAds.contains(0));

    // A destroyed adapter is absent from then on.
    AdsRegistry live = registry({{3, true}});
    // Destroyed at once, with no frame run in between, so the two lookups below already meet the
    // dead adapter.
    engine::GameObject::destroyImmediate(&live.find(3)->gameObject());
    EXPECT_FALSE(live.has(3));
    EXPECT_EQ(live.getAdsFromId(3), nullptr);
}

TEST_F(AdapterListsTest, AStepValueResolvesToAnEnabledNetwork) {
    // Network 3 is registered but off, so both 3 and 30 give none. 60 and 6 are both on, which
    // separates 61, resolving to 60, from 62, resolving to 6. Nothing is set for 70, 71 or 8.
    AdsRegistry r = registry({{0, true}, {3, false}, {60, true}, {6, true}});
    struct Case {
        int type;
        int network;  // -1: none
    } cases[] = {{0, 0},   {20, 0},  {21, 0}, {24, 0},  {25, 0},  {3, -1},  {30, -1},
                 {60, 60}, {61, 60}, {62, 6}, {70, -1}, {71, -1}, {99, -1}, {8, -1}};
    for (auto c : cases) {
        AdsBase* a = r.getAdsFromId(c.type);
        EXPECT_EQ(a ? a->adsType : -1, c.network) << c.type;
    }
}

// Each case gives a circle and a fallback list, with what should be left of both. Order is part of
// the result: the vectors are compared element by element.
TEST_F(AdapterListsTest, FullScreenListsKeepOnlyWhatTheirNetworksServe) {
    struct Case {
        const char* what;
        std::map<int, bool> networks;
        FullScreenSteps kind;
        std::vector<int> circle, re;
        std::vector<int> wantCircle, wantRe;
    } cases[] = {
        {"interstitial codes stand for AdMob; 99 and Facebook's absent 70 go",
         {{0, true}, {3, true}},
         FullScreenSteps::Interstitial,
         {3, 20, 99},
         {70},
         {3, 20},
         {}},
        {"a network switched off goes",
         {{0, true}, {3, false}},
         FullScreenSteps::Interstitial,
         {3, 20, 99},
         {70},
         {20},
         {}},
        {"24 and 25 serve interstitials, 21 does not",
         {{0, true}},
         FullScreenSteps::Interstitial,
         {24, 25, 21},
         {0},
         {24, 25},
         {0}},
        {"empty: the ironSource and MAX networks, in registration order",
         {{6, true}, {3, true}, {8, true}},
         FullScreenSteps::Interstitial,
         {99},
         {},
         {3, 6},
         {}},
        {"empty with no such network: AdMob", {{8, true}}, FullScreenSteps::Interstitial, {}, {}, {0}, {}},
        {"second interstitial codes 21 and 61; no fallbacks",
         {{0, true}, {60, true}},
         FullScreenSteps::SecondInterstitial,
         {20, 21, 24, 61},
         {62},
         {20, 21, 61},
         {}},
        {"second interstitial left empty",
         {{8, true}},
         FullScreenSteps::SecondInterstitial,
         {20},
         {21},
         {},
         {}},
        {"rewarded drops every step code, then falls back to AdMob",
         {{0, true}},
         FullScreenSteps::Rewarded,
         {20},
         {0},
         {0},
         {0}},
    };
    for (auto& c : cases) {
        AdsRegistry r = registry(c.networks);
        // Copies, because the builders edit the lists in place.
        std::vector<int> circle = c.circle, re = c.re;
        filterSteps(r, c.kind, circle);
        // The fallbacks come after the filter because a list may become empty only there: `{99}`
        // loses its one step and then gets `{3, 6}`, without 8 although that network is on. With
        // only 8 registered, an empty list gets step 0 even though AdMob is not in the registry.
        // The second interstitial skips this call, so its `{20}` ends as `{}`.
        if (c.kind != FullScreenSteps::SecondInterstitial) appendFallbackSteps(r, circle);
        // The second list is filtered but never filled: `{70}` without Facebook stays empty.
        filterSteps(r, c.kind, re);
        EXPECT_EQ(circle, c.wantCircle) << c.what;
        EXPECT_EQ(re, c.wantRe) << c.what;
    }
}

TEST_F(AdapterListsTest, BannerListsAreAdaptersWithTheLowFloorBannerNativeAndFallbacks) {
    {
        // The result follows the steps, not the registration order: 3 is skipped, 20 gives adapter
        // 10, 0 gives AdMob and 99 adds nothing.
        AdsRegistry r = registry({{0, true}, {3, false}, {10, false}});
        EXPECT_THAT(types(bannerAdapters(r, {3, 20, 0, 99})), ElementsAre(10, 0))
            << "20 adds the low-floor adapter even switched off; 3 is off while AdMob is on";
    }
    {
        AdsRegistry r = registry({{3, false}, {8, false}});
        EXPECT_THAT(types(bannerAdapters(r, {3, 8})), ElementsAre(3, 8)) << "with none on, none is skipped";
        EXPECT_THAT(types(bannerAdapters(r, {20})), IsEmpty()) << "no low-floor adapter registered";
    }
    {
        // Step 99 yields no adapter, so the rotation falls back to ironSource and MAX in
        // registration order; 8 is on but is no fallback.
        AdsRegistry r = registry({{8, true}, {6, true}, {3, true}});
        EXPECT_THAT(types(bannerRotation(r, {99}, nullptr)), ElementsAre(3, 6));
    }
    {
        AdsRegistry r = registry({{8, false}});
        // This adapter is not in the registry; it reaches the rotation only as the third argument.
        // It is taken although it is off, while the registered network 8 is not used. With a null
        // handle in its place the rotation stays empty.
        engine::Handle<AdsBase> admob = adapter(0, false);
        EXPECT_THAT(types(bannerRotation(r, {}, admob)), ElementsAre(0)) << "last: the adsAdmob adapter";
        EXPECT_THAT(types(bannerRotation(r, {}, nullptr)), IsEmpty());
    }
    // Native lists take AdMob even when it is switched off, and ironSource gives nothing even when
    // it is on.
    EXPECT_THAT(types(nativeAdapters(registry({{0, false}, {3, true}}))), ElementsAre(0));
    EXPECT_THAT(types(nativeAdapters(registry({{3, true}}))), IsEmpty());
}

}  // namespace
