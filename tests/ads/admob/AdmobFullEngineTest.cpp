// The AdMob adapter's full-screen kinds on a simulated clock, through the adapter's contract and
// the plug-in's events: the walk over a placement's ids and the 1 s retry of the last one, stale
// retries, ids the plug-in cannot take, the loaded queries, shows at once and put off (app-open
// waits included), refusals, the result posts with their reward decision, and late rewards.
#include "ads/admob/full/AdmobFullEngine.h"

#include <gmock/gmock.h>

#include "ads/admob/bridge/AdsAdmobMyBridge.h"
#include "ads/admob/full/AdmobFullEvents.h"
#include "ads/core/hooks/AdHooks.h"
#include "ads/support/AdmobAdapterFixture.h"

using namespace muster;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using K = AdmobFullKind;
using S = AD_State;

namespace {

// Records what the engine asks of the plug-in; shows answer `accept`.
struct FakeCalls : AdmobFullCalls {
    // One recorded request. The id is set by loads alone, and the native settings by shows alone;
    // elsewhere they stay empty.
    struct Call {
        K kind;
        std::string what, placement, id;
        AdmobNativeShowArgs native;
    };
    // Takes every load, so a load that cannot go out has to be tried with an id the engine skips
    // or with no plug-in set at all.
    bool load(K kind, const std::string& placement, const std::string& id, int) override {
        calls.push_back({kind, "load", placement, id, {}});
        return true;
    }
    // The call is recorded before the answer, so a refused show still counts in count("show").
    bool show(K kind, const std::string& placement, const AdmobNativeShowArgs& native) override {
        calls.push_back({kind, "show", placement, "", native});
        return accept;
    }
    void clear(K kind, const std::string& placement) override {
        calls.push_back({kind, "clear", placement, "", {}});
    }
    // Counts across every kind since calls was last cleared, so a test that loads two kinds sees
    // the sum of both.
    size_t count(std::string_view what) const {
        return size_t(
            std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.what == what; }));
    }
    std::vector<Call> calls;
    bool accept = true;
};

// Collects the states one callback hears, in order. The callback keeps a pointer to this object,
// so a Heard must stay in place until the last answer it may get has come.
struct Heard {
    std::vector<S> states;
    AdCallBack cb() {
        return [this](S s) { states.push_back(s); };
    }
};

// Ids that the full-screen kinds accept and send on, unlike "not-admob-1", which is skipped in the
// id test below.
constexpr const char* kUnitA = "ca-app-pub-1/a";
constexpr const char* kUnitB = "ca-app-pub-1/b";

class AdmobFullEngineTest : public adtest::AdmobAdapterFixture {
  protected:
    // The base SetUp has to come first, since the lines after it already use admob. The fake goes
    // in before any test can ask for a load.
    void SetUp() override {
        AdmobAdapterFixture::SetUp();
        admob->setFullCalls(&plugin);
        engine = &admob->fullKinds();
    }
    // One record of the kind's table, with ids joined by ";".
    void place(K kind, const std::string& name, const std::string& ids, int high = -1) {
        // The kind picks the table through a member pointer. A call with ids "a;b" and high 0 adds
        // "full_default,0,a;b": the id at index 0 is then high priority and the one at index 1
        // ordinary. The default of -1 leaves no id with high priority.
        AdsBase::addAdPlacement(admob->*admobFullKind(kind).table,
                                name + "," + std::to_string(high) + "," + ids, false);
    }
    // The result is dereferenced unchecked, so place() must have added the name to this kind's
    // table first.
    AdPlacementFull& record(K kind, const std::string& name) {
        return *(admob->*admobFullKind(kind).table)[name];
    }
    // Moves the wall clock on and runs one frame (which adds a frame's worth itself).
    void after(double seconds) {
        // The frame's own time is taken off first, so after(0.99) and after(0.01) add up to
        // exactly one second. For a wait shorter than a frame this advance is negative, and the
        // step brings the sum back to the time asked for.
        clock->advanceMicros(int64_t(seconds * 1e6) - kFrameMicros);
        app->step();
    }
    // A loaded record of the kind.
    void loadedRecord(K kind, const std::string& name) {
        // Goes through a real load and its answer rather than setting flags, so the record's state
        // is what the engine itself leaves. The calls are cleared at the end, those of earlier
        // records too, so that a test counts only what it does afterwards.
        place(kind, name, kUnitA);
        engine->load(kind, name, nullptr);
        engine->onLoaded(kind, name, kUnitA, "AdMob");
        plugin.calls.clear();
    }

    FakeCalls plugin;
    // Borrowed from the adapter. Tests call admob to act as the game and engine's on... methods to
    // act as the plug-in.
    AdmobFullEngine* engine = nullptr;
};

// The plug-in loads come to toTryLoad + 1. With 1 they are A, B; with 3 they are A, B, B, B. The
// failure of the last one also waits its second before the callback hears it.
TEST_F(AdmobFullEngineTest, ALoadWalksTheIdsAndRetriesTheLastEachSecondUntilToTryLoadIsSpent) {
    struct Case {
        int toTryLoad;
        size_t loads;  // plug-in loads before the failure answer
    };
    for (Case c : {Case{1, 2}, Case{3, 4}}) {
        SCOPED_TRACE(c.toTryLoad);
        // Both cases use the same placement name, so the record and the call log of the case
        // before must go, or its tries would be counted again.
        admob->dicPLFull.clear();
        plugin.calls.clear();
        admob->toTryLoad = c.toTryLoad;
        place(K::Interstitial, "full_default", std::string(kUnitA) + ";" + kUnitB);
        Heard heard;
        admob->loadFull("full_default", heard.cb());
        engine->onLoadFailed(K::Interstitial, "full_default", kUnitA, "no fill");  // next id at once
        // Runs toTryLoad - 1 times: not at all for 1, twice for 3. Each turn fails the last id and
        // sees one more load exactly a second later.
        for (size_t retried = 1; retried < size_t(c.toTryLoad); ++retried) {
            ASSERT_EQ(plugin.count("load"), retried + 1);
            engine->onLoadFailed(K::Interstitial, "full_default", kUnitB, "no fill");
            after(0.99);
            EXPECT_EQ(plugin.count("load"), retried + 1) << "the retry waits a whole second";
            after(0.01);
        }
        EXPECT_EQ(plugin.calls.back().id, kUnitB) << "the retries load the last id";
        EXPECT_THAT(heard.states, IsEmpty());
        // No tries are left now, so the same one-second wait ends in the answer and not in another
        // load.
        engine->onLoadFailed(K::Interstitial, "full_default", kUnitB, "no fill");
        after(0.99);
        EXPECT_THAT(heard.states, IsEmpty());
        after(0.01);
        EXPECT_THAT(heard.states, ElementsAre(S::AD_LOAD_FAIL));
        EXPECT_EQ(plugin.count("load"), c.loads);
    }
}

// The first load fails at 0 s with its retry due at 1 s, the second request comes at 0.5 s, and
// the clock then reaches 1.1 s. The two loads counted are the two requests' own, so the old retry
// sent nothing.
TEST_F(AdmobFullEngineTest, ARetryOfAnEarlierLoadRequestLeavesANewRequestAlone) {
    place(K::Interstitial, "full_default", kUnitA);
    Heard first, second;
    admob->loadFull("full_default", first.cb());
    engine->onLoadFailed(K::Interstitial, "full_default", kUnitA, "no fill");  // retry due in 1 s
    after(0.5);
    admob->loadFull("full_default", second.cb());  // idle while it waits: a new request
    ASSERT_EQ(plugin.count("load"), 2u);
    after(0.6);  // the old retry's time has come
    EXPECT_THAT(second.states, IsEmpty()) << "the stale retry must not fail the live load";
    EXPECT_EQ(plugin.count("load"), 2u);
    engine->onLoaded(K::Interstitial, "full_default", kUnitA, "AdMob");
    EXPECT_THAT(second.states, ElementsAre(S::AD_LOAD_OK));
    // The new request took the callback's place: the first one hears neither its own failure nor
    // the second one's fill.
    EXPECT_THAT(first.states, IsEmpty());
}

TEST_F(AdmobFullEngineTest, IdsThePluginCannotTakeAreFailedTriesAndAnEmptyListFailsAtOnce) {
    // An id without the AdMob mark is skipped without a call; the next one goes out.
    place(K::Interstitial, "full_default", std::string("not-admob-1;") + kUnitB);
    admob->loadFull("full_default", nullptr);
    ASSERT_EQ(plugin.count("load"), 1u);
    EXPECT_EQ(plugin.calls[0].id, kUnitB);

    // Only such ids: the walk ends as without fill, 1 s after the last.
    place(K::RwInter, "full_default", "not-admob-1;not-admob-2");
    Heard unsendable;
    admob->loadFullRwInter("full_default", unsendable.cb());
    // One wait covers both skipped ids: the first passes to the second at once, and only the end
    // of the list waits.
    after(1.0);
    EXPECT_THAT(unsendable.states, ElementsAre(S::AD_LOAD_FAIL));

    // No ids at all: answered at once.
    place(K::RwRw, "full_default", "x");
    Heard empty;
    admob->loadFullRwRw("full_default", empty.cb());
    // No frame has run since the request, so this failure came inside the call, without the second
    // that a failed walk takes.
    EXPECT_THAT(empty.states, ElementsAre(S::AD_LOAD_FAIL));

    // Rewarded ids go out unchecked.
    place(K::Rewarded, "gift_default", "not-admob-3");
    admob->loadGift("gift_default", nullptr);
    EXPECT_EQ(plugin.calls.back().id, "not-admob-3");
    // The two are kUnitB and the rewarded id; the skipped ids and the empty list sent nothing.
    EXPECT_EQ(plugin.count("load"), 2u);
}

TEST_F(AdmobFullEngineTest, LoadsAnswerOnceAndQueriesRankHighPriorityIds) {
    place(K::Rewarded, "gift_default", std::string(kUnitA) + ";" + kUnitB, 0);
    Heard heard;
    admob->loadGift("gift_default", heard.cb());
    // The same callback is passed on purpose: had this request been kept, AD_LOAD_OK would be
    // heard twice below.
    admob->loadGift("gift_default", heard.cb());  // loading: ignored, not kept
    EXPECT_EQ(plugin.count("load"), 1u);
    engine->onLoaded(K::Rewarded, "gift_default", kUnitA, "AdMob");
    EXPECT_EQ(admob->getGiftLoaded("gift_default"), 2) << "loaded from the high-priority id";
    // A repeated report for a record that is already loaded must not answer again.
    engine->onLoaded(K::Rewarded, "gift_default", kUnitA, "AdMob");
    EXPECT_THAT(heard.states, ElementsAre(S::AD_LOAD_OK));

    place(K::Interstitial, "full_default", std::string(kUnitA) + ";" + kUnitB, 0);
    admob->loadFull("full_default", nullptr);
    engine->onLoadFailed(K::Interstitial, "full_default", kUnitA, "no fill");
    engine->onLoaded(K::Interstitial, "full_default", kUnitB, "AdMob");
    // The walk moved on to index 1, past the high mark of 0, so the query gives 1, where an ad
    // from index 0 gives 2 and no ad gives 0.
    EXPECT_EQ(admob->getFullLoaded("full_default"), 1);
    EXPECT_EQ(admob->getFullLoaded("full_other"), 1) << "a show may take another loaded record";

    Heard none;
    admob->loadOpenAd("openad_missing", none.cb());
    EXPECT_THAT(none.states, ElementsAre(S::AD_LOAD_FAIL)) << "no record and no default";
}

// "full_win" has no record of its own, so the show falls back to "full_default". The engine has to
// keep both names apart: the record's for the plug-in, the requested one for the reports.
TEST_F(AdmobFullEngineTest, AnImmediateShowReportsTheRequestedNameAndARefusalClosesItsStart) {
    loadedRecord(K::Interstitial, "full_default");
    Heard heard;
    plugin.accept = false;
    EXPECT_FALSE(admob->showFull("full_win", 0, false, heard.cb()));
    EXPECT_EQ(AdHooks::pendingShows(), 0u) << "a refused show leaves no start open";
    // The showing mark must be taken back on a refusal; otherwise the second show below would be
    // turned down as already on screen.
    EXPECT_FALSE(record(K::Interstitial, "full_default").getShowing());

    plugin.accept = true;
    EXPECT_TRUE(admob->showFull("full_win", 0, true, heard.cb()));
    EXPECT_TRUE(admob->isFull2);
    EXPECT_EQ(plugin.calls.back().placement, "full_default") << "the plug-in hears the record's name";
    EXPECT_FALSE(admob->showFull("full_win", 0, false, nullptr)) << "already on screen";
    engine->onShown(K::Interstitial, "full_default", kUnitA, "AdMob");
    engine->onDismissed(K::Interstitial, "full_default", kUnitA, "AdMob");
    EXPECT_THAT(heard.states, IsEmpty()) << "results come through the queue";
    // The log line is looked for before the step: the show end is reported during the dismissal,
    // while the callback waits for the queue.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("onAdShowEnd pl=full_win adformat=interstitial") != std::string::npos;
    })) << "the show end names the placement asked for";
    app->step();
    EXPECT_THAT(heard.states, ElementsAre(S::AD_SHOW, S::AD_CLOSE));
    // A closed ad is used up, so the record counts as not loaded until its next load.
    EXPECT_EQ(admob->getFullLoaded("full_default"), 0);
}

TEST_F(AdmobFullEngineTest, ADeferredShowAsksThePluginLaterAndAnswersARefusalInThatTurn) {
    loadedRecord(K::Interstitial, "full_default");
    Heard heard;
    plugin.accept = false;
    // True here means only that the show was put off. The plug-in has not been asked yet, so its
    // refusal can reach the caller only through the callback.
    EXPECT_TRUE(admob->showFull("full_default", 1.5f, false, heard.cb()));
    after(1.49);
    EXPECT_EQ(plugin.count("show"), 0u);
    after(0.01);
    EXPECT_EQ(plugin.count("show"), 1u);
    EXPECT_THAT(heard.states, ElementsAre(S::AD_SHOW_FAIL));
    EXPECT_EQ(AdHooks::pendingShows(), 0u);
    plugin.accept = true;
    // The refusal left the ad loaded and the record free, so no new load is needed.
    EXPECT_TRUE(admob->showFull("full_default", 0, false, nullptr)) << "showable again";
}

// isDelay gives 0.1 s whatever timeDelay says, 0 or 5. Without it, a timeDelay of 2 waits for the
// next frame and not for 2 s, and 0 asks the plug-in inside the call.
TEST_F(AdmobFullEngineTest, AppOpenShowsWaitATenthWhenAskedTheNextPassForADelayAndElseNotAtAll) {
    struct Case {
        bool isDelay;
        float timeDelay;
        double askedAfter;  // seconds; below 0: inside the call
    };
    for (Case c : {Case{true, 0, 0.1}, Case{true, 5, 0.1}, Case{false, 2, 1.0 / 60}, Case{false, 0, -1}}) {
        SCOPED_TRACE(testing::Message() << c.isDelay << " " << c.timeDelay);
        // The record of the case before is still showing, as no dismissal was sent, and would
        // block the next show.
        admob->dicPLOpenAd.clear();
        loadedRecord(K::OpenAd, "openad_default");
        EXPECT_TRUE(admob->showOpenAd("full_2_default", c.timeDelay, true, c.isDelay, nullptr));
        EXPECT_EQ(plugin.count("show"), c.askedAfter < 0 ? 1u : 0u);
        if (c.askedAfter > 0) {
            after(c.askedAfter - 0.001);
            // For the next-pass case the wait above is about 0.0157 s, but after() always runs a
            // frame and that frame is the pass, so the show has been asked already. The 0.1 s
            // cases are still 1 ms short.
            EXPECT_EQ(plugin.count("show"), c.askedAfter < 0.05 ? 1u : 0u);
            after(0.001);
            EXPECT_EQ(plugin.count("show"), 1u);
        }
        EXPECT_EQ(plugin.calls.back().placement, "openad_default");
        EXPECT_TRUE(admob->isOpenAd2);
    }
}

// The reward is decided when the show ends and is posted ahead of the ending state, so a caller
// knows the result by the time it hears the close or the failure.
TEST_F(AdmobFullEngineTest, RewardedResultsComeBeforeTheCloseOrTheShowFailure) {
    struct Case {
        K kind;
        bool rewarded;
        bool fails;
        std::vector<S> heard;
    };
    const std::vector<Case> cases{
        {K::Rewarded, true, false, {S::AD_SHOW, S::AD_REWARD_OK, S::AD_CLOSE}},
        {K::Rewarded, false, false, {S::AD_SHOW, S::AD_REWARD_FAIL, S::AD_CLOSE}},
        {K::RwInter, true, false, {S::AD_SHOW, S::AD_REWARD_OK, S::AD_CLOSE}},
        {K::RwRw, false, true, {S::AD_SHOW, S::AD_REWARD_FAIL, S::AD_SHOW_FAIL}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(admobFullKind(c.kind).label);
        const std::string name = c.kind == K::Rewarded ? "gift_default" : "full_default";
        (admob->*admobFullKind(c.kind).table).clear();
        loadedRecord(c.kind, name);
        Heard heard;
        AdmobFullEngine::ShowRequest request{.placement = name, .cb = heard.cb()};
        // Goes to the engine directly, so one call serves all the kinds in the table instead of a
        // separate adapter method for each.
        ASSERT_TRUE(engine->show(c.kind, request));
        engine->onShown(c.kind, name, kUnitA, "AdMob");
        if (c.rewarded) engine->onRewarded(c.kind, name, kUnitA, "AdMob");
        if (c.fails)
            engine->onFailedToShow(c.kind, name, kUnitA, "AdMob", "broken");
        else
            engine->onDismissed(c.kind, name, kUnitA, "AdMob");
        app->step();
        EXPECT_EQ(heard.states, c.heard);
    }
}

// The first show's result is fixed at its dismissal: the late reward comes before the step that
// delivers the result and still does not change it. The second show must then start without that
// reward. Neither list has AD_SHOW, because onShown is never sent.
TEST_F(AdmobFullEngineTest, ARewardThatArrivesAfterItsCloseDoesNotPayTheNextAd) {
    // The two rewarded full-screen kinds share one reward flag.
    loadedRecord(K::RwInter, "full_default");
    loadedRecord(K::RwRw, "full_default");
    Heard first, next;
    ASSERT_TRUE(admob->showFullRwInter("full_default", 0, false, first.cb()));
    engine->onDismissed(K::RwInter, "full_default", kUnitA, "AdMob");
    engine->onRewarded(K::RwInter, "full_default", kUnitA, "AdMob");  // late
    ASSERT_TRUE(admob->showFullRwRw("full_default", 0, false, next.cb()));
    engine->onDismissed(K::RwRw, "full_default", kUnitA, "AdMob");
    app->step();
    EXPECT_THAT(first.states, ElementsAre(S::AD_REWARD_FAIL, S::AD_CLOSE));
    EXPECT_THAT(next.states, ElementsAre(S::AD_REWARD_FAIL, S::AD_CLOSE));
    EXPECT_FALSE(admob->isFullRewardCom);
}

TEST_F(AdmobFullEngineTest, NativeFullShowsAreImmediateAndPassTheirCloseButtonSettings) {
    loadedRecord(K::NativeIcFull, "full_default");
    // A name without "full_" is looked up with it.
    EXPECT_TRUE(admob->showNativeIcFull("default", 3.0f, 250, true, true, 4, true, nullptr));
    ASSERT_EQ(plugin.count("show"), 1u) << "the delay is ignored";
    const AdmobNativeShowArgs& native = plugin.calls.back().native;
    // Every flag passed above is true, yet this one must arrive false.
    EXPECT_FALSE(native.isNham) << "the close button is hidden";
    EXPECT_EQ(native.timeShowBtClose, 4);
    EXPECT_EQ(native.timeDelay, 250);
    EXPECT_TRUE(admob->isFullNt2);
    // Cleared so that the event found next can come only from the click.
    events.clear();
    engine->onClick(K::NativeIcFull, "full_default", kUnitA, "AdMob");
    EXPECT_TRUE(sent("show_ads_full2_nt_click"));
}

TEST_F(AdmobFullEngineTest, WithoutThePluginLoadsEndAsWithoutFillAndShowsAreRefused) {
    admob->setFullCalls(nullptr);
    place(K::Interstitial, "full_default", kUnitA);
    Heard heard;
    admob->loadFull("full_default", heard.cb());
    after(1.0);
    EXPECT_THAT(heard.states, ElementsAre(S::AD_LOAD_FAIL));
    // Set by hand, since no load can succeed here. The refusal then comes from the absent plug-in
    // and not from a record without an ad.
    record(K::Interstitial, "full_default").isloaded = true;
    EXPECT_FALSE(admob->showFull("full_default", 0, false, nullptr));
}

TEST_F(AdmobFullEngineTest, EventsForUnknownPlacementsStillEndTheShowButEarnNoReward) {
    loadedRecord(K::Rewarded, "gift_default");
    Heard heard;
    ASSERT_TRUE(admob->showGift("gift_default", 0, heard.cb()));
    engine->onRewarded(K::Rewarded, "gift_other", kUnitA, "AdMob");
    EXPECT_FALSE(admob->isRewardCom) << "no show of that name is on screen";
    // Earlier log lines are dropped so that the match below can come only from this dismissal.
    lines.clear();
    engine->onDismissed(K::Rewarded, "gift_other", kUnitA, "AdMob");
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("onAdShowEnd pl= adformat=rewarded") != std::string::npos;
    })) << "reported under the current placement";
    app->step();
    EXPECT_THAT(heard.states, IsEmpty()) << "the record's own show is still on";
}

TEST_F(AdmobFullEngineTest, ClearDropsOnlyAnAdOfAnOrdinaryId) {
    place(K::Interstitial, "full_default", std::string(kUnitA) + ";" + kUnitB, 0);
    admob->loadFull("full_default", nullptr);
    engine->onLoaded(K::Interstitial, "full_default", kUnitA, "AdMob");
    admob->clearCurrFull("full_win");
    EXPECT_EQ(plugin.count("clear"), 0u) << "a high-priority ad stays";
    EXPECT_EQ(admob->getFullLoaded("full_default"), 2);
    // Makes the loaded ad count as one from the second id, which lies past the high mark of 0,
    // without running another load.
    record(K::Interstitial, "full_default").adECPM.idxCurrEcpm = 1;
    admob->clearCurrFull("full_win");
    ASSERT_EQ(plugin.count("clear"), 1u);
    // Unlike a show, which passes the name of the record it found, a clear passes on the name it
    // was given.
    EXPECT_EQ(plugin.calls.back().placement, "full_win") << "the caller's name";
    EXPECT_EQ(admob->getFullLoaded("full_default"), 0);
}

// Keeps subscriptions as an adapter does, and leaves them at its end.
struct Joined {
    // Each subscription is stored with the step that undoes it. The event is held by reference, so
    // it must outlive this object; the id is copied.
    template <class Event, class Handler>
    void join(Event& event, Handler&& handler) {
        const int id = event.subscribe(std::forward<Handler>(handler));
        leave.push_back([&event, id] { event.unsubscribe(id); });
    }
    // Handlers left on the bridge's events could still be raised after the engine they call is
    // gone.
    ~Joined() {
        for (auto& step : leave) step();
    }
    std::vector<std::function<void()>> leave;
};

TEST_F(AdmobFullEngineTest, TheBridgesEventsReachTheKindsHandlersAndTheRevenueReport) {
    AdsAdmobMyEvents& bridge = AdsAdmobMyBridge::Events();
    Joined joined;
    joinAdmobFullEvents(joined, bridge, *engine, *admob);
    // Seven kinds with nine events make 63, the three reward events make 66, and the one that
    // app-open lacks brings it to 65.
    EXPECT_EQ(joined.leave.size(), 7u * 9 + 3 - 1)
        << "nine events a kind, rewards, and no app-open finish-show";

    place(K::RwRw, "full_default", kUnitA);
    // One list hears both the load and the show, so the check below covers their order too.
    Heard heard;
    admob->loadFullRwRw("full_default", heard.cb());
    bridge.onInterRwRwLoaded.raise("full_default", kUnitA, "AdMob");
    EXPECT_THAT(heard.states, ElementsAre(S::AD_LOAD_OK));
    ASSERT_TRUE(admob->showFullRwRw("full_default", 0, false, heard.cb()));
    bridge.onInterRwRwReward.raise("full_default", kUnitA, "AdMob");
    bridge.onInterRwRwDismissed.raise("full_default", kUnitA, "AdMob");
    app->step();
    EXPECT_THAT(heard.states, ElementsAre(S::AD_LOAD_OK, S::AD_REWARD_OK, S::AD_CLOSE));

    events.clear();
    bridge.onInterRwRwPaid.raise("full_default", kUnitA, "AdMob", 0, "USD", 2'500'000);
    // Must stop the test when it fails, because the next check reads two elements from the start.
    // Further events may follow them.
    ASSERT_GE(events.size(), 2u);
    EXPECT_THAT(std::vector<std::string>(events.begin(), events.begin() + 2),
                ElementsAre("show_ads_total_imp", "show_ads_full_rwrw_imp_0"));
}

}  // namespace
