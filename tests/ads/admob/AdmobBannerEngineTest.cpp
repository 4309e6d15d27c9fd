// The AdMob adapter's strip kinds (banner, collapsible, rectangle, banner-native, collapsible
// native) on the simulated clock, through the adapter's contract and the plug-in's events, with
// the orchestrator beside them: the walk over a placement's ids and its end on the next frame,
// empty id lists, shows that reuse a loaded id or wait for the load, old ads reloaded 0.1 s of game
// time later, the per-frame timers, the collapsible banner's expand and collapse rules and its
// fallback, and the collapsible native's display count.
#include "ads/admob/banner/AdmobBannerEngine.h"

#include <gmock/gmock.h>

#include "ads/admob/AdsAdmobMy.h"
#include "ads/admob/bridge/AdsAdmobMyBridge.h"
#include "ads/core/AdsHelper.h"
#include "ads/support/OrchestratorRoot.h"
#include "app/AppFixture.h"
#include "foundation/SdkUtil.h"
#include "platform/engine/Engine.h"

using namespace muster;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using K = AdmobStrip;
using S = AD_State;

namespace {

// Records what the engine asks of the plug-in; shows answer `accept`.
struct FakeCalls : AdmobBannerCalls {
    // Only a load fills in the id and only a show fills in the place; the other calls leave them
    // empty.
    struct Call {
        K kind;
        std::string what, placement, id;
        AdmobStripPlace place;
    };
    // Accepting a load reports no result. The test plays the plug-in's part by calling onLoaded or
    // onLoadFailed itself, which lets it check the state in between.
    bool load(K kind, const std::string& placement, const std::string& id, int) override {
        calls.push_back({kind, "load", placement, id, {}});
        return true;
    }
    bool show(K kind, const std::string& placement, const AdmobStripPlace& place) override {
        calls.push_back({kind, "show", placement, "", place});
        return accept;
    }
    void hide(K kind) override { calls.push_back({kind, "hide", "", "", {}}); }
    void destroy(K kind) override { calls.push_back({kind, "destroy", "", "", {}}); }
    // Lists the ids in call order over all kinds together, so a test clears `calls` before the
    // part it wants to look at alone.
    std::vector<std::string> loads() const {
        std::vector<std::string> ids;
        for (const Call& c : calls)
            if (c.what == "load") ids.push_back(c.id);
        return ids;
    }
    std::vector<Call> calls;
    bool accept = true;
};

struct Heard {
    std::vector<S> states;
    AdCallBack cb() {
        return [this](S s) { states.push_back(s); };
    }
};

constexpr const char* kA = "ca-app-pub-1/a";
constexpr const char* kB = "ca-app-pub-1/b";
constexpr const char* kC = "ca-app-pub-1/c";

// Each kind's own table and the default name its lookups fall back to.
struct KindCase {
    K kind;
    const char* name;
};
// Two names appear twice, yet each kind looks in its own table: bn_default for Banner and for
// BannerNative are separate records with separate walks.
constexpr KindCase kWalkKinds[] = {{K::Banner, "bn_default"},
                                   {K::Collapse, "cl_default"},
                                   {K::Rect, "rect_splash"},
                                   {K::BannerNative, "bn_default"},
                                   {K::NativeCollapse, "cl_default"}};

// Tests call the engine's entry points and event handlers directly on the main thread, so a result
// that waits for a frame can be told from one given inside the call.
class AdmobBannerEngineTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
        auto& root = engine::GameObject::create("Services");
        ads = &adtest::orchestratorRoot(root);
        admob = &engine::GameObject::create("AdsAdmobMy", &root).addComponent<AdsAdmobMy>();
        admob->advhelper = engine::Handle<AdsHelper>(ads);
        // The adapter's first frame runs before the fake calls are put in; by its end the adapter
        // has subscribed to the bridge's events.
        app->step();
        admob->setBannerCalls(&plugin);
        // The engine belongs to the adapter, so this pointer is good only while the adapter's
        // object lives.
        engine = &admob->bannerKinds();
        // Starting from empty tables, a lookup can find only what the test has placed, default
        // names included.
        clearTables();
    }
    void clearTables() {
        for (auto* map : {&admob->dicPLBanner, &admob->dicPLCl, &admob->dicPLRect}) map->clear();
        admob->dicPLBnNt.clear();
        admob->dicPLNativeCl.clear();
    }
    // Builds a "name,high,ids" entry with the ids separated by semicolons, such as
    // "bn_default,-1,x;y", and lets the adapter's own parser fill the record.
    void place(K kind, const std::string& name, const std::string& ids, int high = -1) {
        const std::string entry = name + "," + std::to_string(high) + "," + ids;
        switch (kind) {
            case K::Banner:
                return AdsBase::addAdPlacement(admob->dicPLBanner, entry, false);
            case K::Collapse:
                return AdsBase::addAdPlacement(admob->dicPLCl, entry, false);
            case K::Rect:
                return AdsBase::addAdPlacement(admob->dicPLRect, entry, false);
            case K::BannerNative:
                return AdsBase::addAdPlacement(admob->dicPLBnNt, entry, false);
            case K::NativeCollapse:
                return AdsBase::addAdPlacement(admob->dicPLNativeCl, entry, false);
        }
    }
    // The name must have been placed in that kind's table, because the entry is dereferenced
    // without a check. The last kind returns after the switch so that every path has a value.
    AdPlacementBase& record(K kind, const std::string& name) {
        switch (kind) {
            case K::Banner:
                return *admob->dicPLBanner[name];
            case K::Collapse:
                return *admob->dicPLCl[name];
            case K::Rect:
                return *admob->dicPLRect[name];
            case K::BannerNative:
                return *admob->dicPLBnNt[name];
            case K::NativeCollapse:
                break;
        }
        return *admob->dicPLNativeCl[name];
    }
    // The cast is unchecked, so ask only for kinds whose records really are AdPlacementBanner.
    AdPlacementBanner& banner(K kind, const std::string& name) {
        return static_cast<AdPlacementBanner&>(record(kind, name));
    }
    // Runs frames until `seconds` of game time have passed.
    void frames(double seconds) {
        // At 60 frames a second the added 0.5 rounds to the nearest frame: 0.07 s is 4.2 frames
        // and gives 4. Without it, a product just under a whole number would lose a frame.
        const int n = int(seconds * 60 + 0.5);
        for (int i = 0; i < n; ++i) app->step();
    }
    // A banner-shaped record whose one id loaded while it was hidden, `shownAgo` seconds back
    // (0: never stamped).
    void loadedHidden(K kind, const std::string& name, int64_t shownAgo = 0) {
        // The load is answered with no show in between, which is what makes the record loaded but
        // hidden. The stamp is in seconds, hence the division by 1000, and the log is cleared so
        // that tests see only later calls.
        place(kind, name, kA);
        engine->load(kind, name, nullptr);
        engine->onLoaded(kind, name, kA, "AdMob");
        if (shownAgo)
            record(kind, name).adECPM.list[0].timeShow = SdkUtil::CurrentTimeMilis() / 1000 - shownAgo;
        plugin.calls.clear();
    }

    FakeCalls plugin;
    AdsHelper* ads = nullptr;
    AdsAdmobMy* admob = nullptr;
    AdmobBannerEngine* engine = nullptr;
};

TEST_F(AdmobBannerEngineTest, AWalkTriesTheNextIdAtOnceAndAnswersItsEndOnTheNextFrame) {
    for (KindCase c : kWalkKinds) {
        SCOPED_TRACE(int(c.kind));
        plugin.calls.clear();
        place(c.kind, c.name, std::string(kA) + ";" + kB + ";" + kC);
        // A raised flag would send the walk back to the first id after a failure, so all five are
        // lowered to get a plain pass over the list.
        admob->bnnmisnew = admob->bnclisnew = admob->bnrectisnew = admob->bnntisnew = admob->bnntclisnew =
            false;
        Heard heard;
        engine->load(c.kind, c.name, heard.cb());
        // No frame runs between these reports, so each failure must ask for the next id from
        // inside its own handler.
        engine->onLoadFailed(c.kind, c.name, kA, "no fill");
        engine->onLoadFailed(c.kind, c.name, kB, "no fill");
        EXPECT_THAT(plugin.loads(), ElementsAre(kA, kB, kC)) << "no delay between ids";
        engine->onLoadFailed(c.kind, c.name, kC, "no fill");
        // The record is free for a new load at once, although its caller has not been answered
        // yet.
        EXPECT_FALSE(record(c.kind, c.name).isLoading);
        EXPECT_THAT(heard.states, IsEmpty()) << "the end of the walk waits for the next frame";
        app->step();
        EXPECT_THAT(heard.states, ElementsAre(S::AD_LOAD_FAIL));
        EXPECT_EQ(plugin.loads().size(), 3u) << "no second pass over the list";
        app->step();
        EXPECT_THAT(heard.states, ElementsAre(S::AD_LOAD_FAIL)) << "answered once";
    }
}

TEST_F(AdmobBannerEngineTest, NewIdsRestartAWalkAtTheFirstIdOnceAndOnlyForTheirKind) {
    place(K::Banner, "bn_default", std::string(kA) + ";" + kB + ";" + kC);
    place(K::BannerNative, "bn_default", std::string(kA) + ";" + kB + ";" + kC);
    // Each kind has its own flag. The banner's is raised while the banner-native walks, to show
    // that the two do not mix even under the same placement name.
    admob->bnnmisnew = true;
    admob->bnntisnew = false;
    engine->load(K::BannerNative, "bn_default", nullptr);
    engine->onLoadFailed(K::BannerNative, "bn_default", kA, "no fill");
    EXPECT_THAT(plugin.loads(), ElementsAre(kA, kB)) << "the banner's new ids leave the banner-native's walk";
    plugin.calls.clear();
    // Ids that change while the banner walks: the second id's failure goes back to the first.
    admob->bnnmisnew = false;
    engine->load(K::Banner, "bn_default", nullptr);
    engine->onLoadFailed(K::Banner, "bn_default", kA, "no fill");
    admob->bnnmisnew = true;
    engine->onLoadFailed(K::Banner, "bn_default", kB, "no fill");
    engine->onLoadFailed(K::Banner, "bn_default", kA, "no fill");
    // Traced: a fails and b is asked; the flag goes up; b fails and the walk returns to a instead
    // of going on to c, lowering the flag; a fails and b follows as usual. A flag left up would
    // restart the walk at every failure.
    EXPECT_THAT(plugin.loads(), ElementsAre(kA, kB, kA, kB));
    EXPECT_FALSE(admob->bnnmisnew);
}

TEST_F(AdmobBannerEngineTest, AnEmptyIdListMakesNoCallAndEndsItsWalkAsAfterTheLastId) {
    for (KindCase c : kWalkKinds) {
        SCOPED_TRACE(int(c.kind));
        plugin.calls.clear();
        // The entry is placed with one id and then emptied, so the record exists but has nothing
        // to try. That differs from an unknown placement, which has no record at all.
        place(c.kind, c.name, kA);
        record(c.kind, c.name).adECPM.list.clear();  // an entry whose ids were all unusable
        Heard heard;
        engine->load(c.kind, c.name, heard.cb());
        EXPECT_THAT(plugin.loads(), IsEmpty());
        // With no call made, no event will ever come to clear the loading mark, so the load must
        // end the walk by itself or the record would stay busy for good.
        EXPECT_FALSE(record(c.kind, c.name).isLoading);
        app->step();
        EXPECT_THAT(heard.states, ElementsAre(S::AD_LOAD_FAIL));
    }
}

TEST_F(AdmobBannerEngineTest, AShownLoadedIdIsReusedAndReloadedFromTheFirstIdWhenOld) {
    // The limit is in seconds: a banner stamped 100 s ago is well inside 36000 and is kept, while
    // one never stamped counts as old.
    ads->currConfig.timeReloadBanner = 36000;
    struct Case {
        K kind;
        const char* name;
        int64_t shownAgo;  // 0: loaded while hidden
        bool reloads;
    };
    // The banner-native, though never stamped, is shown without a reload: the age rule that holds
    // for the other three kinds here does not apply to it.
    for (Case c : {Case{K::Banner, "bn_default", 100, false}, Case{K::Banner, "bn_default", 0, true},
                   Case{K::Collapse, "cl_default", 0, true}, Case{K::Rect, "rect_splash", 0, true},
                   Case{K::BannerNative, "bn_default", 0, false}}) {
        // The kind times 1000 plus the age gives the two Banner cases different trace numbers.
        SCOPED_TRACE(int(c.kind) * 1000 + c.shownAgo);
        clearTables();
        loadedHidden(c.kind, c.name, c.shownAgo);
        Heard heard;
        EXPECT_TRUE(engine->show(c.kind, c.name, {.pos = 1, .width = 320}, heard.cb()));
        // A reused ad is answered with AD_SHOW inside the call, even when a reload is about to
        // follow.
        EXPECT_THAT(heard.states, ElementsAre(S::AD_SHOW));
        ASSERT_EQ(plugin.calls.size(), 1u);
        EXPECT_EQ(plugin.calls[0].what, "show");
        // Marking the record as loading during the wait matters because a second request in that
        // time would otherwise find it idle.
        EXPECT_EQ(record(c.kind, c.name).isLoading, c.reloads)
            << "a reload counts as loading during its wait";
        // 0.05 s is 3 frames and the 0.07 s below adds 4. The 7 frames come to about 0.117 s, just
        // past the 0.1 s wait.
        frames(0.05);
        EXPECT_THAT(plugin.loads(), IsEmpty());
        frames(0.07);
        EXPECT_EQ(plugin.loads().size(), c.reloads ? 1u : 0u) << "the reload waits 0.1 s of game time";
        // Takes the strip down so that the next case starts with its kind off screen.
        engine->hide(c.kind, false);
        plugin.calls.clear();
    }
}

TEST_F(AdmobBannerEngineTest, AShowWhileLoadingKeepsItsCallbackForTheLoadResult) {
    place(K::Banner, "bn_default", kA);
    engine->load(K::Banner, "bn_default", nullptr);
    Heard heard;
    // False means that nothing is loaded to show yet, not that the request is lost: its callback
    // is kept and hears AD_LOAD_OK rather than AD_SHOW.
    EXPECT_FALSE(engine->show(K::Banner, "bn_default", {}, heard.cb()));
    EXPECT_EQ(plugin.calls.back().what, "show") << "the plug-in is asked to show all the same";
    engine->onLoaded(K::Banner, "bn_default", kA, "AdMob");
    EXPECT_THAT(heard.states, ElementsAre(S::AD_LOAD_OK));
    EXPECT_TRUE(banner(K::Banner, "bn_default").isRealShow) << "loaded while shown: on screen";
    // A timer at 0 or above is running, and -1 means it is stopped.
    EXPECT_EQ(admob->tShowBannerNm, 0) << "the auto-reload timer starts";
}

TEST_F(AdmobBannerEngineTest, ALoadOnALoadedRecordStoresTheCallbackForBannersAndReloadsCollapsibles) {
    loadedHidden(K::Banner, "bn_default");
    Heard bannerHeard;
    engine->load(K::Banner, "bn_default", bannerHeard.cb());
    EXPECT_THAT(plugin.loads(), IsEmpty());
    // The stored callback is kept for later, since no load was started that could answer it.
    EXPECT_TRUE(record(K::Banner, "bn_default").cbLoad);

    loadedHidden(K::Collapse, "cl_default");
    // Any running value would do; starting from 3 makes the stop at -1 visible as a change.
    admob->tShowBannerCl = 3;
    engine->load(K::Collapse, "cl_default", nullptr);
    EXPECT_THAT(plugin.loads(), ElementsAre(kA));
    EXPECT_EQ(admob->tShowBannerCl, -1);
}

TEST_F(AdmobBannerEngineTest, TheAutoReloadTimersRunOnScaledTimeAboveFourSeconds) {
    struct Case {
        int setting;
        float timeScale;
        double realSeconds;  // of frames at the scale
        bool reloads;
    };
    // A setting of 4 never reloads, even after 6 s. At half speed the scale counts twice, so a
    // real second adds 0.5 x 0.5 = 0.25 to the timer: 19 s gives 4.75, short of 5, and 20.2 s
    // gives 5.05.
    for (Case c : {Case{4, 1, 6, false}, Case{5, 1, 4.9, false}, Case{5, 1, 5.1, true},
                   Case{5, 0.5f, 19, false}, Case{5, 0.5f, 20.2, true}}) {
        SCOPED_TRACE(c.setting * 100 + c.realSeconds);
        admob->dicPLCl.clear();
        place(K::Collapse, "cl_default", kA);
        ads->memPlacementCl = "cl_default";
        ads->currConfig.timeAutoReloadBannerCl = c.setting;
        // Stopped first, so that the 0 asserted below proves that this load started the timer.
        admob->tShowBannerCl = -1;
        engine->load(K::Collapse, "cl_default", nullptr);
        // The show comes before the load's result on purpose: an ad that arrives while its strip
        // is shown is what starts the timer.
        engine->show(K::Collapse, "cl_default", {}, nullptr);
        engine->onLoaded(K::Collapse, "cl_default", kA, "AdMob");
        ASSERT_EQ(admob->tShowBannerCl, 0);
        plugin.calls.clear();
        app->setTimeScale(c.timeScale);
        // Frames of real time; the frame time is scaled, and the timers scale it once more.
        for (int i = 0; i < int(c.realSeconds * 60); ++i) app->step();
        // This wait is scaled once, not twice, so dividing by the scale is enough: at 0.5 it is 14
        // frames, about 0.117 s of game time. In the 4.9 s case the total just passes 5 s, but the
        // reload's 0.1 s wait has not run out, so no load is seen.
        frames(0.12 / c.timeScale);  // the reload's own wait
        EXPECT_EQ(!plugin.loads().empty(), c.reloads);
        // The scale belongs to the app and would carry over into the next case.
        app->setTimeScale(1);
        engine->hide(K::Collapse, true);
    }
}

TEST_F(AdmobBannerEngineTest, CollapsibleExpansionsPauseItsReloadUntilTheLastCollapseUnderRuleOne) {
    place(K::Collapse, "cl_default", kA);
    engine->load(K::Collapse, "cl_default", nullptr);
    engine->onLoaded(K::Collapse, "cl_default", kA, "AdMob");
    // With the flag at 1, a collapse resumes the collapsible's own reload timer; with 2, as in the
    // next test, it asks for a normal banner instead.
    admob->flagChangecl2Nm = 1;
    admob->tShowBannerCl = 2;
    // Opens are counted, not just noted: two opens need two closes before the timer runs again.
    engine->onCollapseOpen("cl_default");
    engine->onCollapseOpen("cl_default");
    EXPECT_EQ(admob->StatusClViewShow, 2);
    EXPECT_EQ(admob->tShowBannerCl, -1);
    engine->onCollapseClose("cl_default");
    EXPECT_EQ(admob->tShowBannerCl, -1) << "still expanded once";
    engine->onCollapseClose("cl_default");
    // The timer starts afresh from 0 and does not go on from the 2 it held before the first open.
    EXPECT_EQ(admob->tShowBannerCl, 0);
    engine->onCollapseClose("cl_default");
    EXPECT_EQ(admob->StatusClViewShow, 0) << "never below 0";

    // A click between the load and the expansion: not counted, the timer keeps running.
    engine->onLoaded(K::Collapse, "cl_default", kA, "AdMob");
    // The click marks the coming expansion as the user's doing, so the open leaves both the count
    // at 0 and the timer at 1.
    engine->onClick(K::Collapse, "cl_default", kA, "AdMob");
    admob->tShowBannerCl = 1;
    engine->onCollapseOpen("cl_default");
    EXPECT_EQ(admob->StatusClViewShow, 0);
    EXPECT_EQ(admob->tShowBannerCl, 1);
}

TEST_F(AdmobBannerEngineTest, ACollapsibleGivesWayToANormalBannerAtItsPosition) {
    // A collapse under rule 2 asks the core for a normal banner for the record's show name.
    place(K::Collapse, "cl_home", kA);
    engine->load(K::Collapse, "cl_home", nullptr);
    engine->onLoaded(K::Collapse, "cl_home", kA, "AdMob");
    // The position and width given here are what the replacement banner must take over: pos 0
    // becomes TOP, and 300 is kept.
    engine->show(K::Collapse, "cl_home", {.pos = 0, .width = 300}, nullptr);
    admob->flagChangecl2Nm = 2;
    engine->onCollapseClose("cl_home");
    // Both collapsible timers end up stopped, since a normal banner now takes the place.
    EXPECT_EQ(admob->tChangeCl2Nm, -1);
    EXPECT_EQ(admob->tShowBannerCl, -1);
    EXPECT_EQ(ads->bnPos, AD_BANNER_POS::TOP);
    EXPECT_EQ(ads->bnWidth, 300) << "at the collapsible banner's width";

    // A walk that fails while none is on screen falls back to a normal banner for its load name.
    engine->hide(K::Collapse, false);
    admob->dicPLCl.clear();
    place(K::Collapse, "cl_level", kA);
    Heard heard;
    engine->show(K::Collapse, "cl_level", {.pos = 1, .width = 280}, heard.cb());
    engine->onLoadFailed(K::Collapse, "cl_level", kA, "no fill");
    // Set to the opposite side just before the frame, so that BOTTOM afterwards proves the
    // fallback itself wrote the position from pos 1.
    ads->bnPos = AD_BANNER_POS::TOP;
    app->step();
    EXPECT_THAT(heard.states, ElementsAre(S::AD_LOAD_FAIL));
    EXPECT_EQ(ads->bnPos, AD_BANNER_POS::BOTTOM);
}

TEST_F(AdmobBannerEngineTest, ACollapsibleNativeShowsOnlyWhatLoadedAndCountsEachPlacementOnce) {
    place(K::NativeCollapse, "cl_a", kA);
    place(K::NativeCollapse, "cl_b", kB);
    // The adapter refuses this by itself: the plug-in is not asked at all.
    EXPECT_FALSE(admob->showNtCl("cl_a", 0, 300, 0, true, nullptr)) << "never loaded";
    EXPECT_TRUE(plugin.calls.empty());
    engine->onLoaded(K::NativeCollapse, "cl_a", kA, "AdMob");  // reported unasked
    engine->onLoaded(K::NativeCollapse, "cl_b", kB, "AdMob");
    EXPECT_TRUE(admob->showNtCl("cl_a", 0, 300, 0, true, nullptr));
    // A show uses up the loaded mark.
    EXPECT_FALSE(record(K::NativeCollapse, "cl_a").isloaded);
    plugin.accept = false;
    // The mark is gone, yet the plug-in is asked once more and its refusal is returned. What
    // blocks a show is having never loaded, not a cleared mark.
    EXPECT_FALSE(admob->showNtCl("cl_a", 0, 300, 0, true, nullptr)) << "the plug-in's answer, again";
    EXPECT_EQ(plugin.calls.size(), 2u);

    ads->isShowBanner = true;
    // The repeated report for cl_a adds nothing, so three reports make a count of 2. Counting it
    // twice would leave the count above 0 after both dismissals, and the banner would not come
    // back.
    engine->onNativeClShown("cl_a");
    engine->onNativeClShown("cl_a");
    engine->onNativeClShown("cl_b");
    EXPECT_EQ(ads->ntclCountShowing, 2);
    EXPECT_EQ(ads->statusShowBannerAfterCloseNtCl, 1);
    engine->onNativeClDismissed("cl_a");
    EXPECT_EQ(ads->statusShowBannerAfterCloseNtCl, 1) << "one is still on display";
    engine->onNativeClDismissed("cl_b");
    EXPECT_EQ(ads->ntclCountShowing, 0);
    // The debt to the normal banner is settled only by the dismissal that brings the count to 0.
    EXPECT_EQ(ads->statusShowBannerAfterCloseNtCl, 0);
}

TEST_F(AdmobBannerEngineTest, HidesKeepTheLoadedMarksSoTheNextShowReusesThePluginsAd) {
    // The 100 s stamp keeps the ad young, so a load after the hide could not be blamed on its age.
    loadedHidden(K::Banner, "bn_default", 100);
    ads->currConfig.timeReloadBanner = 36000;
    engine->hide(K::Banner, true);
    EXPECT_EQ(plugin.calls.back().what, "hide") << "the plug-in's banner is hidden, not destroyed";
    // The mark on the record is down although the ad can still be shown, so isloaded alone does
    // not tell whether a show needs a new load.
    EXPECT_FALSE(record(K::Banner, "bn_default").isloaded);
    Heard heard;
    EXPECT_TRUE(engine->show(K::Banner, "bn_default", {}, heard.cb()));
    EXPECT_THAT(plugin.loads(), IsEmpty());
    EXPECT_THAT(heard.states, ElementsAre(S::AD_SHOW));
}

TEST_F(AdmobBannerEngineTest, UnknownPlacementsAnswerAsTheirKindSaysAndStrayReportsChangeNothing) {
    Heard load, rect, show;
    // The tables are empty, so the fallback to bn_default finds nothing either. A banner load then
    // stays silent, while a rectangle load or show answers with a failure inside the call.
    engine->load(K::Banner, "bn_none", load.cb());
    engine->load(K::Rect, "rect_none", rect.cb());  // "rect_default" is not built in
    EXPECT_FALSE(engine->show(K::Rect, "rect_none", {}, show.cb()));
    EXPECT_THAT(load.states, IsEmpty());
    EXPECT_THAT(rect.states, ElementsAre(S::AD_LOAD_FAIL));
    EXPECT_THAT(show.states, ElementsAre(S::AD_LOAD_FAIL));
    // A late event may name a placement that is no longer in the tables, so every handler has to
    // cope with a missing record without calling the plug-in.
    for (KindCase c : kWalkKinds) {
        engine->onLoaded(c.kind, "nowhere", kA, "AdMob");
        engine->onLoadFailed(c.kind, "nowhere", kA, "");
        engine->onImpression(c.kind, "nowhere");
        engine->onClick(c.kind, "nowhere", kA, "");
    }
    engine->onCollapseClose("nowhere");
    engine->onNativeClDismissed("nowhere");
    EXPECT_TRUE(plugin.calls.empty());
}

TEST_F(AdmobBannerEngineTest, ABannerReloadsByTimerOnlyWhileReallyOnScreen) {
    ads->currConfig.timeAutoReloadBanner = 5;
    ads->currConfig.timeReloadBanner = 36000;
    ads->memPlacementBn = "bn_default";
    place(K::Banner, "bn_default", kA);
    engine->load(K::Banner, "bn_default", nullptr);
    // Shown while loading, so that the load's arrival marks the banner as really on screen and
    // starts its timer.
    engine->show(K::Banner, "bn_default", {}, nullptr);  // shown while loading
    engine->onLoaded(K::Banner, "bn_default", kA, "AdMob");
    plugin.calls.clear();
    // 5.2 s is 312 frames: the timer needs 300 and the reload's 0.1 s wait about 6 more, which
    // leaves room for exactly one reload.
    frames(5.2);
    EXPECT_THAT(plugin.loads(), ElementsAre(kA)) << "a banner up for 5 s reloads from its first id";
    // The reload is answered before the hide; otherwise a record still loading could be the reason
    // why no further load comes.
    engine->onLoaded(K::Banner, "bn_default", kA, "AdMob");
    engine->hide(K::Banner, false);
    plugin.calls.clear();
    // 6 s is longer than both the 5 s setting and the wait, so a timer still running would show up
    // as a load.
    frames(6);
    EXPECT_THAT(plugin.loads(), IsEmpty()) << "a hidden banner's timer stands";
}

TEST_F(AdmobBannerEngineTest, TheAdapterHearsEveryStripEventFromItsFirstFrameUntilItGoes) {
    AdsAdmobMyEvents& e = AdsAdmobMyBridge::Events();
    // The events are reached through the bridge class and not through an adapter, so they outlive
    // the adapter. A subscription left behind would call into a destroyed object.
    const std::vector<const AdmobAdEvent*> heard{
        &e.onBNLoaded,           &e.onBNLoadFail,          &e.onBNImpression,   &e.onBNClick,
        &e.onBNClLoaded,         &e.onBNClLoadFail,        &e.onBNClImpression, &e.onBNClClick,
        &e.onBNClOpen,           &e.onBNClClose,           &e.onBNRectLoaded,   &e.onBNRectLoadFail,
        &e.onBNRectImpression,   &e.onBNRectClick,         &e.onBNNativeLoaded, &e.onBNNativeLoadFail,
        &e.onBNNativeImpression, &e.onBNNativeClick,       &e.onNativeClLoaded, &e.onNativeClLoadFail,
        &e.onNativeClShowed,     &e.onNativeClImpresstion, &e.onNativeClClick,  &e.onNativeClDismissed};
    for (const AdmobAdEvent* event : heard) EXPECT_TRUE(event->hasSubscribers());
    // The failed-to-show event and the paid events are checked apart from the list, which holds
    // only AdmobAdEvent pointers.
    EXPECT_TRUE(e.onNativeClFailedToShow.hasSubscribers());
    for (auto* paid : {&e.onBNPaid, &e.onBNClPaid, &e.onBNRectPaid, &e.onBNNativePaid, &e.onNativeClPaid})
        EXPECT_TRUE(paid->hasSubscribers());
    EXPECT_FALSE(e.onBNOpen.hasSubscribers()) << "the banner's open and close are not heard";
    engine::GameObject::destroy(&admob->gameObject());
    // A frame runs after the destroy so that the adapter's removal is complete. From here on
    // neither `admob` nor `engine` may be used; the events are still valid.
    app->step();
    for (const AdmobAdEvent* event : heard) EXPECT_FALSE(event->hasSubscribers());
    EXPECT_FALSE(e.onBNNativePaid.hasSubscribers());
}

}  // namespace
