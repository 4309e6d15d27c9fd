// Native ads from the holder's request to the view: the orchestrator's gates, the AdMob adapter's
// loads over the placement's units with its pool, used and free lists, the view's fill from a
// loaded ad and the hand-back of the ad it showed before, the holder's refresh and click layers,
// and the box collider's click area.
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/admob/AdsNativeAdmob.h"
#include "ads/core/AdsNativeObject.h"
#include "ads/core/AdsNativeWrapper.h"
#include "ads/native/FakeNativeBackend.h"
#include "ads/support/FullScreenFixture.h"
#include "content/NativeAdKit.h"
#include "platform/admob/NativeAdClickArea.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace muster;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Runs native ads through the real holder, orchestrator, adapter and view over a fake backend that
// answers a load when the test tells it to. A test picks a load by its index in backend->loads,
// answers it, and runs frames before it looks at the result, since answers are queued. An ad
// without a view waits in the pool, a view's ad counts as used, and an ad given back goes to the
// free list, which keeps three unless views still hold more. Most checks compare those counts with
// what the backend was asked to load, register or destroy.
class NativeAdsTest : public adtest::FullScreenFixture {
  protected:
    void SetUp() override {
        // The base set-up comes first because the lines below already use app and admob.
        FullScreenFixture::SetUp();
        backend = std::make_shared<adtest::FakeNativeBackend>();
        app->provide<engine::admob::NativeAdBackend>(backend);
        // One entry gives nt_default and nt_win the same units, tried from left to right: unit-2
        // is asked for after unit-1 fails. A name that isn't in the table falls back to
        // nt_default.
        AdsBase::addAdPlacement(admob->dicPLNative, "nt_default;nt_win,-1,unit-1;unit-2", false);
    }
    // A holder with its view, as the screens build them, started by the next frames.
    AdsNativeWrapper& holder(E_PlacementNative placement = E_PlacementNative::nt_win, int layer = -1) {
        auto& object = engine::GameObject::create("Holder");
        object.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {900, 220});
        object.setActive(false);  // the layer key is set before it joins the layers
        AdsNativeWrapper& h =
            content::nativeAdHolder(object, placement, {900, 220}, content::NativeBoxShape::Wide);
        h.layerObject = layer;
        object.setActive(true);
        return h;
    }
    // A bare view with no holder.
    AdsNativeObject& view() {
        auto& object = engine::GameObject::create("View");
        object.addComponent<engine::RectTransform>();
        return object.addComponent<AdsNativeObject>();
    }
    std::string headline(AdsNativeWrapper& h) { return h.adNativeObject->headlineTxt->text; }
    AdmobNativeAds& natives() { return admob->natives(); }

    std::shared_ptr<adtest::FakeNativeBackend> backend;
};

TEST_F(NativeAdsTest, AHolderAsksAtItsFirstFrameAndItsViewShowsTheLoadedAdsTextsPicturesAndRating) {
    AdsNativeWrapper& h = holder();
    app->runFrames(2);
    // A fatal check, since the next line reads the first load.
    ASSERT_EQ(backend->loads.size(), 1u);
    EXPECT_EQ(backend->loads[0].unit, "unit-1");
    AdsNativeObject& v = *h.adNativeObject;
    EXPECT_FALSE(v.gameObject().activeSelf()) << "nothing to show before the ad";

    backend->answerLoaded(0);
    app->runFrames(3);
    ASSERT_TRUE(v.gameObject().activeSelf());
    EXPECT_TRUE(h.isLoaded());
    EXPECT_EQ(headline(h), "Headline 0");
    EXPECT_EQ(v.bodyTxt->text, "Body");
    EXPECT_EQ(v.callActionTxt->text, "GET");
    EXPECT_EQ(v.advertiserTxt->text, "Maker");
    EXPECT_EQ(v.starRatingTxt->text, "4.5");
    // The fill is the rating over five stars: 4.5 / 5 = 0.9.
    EXPECT_FLOAT_EQ(v.starRatingImg->fillAmount, 0.9f);
    EXPECT_TRUE(v.iconImg->spriteObject());
    EXPECT_THAT(backend->registered, ElementsAre(backend->loads[0].id)) << "the box is the ad's click area";
    EXPECT_EQ(v.adType(), AdsNativeObject::kTypeAd);
    EXPECT_EQ(natives().used(), 1u);
}

TEST_F(NativeAdsTest, TheRatingReadsWithOneDecimalATieRoundedUpAndFillsTheStars) {
    struct Case {
        double rating;
        const char* text;
        float fill;
    };
    // The holder is made just for its view. No frame runs, so it sends no request, and the loop
    // pushes its ads straight into the view.
    AdsNativeObject& v = *holder().adNativeObject;
    int id = 20;
    // 4.25 is exact in binary, so rounding ties to even would give 4.2 where 4.3 is expected. 4.04
    // reads "4.0" but fills 4.04 / 5 = 0.808, so the stars follow the unrounded rating.
    for (const Case& c : {Case{4.5, "4.5", 0.9f}, Case{4.25, "4.3", 0.85f}, Case{3.75, "3.8", 0.75f},
                          Case{4.04, "4.0", 0.808f}}) {
        // Works on a copy, because content() hands out a const object whose rating can't be
        // changed.
        auto content =
            std::make_shared<engine::admob::NativeAdContent>(*adtest::FakeNativeBackend::content(id));
        content->starRating = c.rating;
        v.pushNative2View("nt_win", std::make_shared<engine::admob::NativeAd>(++id, content), nullptr);
        EXPECT_EQ(v.starRatingTxt->text, c.text) << c.rating;
        EXPECT_FLOAT_EQ(v.starRatingImg->fillAmount, c.fill) << c.rating;
    }
}

TEST_F(NativeAdsTest, ARefreshGivesBackTheAdThatWasOnScreenOnceAndKeepsTheNewOne) {
    AdsNativeWrapper& h = holder();
    app->runFrames(2);
    backend->answerLoaded(0);
    app->runFrames(3);
    const auto first = h.adNativeObject->adNative;
    ASSERT_TRUE(first);

    // Two seconds more than the refresh time, so the holder's next request has surely gone out.
    app->runSeconds(h.timeRefresh + 2);
    ASSERT_EQ(backend->loads.size(), 2u) << "the refresh asks again";
    EXPECT_TRUE(h.adNativeObject->gameObject().activeSelf()) << "the last ad stays while the next loads";
    backend->answerLoaded(1);
    app->runFrames(3);
    EXPECT_EQ(headline(h), "Headline 1");
    const auto second = h.adNativeObject->adNative;
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    // adNative is the record bound to the view and shownRecord() the one on screen. They agree
    // once the new ad has been shown.
    EXPECT_EQ(h.adNativeObject->shownRecord(), second);
    // The ad on screen stays in use; the one it replaced, and only that one, was given back.
    EXPECT_EQ(natives().used(), 1u);
    EXPECT_EQ(natives().freed(), 1u);
    EXPECT_FALSE(second->nativeAd->isDestroyed());
    // The view must see that this is the ad it already shows; taken for a replacement, it would be
    // put on the free list while still on screen.
    h.adNativeObject->pushNative2View("nt_win", second->nativeAd, nullptr);
    EXPECT_EQ(natives().freed(), 1u) << "pushing the same ad again gives nothing back";
}

TEST_F(NativeAdsTest, TheOrchestratorHandsRequestsToTheAdapterUnlessRemovalOrTheRuleSaysNo) {
    ads->parserConfigAdsPlacement(R"({"nt_off": {"flag": 0}, "nt_neg": {"flag": -1}})");
    struct Case {
        const char* placement;
        bool removed;
        bool stillShowWhenRmAd;
        int defaultShow;
        bool reaches;  // else the view is hidden and the callback hears nothing
    };
    // A flag of 0 blocks a placement and -1 lets it through. A placement without a rule goes by
    // defaultShow, where 0 blocks and 1 or -1 passes. stillShowWhenRmAd gets a request past the
    // removal of ads but not past a rule, as nt_off shows.
    const Case cases[] = {
        {"nt_plain", false, false, 1, true},  {"nt_neg", false, false, 1, true},
        {"nt_off", false, true, 1, false},    {"nt_new_off", false, true, 0, false},
        {"nt_new_on", false, true, -1, true}, {"nt_plain", true, true, 1, true},
        {"nt_plain", true, false, 1, false},
    };
    for (const Case& c : cases) {
        // The removal is not undone inside the loop, so the cases with removed set have to stay
        // last. The check below fails if one is placed earlier.
        if (c.removed) AdsHelper::setRemoveAds(1, 0, 0);
        ASSERT_EQ(AdsHelper::isRemoveAds(0), c.removed);
        AdsNativeObject& v = view();
        // Made active so that a refused request can be seen to hide it.
        v.gameObject().setActive(true);
        // The backend is shared by all cases, so the number of loads is compared with the count
        // before the call.
        const size_t before = backend->loads.size();
        std::vector<AD_State> heard;
        ads->showNative(
            c.placement, &v, false, c.stillShowWhenRmAd, [&](AD_State s) { heard.push_back(s); },
            c.defaultShow);
        EXPECT_EQ(backend->loads.size() > before, c.reaches) << c.placement << " removed " << c.removed;
        if (!c.reaches) {
            EXPECT_FALSE(v.gameObject().activeSelf()) << c.placement;
            EXPECT_THAT(heard, IsEmpty()) << c.placement;
        }
        // Takes the view out of the wait or gives back its ad, so that nothing of this case
        // reaches the next one.
        natives().freeNative(&v);
    }
}

TEST_F(NativeAdsTest, AFailedUnitTriesTheNextThenFailsAndAnAdLoadedAfterItsViewWasFreedGoesToThePool) {
    AdsNativeObject& v = view();
    std::vector<AD_State> heard;
    admob->loadNative("nt_win", &v, [&](AD_State s) { heard.push_back(s); });
    // The view is already waiting for the first request, so this one sends nothing.
    admob->loadNative("nt_win", &v, nullptr);
    ASSERT_EQ(backend->loads.size(), 1u) << "a view waits for one load at a time";
    backend->answerFailed(0);
    app->runFrames(2);
    ASSERT_EQ(backend->loads.size(), 2u);
    EXPECT_EQ(backend->loads[1].unit, "unit-2");
    // The callback hears of a failure once the last unit has failed too, not at each step of the
    // walk.
    EXPECT_THAT(heard, IsEmpty());
    backend->answerFailed(1);
    app->runFrames(2);
    EXPECT_THAT(heard, ElementsAre(AD_State::AD_LOAD_FAIL));

    AdsNativeObject& late = view();
    std::vector<AD_State> lateHeard;
    admob->loadNative("nt_win", &late, [&](AD_State s) { lateHeard.push_back(s); });
    // Freeing the view takes it out of the wait but does not stop the load, which is answered
    // below as index 2.
    ads->freeNative(&late);
    backend->answerLoaded(2);
    app->runFrames(3);
    EXPECT_THAT(lateHeard, IsEmpty()) << "the view gone from the wait hears nothing";
    EXPECT_EQ(natives().pooled(), 1u);
    EXPECT_EQ(natives().waiting(), 0u);

    // The pooled ad fills the next view at once, answered twice as the adapter does.
    AdsNativeObject& next = view();
    std::vector<AD_State> nextHeard;
    // The pooled ad is bound inside the call, with no frame run before the checks, and the return
    // value is false all the same.
    EXPECT_FALSE(admob->showNative("nt_win", &next, false, [&](AD_State s) { nextHeard.push_back(s); }));
    EXPECT_THAT(nextHeard, ElementsAre(AD_State::AD_LOAD_OK, AD_State::AD_LOAD_OK));
    EXPECT_EQ(natives().pooled(), 0u);
    EXPECT_EQ(natives().used(), 1u);
}

TEST_F(NativeAdsTest, GivenBackAdsKeepThreeAndTheOldestIsDestroyed) {
    // The count is shared by the whole process, so the test measures from where it stands now.
    const long live = engine::admob::NativeAd::liveCount();
    // A load without a view goes out each time, with no limit of one at a time, and its ad goes to
    // the pool.
    for (int i = 0; i < 5; ++i) admob->loadNative("nt_win", nullptr, nullptr);
    for (size_t i = 0; i < 5; ++i) backend->answerLoaded(i);
    app->runFrames(2);
    ASSERT_EQ(natives().pooled(), 5u);
    EXPECT_EQ(engine::admob::NativeAd::liveCount(), live + 5);
    std::vector<AdsNativeObject*> views;
    for (int i = 0; i < 5; ++i) {
        views.push_back(&view());
        admob->showNative("nt_win", views.back(), false, nullptr);
    }
    // The views give back their ads in load order. The free list keeps three, so the fourth ad
    // pushes out the first and the fifth pushes out the second.
    for (AdsNativeObject* v : views) ads->freeNative(v);
    app->runFrames(2);
    EXPECT_EQ(natives().freed(), 3u);
    EXPECT_THAT(backend->destroyed, ElementsAre(backend->loads[0].id, backend->loads[1].id));
    ads->freeNative(views.back());
    EXPECT_EQ(natives().freed(), 3u) << "an ad given back twice moves once";
    EXPECT_EQ(engine::admob::NativeAd::liveCount(), live + 3) << "the two destroyed no longer count";
}

TEST_F(NativeAdsTest, ADestroyedViewTakesNoAdAndRefusesAsAFailure) {
    AdsNativeObject& v = view();
    auto ad = std::make_shared<engine::admob::NativeAd>(7, adtest::FakeNativeBackend::content(7));
    std::vector<AD_State> heard;
    // Sets the flag by hand in place of destroying the object, so that the view can still be
    // examined. The second push then tries a live view with no ad.
    v.isDestroyOb = true;
    v.pushNative2View("nt_win", ad, [&](AD_State s) { heard.push_back(s); });
    v.isDestroyOb = false;
    v.pushNative2View("nt_win", nullptr, [&](AD_State s) { heard.push_back(s); });
    EXPECT_THAT(heard, ElementsAre(AD_State::AD_LOAD_FAIL, AD_State::AD_LOAD_FAIL));
    EXPECT_FALSE(v.gameObject().activeSelf());
    EXPECT_THAT(backend->registered, IsEmpty());
}

TEST_F(NativeAdsTest, OnlyTheTopClickLayerTakesTapsAndAKeyedLayerIsShared) {
    // A holder takes taps exactly when its view's collider is enabled.
    auto clickable = [](AdsNativeWrapper& h) { return h.adNativeObject->boxCollider->enabled(); };
    AdsNativeWrapper& a = holder();
    AdsNativeWrapper& b = holder();
    app->runFrames(1);
    // Both holders have the key -1, which is not shared: each has a layer of its own, and the
    // later one lies on top.
    EXPECT_FALSE(clickable(a));
    EXPECT_TRUE(clickable(b));
    b.gameObject().setActive(false);
    // No frame has run since the holder was switched off: leaving the layers takes effect at once.
    EXPECT_TRUE(clickable(a)) << "leaving gives the taps back";
    b.gameObject().setActive(true);

    AdsNativeWrapper& c = holder(E_PlacementNative::nt_win, 5);
    AdsNativeWrapper& d = holder(E_PlacementNative::nt_win, 5);
    app->runFrames(1);
    // Holders with the same key, here 5, form one layer and take taps together. That layer came
    // last, so it covers both earlier ones.
    EXPECT_TRUE(clickable(c));
    EXPECT_TRUE(clickable(d));
    EXPECT_FALSE(clickable(a));
    EXPECT_FALSE(clickable(b));
}

TEST_F(NativeAdsTest, AClickCountsOnlyThroughTheEnabledBoxCollider) {
    AdsNativeWrapper& h = holder();
    app->runFrames(2);
    backend->answerLoaded(0);
    app->runFrames(3);
    AdsNativeObject& v = *h.adNativeObject;
    auto* area = v.gameObject().getComponent<engine::admob::NativeAdClickArea>();
    ASSERT_NE(area, nullptr);
    area->onPointerClick({});
    // Switches off the collider. The next click reaches the click area but is not passed on, which
    // leaves one click at the backend.
    v.setEnableClick(false);
    area->onPointerClick({});
    EXPECT_THAT(backend->clicks, ElementsAre(backend->loads[0].id));
    EXPECT_EQ(v.boxCollider->size().x, 900) << "the collider covers the view";
    EXPECT_EQ(v.boxCollider->size().y, 220);
}

}  // namespace

namespace {

TEST_F(NativeAdsTest, AnAdThatLoadsForAViewDestroyedBeforeItArrivesIsGivenBackWithoutItsPictures) {
    AdsNativeObject& v = view();
    std::vector<AD_State> heard;
    admob->loadNative("nt_win", &v, [&](AD_State s) { heard.push_back(s); });
    backend->answerLoaded(0);
    // The answer is already queued when the view goes, so the frames deliver it to a view that no
    // longer exists. The view never left the wait, so the ad ends on the free list, unlike the ad
    // of a view freed beforehand, which goes to the pool.
    engine::GameObject::destroy(&v.gameObject());
    app->runFrames(3);
    EXPECT_THAT(heard, IsEmpty()) << "nothing is shown and nobody is answered";
    EXPECT_EQ(natives().used(), 0u);
    EXPECT_EQ(natives().freed(), 1u);
    EXPECT_THAT(backend->registered, IsEmpty());
}

}  // namespace

namespace {

// Ads filled from the pool into views on screen: `pooled` loads answered, then one view each.
class NativePoolTest : public NativeAdsTest {
  protected:
    std::vector<AdsNativeObject*> showPooled(int count) {
        for (int i = 0; i < count; ++i) admob->loadNative("nt_win", nullptr, nullptr);
        // Starts at the loads just added, so a later call does not answer those of an earlier one
        // again.
        for (size_t i = backend->loads.size() - size_t(count); i < backend->loads.size(); ++i)
            backend->answerLoaded(i);
        // The answers have to reach the pool before the views ask, or there would be nothing
        // pooled to show.
        app->runFrames(2);
        std::vector<AdsNativeObject*> views;
        for (int i = 0; i < count; ++i) {
            views.push_back(&view());
            admob->showNative("nt_win", views.back(), false, nullptr);
        }
        return views;
    }
};

TEST_F(NativePoolTest, ReuseTakesOnlyAnAdNoViewHoldsAndGivesItBackWhenTheViewsOwnAdArrives) {
    std::vector<AdsNativeObject*> shown = showPooled(2);
    // As a holder going away does: its view gives its ad back and goes.
    std::shared_ptr<AdsNativeAdmob> given = shown[1]->adNative;
    // Giving back comes before the destroy, while the view still exists to name its ad.
    ads->freeNative(shown[1]);
    engine::GameObject::destroy(&shown[1]->gameObject());
    app->runFrames(1);
    ASSERT_EQ(natives().freed(), 1u);

    // With an ad on the free list, a new view gets it bound (hidden) while its own ad loads.
    AdsNativeObject& fresh = view();
    Heard heard;
    admob->showNative("nt_win", &fresh, false, heard.cb());
    EXPECT_THAT(heard.states, ElementsAre(AD_State::AD_LOAD_FROM_EXIST));
    EXPECT_EQ(fresh.adNative, given);
    // The borrowed ad is bound but not shown: the view stays hidden and hears AD_LOAD_FROM_EXIST,
    // not AD_LOAD_OK.
    EXPECT_FALSE(fresh.gameObject().activeSelf());
    EXPECT_EQ(natives().freed(), 0u) << "the reused ad left the free list";

    // The free list is empty and the only ads in use are on screen: none of them is taken.
    AdsNativeObject& other = view();
    Heard otherHeard;
    admob->showNative("nt_win", &other, false, otherHeard.cb());
    EXPECT_THAT(otherHeard.states, IsEmpty()) << "no ad that a view shows stands in for another's";
    EXPECT_EQ(other.adNative, nullptr);
    EXPECT_FALSE(other.gameObject().activeSelf());

    // The reused ad was never shown by its new view: its own ad's arrival gives it back.
    const size_t own = backend->loads.size() - 2;
    backend->answerLoaded(own);
    app->runFrames(3);
    EXPECT_THAT(heard.states, ElementsAre(AD_State::AD_LOAD_FROM_EXIST, AD_State::AD_LOAD_OK));
    EXPECT_EQ(fresh.shownRecord(), fresh.adNative);
    EXPECT_NE(fresh.adNative, given);
    // The borrowed ad is back on the list: the load that arrived put its own ad in the view
    // instead.
    EXPECT_EQ(natives().freed(), 1u);
    EXPECT_EQ(natives().used(), 2u) << "the first view's and the fresh one's";
    EXPECT_EQ(other.adNative, nullptr);
}

TEST_F(NativePoolTest, EvictionNeverDestroysAnAdOnScreen) {
    std::vector<AdsNativeObject*> shown = showPooled(6);
    std::vector<std::shared_ptr<AdsNativeAdmob>> before;
    // Keeps the records, so the ids of the ads can still be looked up after the views have let go
    // of them.
    for (AdsNativeObject* v : shown) before.push_back(v->shownRecord());
    // Everything in use moves to the free list, the views still showing their ads.
    natives().freeAllNative();
    // Six ads lie above the usual bound of three, but each is still held by a view, so none may
    // go.
    EXPECT_EQ(natives().freed(), 6u) << "nothing destroyed, no bound applied";
    EXPECT_EQ(natives().used(), 0u);
    // Two views let go, one for its next ad, one going away: theirs are the only ads eviction
    // may take.
    admob->loadNative("nt_win", nullptr, nullptr);
    // A seventh ad, pooled for the view that changes its ad below.
    backend->answerLoaded(backend->loads.size() - 1);
    app->runFrames(2);
    // The view takes the seventh ad and lets go of its old one, which can now be evicted.
    admob->showNative("nt_win", shown[4], true, nullptr);
    ads->freeNative(shown[5]);
    // Giving back a second time must not destroy the ad twice.
    ads->freeNative(shown[5]);
    app->runFrames(2);
    auto gone = [&](size_t i) { return backend->isDestroyed(before[i]->nativeAd->id()); };
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(gone(i)) << "view " << i << " shows it";
    EXPECT_TRUE(gone(4));
    EXPECT_TRUE(gone(5));
    EXPECT_EQ(backend->destroyed.size(), 2u) << "once each";
    // Six listed less the two destroyed leaves four, one over the bound, because views still hold
    // them. The seventh ad is in use and not listed.
    EXPECT_EQ(natives().freed(), 4u) << "the held ones stay listed over the bound";
}

TEST_F(NativePoolTest, AViewGoneWithoutGivingBackItsAdFreesItAtTheNextShow) {
    const long live = engine::admob::NativeAd::liveCount();
    // Screens come and go: each time six boxes fill from the pool and their views are destroyed.
    for (int round = 0; round < 4; ++round) {
        // The views are destroyed without giving back their ads, so the adapter's records still
        // list them as used until a later show finds the views gone.
        for (AdsNativeObject* v : showPooled(6)) engine::GameObject::destroy(&v->gameObject());
        app->runFrames(2);
    }
    AdsNativeObject& last = view();
    admob->showNative("nt_win", &last, false, nullptr);
    app->runFrames(2);
    EXPECT_EQ(natives().used(), 1u) << "one of the given-back ads stands in the new view";
    // Of 24 loaded ads three remain: one bound to the new view and two on the free list, which
    // matches the live count below.
    EXPECT_EQ(natives().freed(), 2u);
    EXPECT_EQ(engine::admob::NativeAd::liveCount(), live + 3) << "the rest destroyed";
}

TEST_F(NativeAdsTest, APoolwardLoadWalksTheIdsAloneAndPoolsUnderTheDefaultRecordWithTheAskedName) {
    admob->loadNative("nt_lose", nullptr, nullptr);  // not in the table: the default record
    backend->answerFailed(0);
    app->runFrames(2);
    ASSERT_EQ(backend->loads.size(), 2u) << "a failure walks on without a view";
    EXPECT_EQ(backend->loads[1].unit, "unit-2");
    backend->answerLoaded(1);
    app->runFrames(2);
    EXPECT_EQ(natives().pooled(), 1u);
    // The ad is stored under the default record, but the logged result has to carry nt_lose, the
    // name that was asked for.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("mysdk: ads onAdLoadResult pl=nt_lose adformat=native_custome") &&
               l.find("id=unit-2 loadResult=True") != std::string::npos;
    })) << "the hooks hear the asked name";
    // A view asking for the same name takes it from the default record's pool.
    AdsNativeObject& v = view();
    admob->showNative("nt_lose", &v, false, nullptr);
    EXPECT_EQ(natives().pooled(), 0u);
    EXPECT_EQ(v.shownRecord()->adUnitId, "unit-2");
    // The show found a pooled ad and sent no load of its own either.
    EXPECT_EQ(backend->loads.size(), 2u) << "the walk ended after the last id";
}

TEST_F(NativeAdsTest, AViewsLoadPreloadsTheSparePoolAfterThreeSecondsOnlyOnceThatPoolExistsAndIsEmpty) {
    AdsBase::addAdPlacement(admob->dicPLNative, "nt_default_more,-1,spare-1", false);
    // Counts over the whole test, so the checks below compare running totals.
    auto spareLoads = [&] {
        return std::count_if(backend->loads.begin(), backend->loads.end(),
                             [](const auto& l) { return l.unit == "spare-1"; });
    };
    AdsNativeObject& v = view();
    admob->loadNative("nt_win", &v, nullptr);
    backend->answerLoaded(0);
    // At 0.016667 seconds a frame this is 209 frames, about 3.48 seconds, and so past the
    // three-second mark.
    app->runFrames(int(3.5f / 0.016667f));
    EXPECT_EQ(spareLoads(), 0) << "no spare pool yet";

    // The first load for the spare placement creates its pool, which the delayed preload needs
    // before it acts.
    admob->loadNative("nt_default_more", nullptr, nullptr);
    ASSERT_EQ(spareLoads(), 1);
    backend->answerLoaded(backend->loads.size() - 1);
    app->runFrames(2);
    AdsNativeObject& w = view();
    // nt_win has nothing pooled itself, so the view is filled from the spare placement.
    admob->showNative("nt_win", &w, false, nullptr);  // takes the spare ad: the pool is empty now
    AdsNativeObject& x = view();
    admob->loadNative("nt_win", &x, nullptr);
    // The answer to this view's own load starts the wait for the preload.
    backend->answerLoaded(backend->loads.size() - 1);
    // 149 frames, about 2.48 seconds. The 59 frames further down bring it to about 3.47, just past
    // the limit.
    app->runFrames(int(2.5f / 0.016667f));
    EXPECT_EQ(spareLoads(), 1) << "not before three seconds";
    app->runFrames(int(1.0f / 0.016667f));
    EXPECT_EQ(spareLoads(), 2);
}

TEST_F(NativeAdsTest,
       APaidNativeCountsItsEventsFirstAndReportsAThousandTimesItsMicrosUnderTheShownPlacement) {
    AdsNativeObject& v = view();
    admob->loadNative("nt_win", &v, nullptr);
    backend->answerLoaded(0);
    app->runFrames(3);
    // Cleared after the load, so that the first two events below are those of the paid report.
    lines.clear();
    events.clear();
    SDKManager::Instance()->currPlacement = "x";                          // one character: no placement
    backend->report(0, engine::admob::NativeAdBackendEvent::Type::Paid);  // 1,200 micros
    app->runFrames(2);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "show_ads_nt");
    EXPECT_EQ(events[1], "show_ads_nt_0");
    EXPECT_TRUE(
        logged("mysdk: ads onAdImpresstion pl=nt_win adformat=native_custome adplatform=admob net=admob "
               "id=unit-1 va=0.0012 originva=1200000"))
        << ::testing::PrintToString(lines);
}

}  // namespace
