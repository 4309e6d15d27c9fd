// The adapter contract: what an adapter that serves nothing answers, the ids in force at creation
// and their setters, the placement lookups with their fallbacks, and the reload after a close.
#include "ads/core/AdsBase.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/support/QuietAdapter.h"
#include "app/AppFixture.h"
#include "foundation/device/DeviceCalls.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RegisteredInstance.h"

using namespace muster;
using ::testing::ElementsAre;

namespace {

// Checks the base adapter through QuietAdapter, a test adapter that serves no ads of its own. The
// tests begin with adapter(), which launches the app with the stored settings and brings the
// component to life; they then call it directly, or fill its placement maps with add() and look
// names up. The close tests also put an AdsHelper and an AdsProcessCB into the same app: a close
// posts a step to the queue, and the step reaches the orchestrator while the app runs its frames.
class AdsBaseTest : public apptest::AppFixture {
  protected:
    // An adapter of network `adsType` with the scene's ids, created as its scene would make it.
    adtest::QuietAdapter& adapter(int adsType = 3, std::map<std::string, engine::SettingValue> stored = {}) {
        // The stored values have to be in the settings before the component exists, because it
        // reads its ids from them once, during its set-up.
        launch(std::move(stored));
        calls.attach(*app);
        auto& object = engine::GameObject::create("Adapter");
        // The object stays inactive while the fields are filled. The set-up runs on activation and
        // takes adsType and the android ids as they stand at that moment, so activating earlier
        // would leave bannerId, fullId and the others without the scene's values.
        object.setActive(false);
        auto& a = object.addComponent<adtest::QuietAdapter>();
        a.adsType = adsType;
        a.android_bn_id = "scene-bn";
        a.android_full_id = "scene-full";
        a.android_gift_id = "scene-gift";
        a.android_native_id = "scene-nt";
        object.setActive(true);
        return a;
    }
    // Creates the orchestrator on an active object, with the queue added ahead of it. Passing
    // false leaves the scene without a queue, so a close finds nowhere to post its reload.
    AdsHelper& orchestrator(bool withQueue = true) {
        auto& object = engine::GameObject::create("Services");
        if (withQueue) object.addComponent<AdsProcessCB>();
        return object.addComponent<AdsHelper>();
    }
    // The map owns the record and the returned reference points into it, so it is good only while
    // the map keeps that record. The name is stored in the record as well as used as the key,
    // because the lookup tests identify what they found by its placement field.
    static AdPlacementFull& add(PlacementMap<AdPlacementFull>& map, const std::string& name, bool loaded) {
        AdPlacementFull& record = *map.set(name, std::make_unique<AdPlacementFull>());
        record.placement = name;
        record.isloaded = loaded;
        return record;
    }
    apptest::DeviceCalls calls;
};

TEST_F(AdsBaseTest, AKindNotServedAnswersAsNothingLoadedAndOnlySomeLoadsFailAtOnce) {
    adtest::QuietAdapter& a = adapter();
    struct Case {
        const char* operation;
        std::function<bool(AdCallBack)> call;  // the show's answer; false for a load
        // Empty means the callback must hear nothing during the call; a value means exactly one
        // answer, given before the call returns.
        std::optional<AD_State> heard;
    };
    // Both native operations get this null object, so their answer for an unserved kind must not
    // depend on having one.
    AdsNativeObject* noBox = nullptr;
    // Loads return nothing, so their lambdas use the comma operator to yield false and can share
    // the check made on the shows. Three operations answer AD_LOAD_FAIL at once: loadOpenAd and,
    // although they are shows, showCollapseBanner and showRectBanner. The remaining ones stay
    // silent, so a caller waiting for their callback would wait in vain.
    const Case cases[] = {
        {"loadOpenAd", [&](AdCallBack cb) { return a.loadOpenAd("openad_x", cb), false; },
         AD_State::AD_LOAD_FAIL},
        {"showCollapseBanner", [&](AdCallBack cb) { return a.showCollapseBanner("cl_x", 0, 320, 50, 0, cb); },
         AD_State::AD_LOAD_FAIL},
        {"showRectBanner", [&](AdCallBack cb) { return a.showRectBanner("rect_x", 0, 300, 250, 0, 0, cb); },
         AD_State::AD_LOAD_FAIL},
        {"loadCollapseBanner", [&](AdCallBack cb) { return a.loadCollapseBanner("cl_x", cb), false; }, {}},
        {"loadRectBanner", [&](AdCallBack cb) { return a.loadRectBanner("rect_x", cb), false; }, {}},
        {"loadBnNt", [&](AdCallBack cb) { return a.loadBnNt("bn_x", cb), false; }, {}},
        {"loadNative", [&](AdCallBack cb) { return a.loadNative("nt_x", noBox, cb), false; }, {}},
        {"loadNtCl", [&](AdCallBack cb) { return a.loadNtCl("cl_x", cb), false; }, {}},
        {"loadNativeFull", [&](AdCallBack cb) { return a.loadNativeFull("full_x", cb), false; }, {}},
        {"loadFullRwInter", [&](AdCallBack cb) { return a.loadFullRwInter("full_x", cb), false; }, {}},
        {"showOpenAd", [&](AdCallBack cb) { return a.showOpenAd("openad_x", 0, false, false, cb); }, {}},
        {"showBnNt", [&](AdCallBack cb) { return a.showBnNt("bn_x", 0, 320, 50, cb, 0); }, {}},
        {"showNative", [&](AdCallBack cb) { return a.showNative("nt_x", noBox, false, cb); }, {}},
        {"showNtCl", [&](AdCallBack cb) { return a.showNtCl("cl_x", 0, 320, 0, false, cb); }, {}},
        {"showNativeFull",
         [&](AdCallBack cb) { return a.showNativeFull("full_x", 0, 0, false, false, 0, false, cb); },
         {}},
        {"showNativeIcFull",
         [&](AdCallBack cb) { return a.showNativeIcFull("full_x", 0, 0, false, false, 0, false, cb); },
         {}},
        {"showFullRwInter", [&](AdCallBack cb) { return a.showFullRwInter("full_x", 1.0f, false, cb); }, {}},
        {"showFullRwRw", [&](AdCallBack cb) { return a.showFullRwRw("full_x", 0, true, cb); }, {}},
    };
    for (const Case& c : cases) {
        // A new list per operation, so that an answer from one case cannot satisfy the next.
        std::vector<AD_State> heard;
        EXPECT_FALSE(c.call([&](AD_State s) { heard.push_back(s); })) << c.operation;
        if (c.heard)
            EXPECT_THAT(heard, ElementsAre(*c.heard)) << c.operation << ": answered inside the call";
        else
            EXPECT_TRUE(heard.empty()) << c.operation;
        // The same operation with a null callback must still return false. This matters most for
        // the three that otherwise answer inside the call, since they have to test the callback
        // before using it.
        EXPECT_FALSE(c.call(nullptr)) << c.operation << " without a callback";
    }
    a.fullAdNetwork = "admob";
    a.giftAdNetwork = "iron";
    EXPECT_EQ(a.getFullNetName(), "admob");
    EXPECT_EQ(a.getGiftNetName(), "iron");
    // The name for this kind stays empty although the full and gift names were just set: it is not
    // derived from either of them.
    EXPECT_EQ(a.getFullRwRwNetName(), "");
}

TEST_F(AdsBaseTest, ACallbackThatAsksForTheNextAdInsideItsAnswerIsAnsweredAgain) {
    adtest::QuietAdapter& a = adapter();
    int answers = 0;
    // The callback captures itself by reference, so it can hand itself to the next request. The
    // first answer makes answers 1 and asks again, the second makes it 2 and asks again, the third
    // makes it 3 and stops; the whole chain is nested inside the single call below.
    AdCallBack retry = [&](AD_State) {
        if (++answers < 3) a.loadOpenAd("openad_x", retry);
    };
    a.loadOpenAd("openad_x", retry);
    EXPECT_EQ(answers, 3);

    // A stored callback is cleared before it runs: the request it makes is kept, not wiped.
    AdPlacementFull record;
    std::vector<AD_State> second;
    // The outer callback puts a new one into the very field it was called from, as a retrying
    // caller does.
    record.cbLoad = [&](AD_State) { record.cbLoad = [&](AD_State s) { second.push_back(s); }; };
    answerOnce(record.cbLoad, AD_State::AD_LOAD_FAIL);
    // Clearing the field after the call instead of before it would wipe the callback just
    // installed, and this assertion would fail.
    ASSERT_TRUE(record.cbLoad);
    answerOnce(record.cbLoad, AD_State::AD_LOAD_OK);
    EXPECT_THAT(second, ElementsAre(AD_State::AD_LOAD_OK));
    // The second callback installed no successor, so the field stays empty and a further answer
    // would reach nobody.
    EXPECT_FALSE(record.cbLoad);
}

TEST_F(AdsBaseTest, CreationReadsStoredIdsOverTheScenesThenRunsTheAdaptersOwnSetUp) {
    adtest::QuietAdapter& fresh = adapter(3);
    EXPECT_EQ(fresh.bannerId, "scene-bn");
    EXPECT_EQ(fresh.fullId, "scene-full");
    EXPECT_EQ(fresh.giftId, "scene-gift");
    EXPECT_EQ(fresh.nativeId, "scene-nt");
    // The adapter's own set-up ran once, although the object was created, deactivated and
    // activated again.
    EXPECT_EQ(fresh.awakened, 1);
    EXPECT_FALSE(fresh.isEnable());
    EXPECT_EQ(fresh.adsFullSubType(), 3);

    // A second launch with two stored ids. The key contains the network number: mem_df3_full_id
    // matches adsType 3 and wins over scene-full, while mem_df8_gift_id belongs to network 8 and
    // leaves scene-gift in force.
    adtest::QuietAdapter& again = adapter(
        3, {{"mem_df3_full_id", std::string("remote-full")}, {"mem_df8_gift_id", std::string("other")}});
    EXPECT_EQ(again.getFullId(), "remote-full");
    EXPECT_EQ(again.getGiftId(), "scene-gift") << "another network's stored id";
}

TEST_F(AdsBaseTest, IdSettersTakeIdsOfFourCharactersOrMoreAndStoreThemByNetwork) {
    adtest::QuietAdapter& a = adapter(3);
    // Three characters, and none at all in the next line: both are ignored without an error,
    // leaving the id in force as well as the settings untouched.
    a.setGiftId("abc");
    a.setFullId("");
    EXPECT_EQ(a.giftId, "scene-gift");
    EXPECT_EQ(settings->getString("mem_df3_gift_id", "<none>"), "<none>");
    // Four characters is the shortest id accepted. An accepted id takes effect at once and is also
    // stored under mem_df, the network number and the kind, here mem_df3_gift_id, where the next
    // creation finds it.
    a.setGiftId("abcd");
    a.setFullId("full-2");
    a.setBannerId("bn-22");
    EXPECT_EQ(a.getGiftId(), "abcd");
    EXPECT_EQ(settings->getString("mem_df3_gift_id", ""), "abcd");
    EXPECT_EQ(settings->getString("mem_df3_full_id", ""), "full-2");
    EXPECT_EQ(settings->getString("mem_df3_bn_id", ""), "bn-22");
}

TEST_F(AdsBaseTest, FullScreenLookupsFallBackToTheSecondAdDefaultThenTheKindsDefault) {
    adtest::QuietAdapter& a = adapter();
    add(a.dicPLFull, "full_default", false);
    struct Case {
        const char* name;
        // Once added, full_2_default stays in the map for the later cases, so the cases that need
        // it absent come first in the table.
        bool withFull2Default;
        const char* found;  // null: none
    };
    // With only full_default present, full_2_win falls through to it. When full_2_default exists,
    // full_2_win stops there, while a name without the full_2_ prefix still goes to full_default.
    // A default asked for by its own name finds itself.
    const Case cases[] = {
        {"full_win", false, "full_default"},        {"full_2_win", false, "full_default"},
        {"full_2_win", true, "full_2_default"},     {"full_default", true, "full_default"},
        {"full_2_default", true, "full_2_default"},
    };
    for (const Case& c : cases) {
        if (c.withFull2Default) add(a.dicPLFull, "full_2_default", false);
        // The false asks for a record regardless of its loaded state, which is why these unloaded
        // records can be found.
        AdPlacementFull* found = a.getPlFull(c.name, false);
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(found->placement, c.found) << c.name;
    }
    EXPECT_EQ(a.getPlFullRwInter("full_win", false), nullptr) << "an empty map finds nothing";
    // The loaded query must cope with the lookup's null: no record counts as 0, not as a failure.
    EXPECT_EQ(a.getFullRwInterLoaded("full_win"), 0);
}

TEST_F(AdsBaseTest, AShowLookupTakesTheLastLoadedRecordButRewardedAndAppOpenOnlyTheirOwn) {
    adtest::QuietAdapter& a = adapter();
    add(a.dicPLFull, "full_win", false);
    add(a.dicPLFull, "full_a", true);
    add(a.dicPLFull, "full_b", true);
    add(a.dicPLFull, "full_c", false);
    // full_win has a record of its own, but it is not loaded, so the show lookup goes on to the
    // loaded ones. Of full_a and full_b the later one wins, and full_c is passed over although it
    // was added last.
    EXPECT_EQ(a.getPlFull("full_win", true)->placement, "full_b");
    // A load lookup ignores the loaded flags and keeps to the named record, so a load does not
    // land on another placement's record.
    EXPECT_EQ(a.getPlFull("full_win", false)->placement, "full_win");
    // A loaded record of the requested name comes before the last loaded one.
    EXPECT_EQ(a.getPlFull("full_a", true)->placement, "full_a");
    EXPECT_EQ(a.getFullLoaded("full_win"), 1) << "ready through another placement's ad";
    EXPECT_EQ(a.getFullLoaded("full_none"), 1);

    add(a.dicPLGift, "gift_default", false);
    add(a.dicPLGift, "gift_spin", true);
    // gift_other falls back to gift_default, which is not loaded. The loaded gift_spin is not
    // borrowed, unlike with interstitials.
    EXPECT_EQ(a.getGiftLoaded("gift_other"), 0);
    EXPECT_EQ(a.getGiftLoaded("gift_spin"), 1);
    add(a.dicPLOpenAd, "openad_resume", true);
    EXPECT_EQ(a.getOpenAdLoaded("openad_splash"), 0);
    // The name is turned into openad_resume before the lookup and so matches the loaded record,
    // while openad_splash above finds neither a record nor a default.
    EXPECT_EQ(a.getOpenAdLoaded("full_resume"), 1);
}

TEST_F(AdsBaseTest, NamesAreNormalisedPerKindBeforeTheLookup) {
    adtest::QuietAdapter& a = adapter();
    add(a.dicPLOpenAd, "openad_default", false);
    add(a.dicPLOpenAd, "openad_splash", false);
    // The doubled prefix is deliberate: it is what full_full_x becomes, which shows that each
    // full_ in the name is replaced and not just the first.
    add(a.dicPLOpenAd, "openad_openad_x", false);
    add(a.dicPLNtFull, "full_win", true);
    add(a.dicPLNtIcFull, "full_icon", true);
    a.dicPLRect.set("rect_default", std::make_unique<AdPlacementBanner>());
    a.dicPLCl.set("cl_default", std::make_unique<AdPlacementBanner>());
    struct Case {
        const char* name;
        const char* found;
    };
    // A full_ prefix becomes openad_, a bare name gains the prefix, and a name that has it is left
    // alone. full_resume becomes openad_resume, which has no record here, and so ends at
    // openad_default.
    for (Case c : {Case{"full_splash", "openad_splash"}, Case{"splash", "openad_splash"},
                   Case{"openad_splash", "openad_splash"}, Case{"full_full_x", "openad_openad_x"},
                   Case{"full_resume", "openad_default"}})
        EXPECT_EQ(a.getPlOpenAd(c.name)->placement, c.found) << c.name;
    // For the full-screen natives the missing prefix is full_, so win finds full_win and icon
    // finds full_icon in their separate maps.
    EXPECT_EQ(a.getPlNtFull("win", false)->placement, "full_win");
    EXPECT_EQ(a.getNativeIcFullLoaded("icon"), 1);
    EXPECT_EQ(a.getPlBanner("rect_x", 2), a.getPlBanner("bn_x", 7)) << "every type above 1 is a rectangle";
    EXPECT_NE(a.getPlBanner("rect_x", 2), nullptr);
    EXPECT_NE(a.getPlBanner("cl_x", 1), nullptr);
    // Type 0 looks in the plain banner map, which is empty here; it does not borrow the rectangle
    // or collapsible default.
    EXPECT_EQ(a.getPlBanner("bn_x", 0), nullptr);
    EXPECT_EQ(a.getPlNtCl("cl_x"), nullptr) << "the collapsible native has a map of its own";
}

// Records the rewarded loads it is asked for, and fails them as an unserved adapter does.
// A network that records the interstitial and rewarded loads it is asked for.
struct LoadRecorder : adtest::QuietAdapter {
    // The name is recorded before it is moved on to the base call; the other way round, an empty
    // or unspecified string could be recorded.
    void loadFull(std::string placement, AdCallBack cb) override {
        fullLoads.push_back(placement);
        QuietAdapter::loadFull(std::move(placement), std::move(cb));
    }
    void loadGift(std::string placement, AdCallBack cb) override {
        giftLoads.push_back(placement);
        QuietAdapter::loadGift(std::move(placement), std::move(cb));
    }
    std::vector<std::string> fullLoads, giftLoads;
};

TEST_F(AdsBaseTest, ACloseReloadsTwoSecondsLaterAtTheLevelOfThatMomentOnlyWhenSwitchedOn) {
    adtest::QuietAdapter& a = adapter();
    // The reloads walk the interstitial and rewarded lists, here network 3 alone; interstitials
    // start at level 5, so only an interstitial reload at level 5 loads.
    auto& recorderObject = engine::GameObject::create("Recorder");
    recorderObject.setActive(false);
    LoadRecorder& recorder = recorderObject.addComponent<LoadRecorder>();
    recorder.adsType = 3;
    recorderObject.setActive(true);
    auto& services = engine::GameObject::create("Services");
    // Kept inactive until adsIron points at the recorder, so the orchestrator already has its
    // adapter when it is activated.
    services.setActive(false);
    services.addComponent<AdsProcessCB>();
    AdsHelper& ads = services.addComponent<AdsHelper>();
    ads.adsIron = engine::Handle<AdsBase>(&recorder);
    services.setActive(true);
    // An adapter starts out disabled, so it is enabled by hand after its activation.
    recorder.setIsEnable(true);
    ads.isinitCall = true;
    ads.countGiftShowOfDay = 1;
    // The step lists name network 3 and the Re lists are emptied, so both walks lead to the
    // recorder alone, whatever the default configuration holds.
    ads.currConfig.giftStepShowCircle = {3};
    ads.currConfig.giftStepShowRe.clear();
    ads.currConfig.fullStepShowCircle = {3};
    ads.currConfig.fullStepShowRe.clear();
    ads.currConfig.fullSessionStart = 0;
    ads.currConfig.fullLevelStart = 5;
    // The closing adapter and the loading one differ on purpose: the reload goes through the
    // orchestrator's lists, not back to the adapter that closed.
    a.onFullClose("full_win");
    a.onGiftClose("gift_spin");
    app->runSeconds(3);
    EXPECT_TRUE(calls.reports.empty()) << "switched off: nothing queued";
    EXPECT_TRUE(recorder.fullLoads.empty() && recorder.giftLoads.empty());
    EXPECT_EQ(AdsProcessCB::queued(), 0u);

    ads.isFullLoadWhenClose = ads.isGiftLoadWhenClose = true;
    // At the time of the close the level is 4, below the start level of 5. It rises to 5 before
    // the step runs, so a reload that had kept the level of the close would load no interstitial.
    ads.levelCurr4Full = 4;
    a.onFullClose("full_win");
    a.onGiftClose("gift_spin");
    ads.levelCurr4Full = 5;
    ads.levelCurr4Gift = 7;
    // 1.9 s is just short of the two seconds; the further 0.2 s brings the total to 2.1 s and past
    // them.
    app->runSeconds(1.9);
    EXPECT_TRUE(recorder.fullLoads.empty() && recorder.giftLoads.empty());
    app->runSeconds(0.2);
    EXPECT_THAT(recorder.fullLoads, ElementsAre("full_win"));
    EXPECT_THAT(recorder.giftLoads, ElementsAre("gift_spin"));
}

TEST_F(AdsBaseTest, ACloseWithNoQueueOrNoOrchestratorLeftLoadsNothingAndThrowsNothing) {
    adtest::QuietAdapter& a = adapter();
    AdsHelper& ads = orchestrator(false);
    // The switch has to be on, since a close with it off does not get as far as the queue.
    ads.isFullLoadWhenClose = true;
    EXPECT_NO_THROW(a.onFullClose("full_win"));
    EXPECT_THAT(errors, ::testing::Contains(::testing::HasSubstr("could not find the queue object")));

    // Queued, then the orchestrator's place is emptied before the step runs.
    engine::GameObject::create("Queue").addComponent<AdsProcessCB>();
    a.onFullClose("full_win");
    // Only the registered place is emptied, after the step was posted, so the step has to look the
    // orchestrator up when it runs and accept finding none.
    engine::RegisteredInstance<AdsHelper, engine::SecondInstance::DestroyComponent>::adopt(nullptr);
    app->runSeconds(3);
    EXPECT_TRUE(calls.reports.empty());
    EXPECT_TRUE(exceptions.empty());
}

}  // namespace
