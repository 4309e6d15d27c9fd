// The low-floor AdMob interstitial adapter over its own plug-in object: its table from the setting
// and from remote configuration (ids replaced in order, the built-in entry, the "full_2_default"
// copy, a bad entry skipped alone), the routing of the second object's callbacks (interstitials
// only), loads and shows through its bridge, the ad staying loaded while it is up, a refused show
// put off, the other kinds answering as unavailable, and a plug-in object that cannot be made.
#include "ads/admob/AdsAdmobMyLow.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>

#include "ads/admob/AdmobBridgeFixture.h"
#include "ads/admob/bridge/AdsAdmobMyLowAndroid.h"
#include "ads/admob/bridge/AdsAdmobMyLowBridge.h"
#include "ads/core/AdIdsConfig.h"
#include "ads/core/hooks/AdHooks.h"
#include "host/TempDir.h"
#include "host/desktop/DiskFiles.h"
#include "platform/java/JavaRegistry.h"
#include "services/ServiceKeys.h"

using namespace muster;
using engine::JavaValue;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using S = AD_State;

namespace {

// The three ids differ from each other and from the built-in one, so an id's place in a list shows
// which source put it there.
constexpr const char* kUnitA = "ca-app-pub-1/a";
constexpr const char* kUnitB = "ca-app-pub-1/b";
constexpr const char* kUnitC = "ca-app-pub-1/c";

// Collects each state a callback reports, in order, so a test can check both the sequence and that
// nothing was answered twice. The callback captures `this`, so the object must stay in place for
// as long as the adapter may still call it.
struct Heard {
    std::vector<S> states;
    AdCallBack cb() {
        return [this](S s) { states.push_back(s); };
    }
};

class AdsAdmobMyLowTest : public admobtest::AdmobBridgeFixture {
  protected:
    // The base set-up comes first because loadIds() needs `app`. The built-in id is cut from the
    // shipped entry by taking what follows its last comma: an entry of the form
    // "full_default,-1,X" leaves X. Without a comma, rfind's npos plus one wraps to 0 and the
    // whole text is kept.
    void SetUp() override {
        AdmobBridgeFixture::SetUp();
        loadIds();
        builtIn = AdIdsConfig::shipped().AdmobPlFullImg();
        builtIn = builtIn.substr(builtIn.rfind(',') + 1);
        ASSERT_FALSE(builtIn.empty());
    }
    // The build's own ad-unit table, as the app reads it.
    void loadIds() {
        // The files service has to be in place before the load, which is handed nothing but the
        // app and the error list.
        app->provide<engine::Files>(std::make_shared<host::DiskFiles>(dir.path() / "data", MUSTER_ASSET_DIR));
        engine::TableErrors tableErrors;
        AdIdsConfig::load(*app, tableErrors);
    }
    // The bridge is created before the adapter, and `toTryLoad` is set before the first frame
    // runs. The adapter is also left in `low`, which ids() and loadedDefault() dereference, so
    // this must be called before either of them.
    AdsAdmobMyLow& makeAdapter() {
        engine::GameObject::create("Bridge").addComponent<AdsAdmobMyLowBridge>();
        low = &engine::GameObject::create("AdsAdmobMyLow").addComponent<AdsAdmobMyLow>();
        low->toTryLoad = 1;
        app->step();  // the first frame: handlers joined, the table built
        return *low;
    }
    // Lists the ad-unit ids of a placement in table order, which the tests compare exactly. The
    // entry is dereferenced without a check, so ask only for a placement the table holds.
    std::vector<std::string> ids(const std::string& placement) {
        std::vector<std::string> out;
        for (const AdECPMItem& unit : (*low->dicPLFull[placement]).adECPM.list) out.push_back(unit.adsId);
        return out;
    }
    // The plug-in's callback of kind `typeAds` from its own thread, then a frame.
    void pluginSays(const char* method, int typeAds, const std::string& placement, const std::string& id,
                    const std::string& last = "com.google.ads.mediation.admob.AdMobAdapter") {
        plugin.callBack(0, method, {typeAds, placement, id, last});
        app->step();
    }
    // The clock is moved one frame short because step() accounts for the last one: after(0.5)
    // advances 500000 microseconds less kFrameMicros, then steps. `seconds` must therefore be no
    // shorter than a frame.
    void after(double seconds) {
        clock->advanceMicros(int64_t(seconds * 1e6) - kFrameMicros);
        app->step();
    }
    // The constructor is recorded as "<init>" and left out here, so an empty result means that no
    // method was called, even if the plug-in object was created.
    std::vector<std::string> sentMethods() const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.method != "<init>") out.push_back(c.method);
        return out;
    }
    // A loaded "full_default" of the built-in id.
    void loadedDefault() {
        // The recorded calls are dropped at the end, so a test that starts from here sees only
        // what its own show sends.
        low->loadFull("full_default", nullptr);
        pluginSays("onLoaded", 4, "full_default", builtIn);
        calls.clear();
    }

    host::testing::TempDir dir;
    std::string builtIn;
    AdsAdmobMyLow* low = nullptr;
};

TEST_F(AdsAdmobMyLowTest, TheTableComesFromTheSettingThenTheBuiltInEntryWithItsSecondCopy) {
    struct Case {
        std::optional<std::string> setting;  // none: never stored
        std::vector<std::string> fullDefault;
        int highPriority;
    };
    const Case cases[] = {
        {std::nullopt, {"(built-in)"}, -1},
        {"", {"(built-in)"}, -1},
        // A configured index of "full_default" gives way to the built-in entry's -1.
        {std::string("full_default,5,") + kUnitA + ";" + kUnitB, {kUnitA, kUnitB, "(built-in)"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting.value_or("(never stored)"));
        // A case without a setting leaves this map empty, so the key is really absent rather than
        // stored with some value.
        std::map<std::string, engine::SettingValue> stored;
        if (c.setting) stored[std::string(service_keys::kLowFloorPlacements.name)] = *c.setting;
        // Each case launches again with its own settings. The plug-in class, the ids and the
        // AdsProcessCB object are then set up anew, all before makeAdapter() runs the frame that
        // builds the table.
        launch(stored);
        plugin.install();
        loadIds();
        engine::GameObject::create("AdsProcessCB").addComponent<AdsProcessCB>();
        makeAdapter();
        // The built-in id is known only at run time, so the cases carry a marker that is swapped
        // here. The last case becomes A, B and then the built-in id.
        std::vector<std::string> expected = c.fullDefault;
        std::replace(expected.begin(), expected.end(), std::string("(built-in)"), builtIn);
        EXPECT_EQ(ids("full_default"), expected);
        EXPECT_EQ((*low->dicPLFull["full_default"]).adECPM.idxHighPriority, c.highPriority);
        EXPECT_EQ(ids("full_2_default"), expected) << "the copy of full_default";
        // Never stored, the setting reads as the built-in entry.
        EXPECT_TRUE(logged("mysdk: ads full admobmyLow init ids=" +
                           c.setting.value_or(AdIdsConfig::shipped().AdmobPlFullImg())));
    }
}

TEST_F(AdsAdmobMyLowTest, ALaterListPutsItsIdsFirstAndTheCopyKeepsTheStateOfIdsItKnew) {
    AdsAdmobMyLow& adapter = makeAdapter();
    // In this format "#" parts the entries, "," parts name, index and ids, and ";" parts the ids.
    // The table already holds the built-in id, so full_default is now A, B, built-in.
    adapter.initIdLow(std::string("full_default,-1,") + kUnitA + ";" + kUnitB);
    (*adapter.dicPLFull["full_2_default"]).adECPM.list[1].countTimeShow = 4;  // the state of B in the copy
    adapter.initIdLow(std::string("full_default,-1,") + kUnitB + ";" + kUnitC);
    // The new ids lead in their own order and the known ones not named again follow in theirs: A,
    // B, built-in merged with B, C gives B, C, A, built-in.
    EXPECT_EQ(ids("full_default"), (std::vector<std::string>{kUnitB, kUnitC, kUnitA, builtIn}));
    EXPECT_EQ(ids("full_2_default"), ids("full_default"));
    // State goes with the id, not the position: B moved from index 1 to index 0 and brought its
    // count of 4 along.
    EXPECT_EQ((*adapter.dicPLFull["full_2_default"]).adECPM.list[0].countTimeShow, 4);

    // A list that names "full_2_default" keeps it as configured: no copy of "full_default".
    adapter.initIdLow(std::string("full_2_default,0,") + kUnitC + "#full_default,-1," + kUnitA);
    EXPECT_EQ(ids("full_2_default").front(), kUnitC);
    EXPECT_EQ(ids("full_default").front(), kUnitA);
    // A bad index skips its own entry only.
    errors.clear();
    // "zz" is not a number, so full_x is never added and one error is recorded, while full_y after
    // it is still read.
    adapter.initIdLow(std::string("full_x,zz,") + kUnitA + "#full_y,0," + kUnitB);
    EXPECT_EQ(adapter.dicPLFull.find("full_x"), nullptr);
    ASSERT_NE(adapter.dicPLFull.find("full_y"), nullptr);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(AdsAdmobMyLowTest, LoadsAndShowsGoToTheSecondObjectAndOnlyItsInterstitialCallbacksCount) {
    AdsAdmobMyLow& adapter = makeAdapter();
    // pluginSays() addresses object 0, so the test stops here unless exactly one object was made.
    ASSERT_EQ(plugin.objects.size(), 1u);
    EXPECT_EQ(adapter.getname(), "adsmobMyLow");
    Heard load;
    adapter.loadFull("full_splash", load.cb());  // no such placement: "full_default"
    ASSERT_EQ(sentMethods(), (std::vector<std::string>{"loadFull"}));
    EXPECT_EQ(calls.back().args[0].text(), "full_default");
    EXPECT_EQ(calls.back().args[1].text(), builtIn);

    // Another kind's callbacks of the second object change nothing.
    pluginSays("onLoaded", 5, "full_default", builtIn);
    pluginSays("onLoadFail", 0, "full_default", builtIn, "no fill");
    EXPECT_THAT(load.states, IsEmpty());
    EXPECT_EQ(adapter.getFullLoaded("full_splash"), 0);
    pluginSays("onLoaded", 4, "full_default", builtIn);
    EXPECT_THAT(load.states, ElementsAre(S::AD_LOAD_OK));
    EXPECT_EQ(adapter.getFullLoaded("anything"), 1) << "full_default answers, never 2";

    // Shown: the record stays loaded (no showing mark), so a load asks for nothing.
    Heard show;
    // The request names a placement the table lacks, yet the callbacks below for "full_default"
    // reach this show's callback.
    ASSERT_TRUE(adapter.showFull("full_splash", 0, false, show.cb()));
    EXPECT_EQ(calls.back().method, "showFull");
    EXPECT_EQ(calls.back().args[1].intValue(), 0);
    EXPECT_EQ(adapter.getFullLoaded("full_default"), 1);
    // The newest recorded call is still "showFull" after this, which proves that the load sent
    // nothing.
    adapter.loadFull("full_default", nullptr);
    EXPECT_EQ(calls.back().method, "showFull");
    pluginSays("onShowed", 4, "full_default", builtIn);
    pluginSays("onDismissed", 4, "full_default", builtIn);
    app->step();
    EXPECT_THAT(show.states, ElementsAre(S::AD_SHOW, S::AD_CLOSE));
    EXPECT_EQ(adapter.getFullLoaded("full_default"), 0);
}

TEST_F(AdsAdmobMyLowTest, AFailedShowIsAnsweredOnceWhateverThePluginRepeatsAfterIt) {
    AdsAdmobMyLow& adapter = makeAdapter();
    adapter.loadFull("full_default", nullptr);
    pluginSays("onLoaded", 4, "full_default", builtIn);
    Heard show;
    ASSERT_TRUE(adapter.showFull("full_default", 0, false, show.cb()));
    // Both failures are queued before a frame runs, so they are handled back to back. The first
    // uses up the show's callback; the repeat and the later dismissal find nobody to answer.
    plugin.callBack(0, "onShowFail", {4, "full_default", builtIn, "net", "no activity"});
    plugin.callBack(0, "onShowFail", {4, "full_default", builtIn, "net", "no activity"});
    pluginSays("onDismissed", 4, "full_default", builtIn);
    app->step();
    EXPECT_THAT(show.states, ElementsAre(S::AD_SHOW_FAIL));
}

TEST_F(AdsAdmobMyLowTest, AShowPutOffThatThePluginRefusesAnswersShowFailAndCanBeAskedAgain) {
    AdsAdmobMyLow& adapter = makeAdapter();
    loadedDefault();
    // The plug-in will return false from the show itself, a refusal that is discovered only once
    // the delay has passed.
    plugin.showAnswer = false;
    Heard show;
    ASSERT_TRUE(adapter.showFull("full_default", 0.5f, false, show.cb())) << "put off: true at once";
    EXPECT_THAT(sentMethods(), IsEmpty());
    after(0.5);
    EXPECT_EQ(sentMethods(), (std::vector<std::string>{"showFull"}));
    EXPECT_THAT(show.states, ElementsAre(S::AD_SHOW_FAIL));
    EXPECT_EQ(AdHooks::pendingShows(), 0u) << "the refusal closes its show start";
    plugin.showAnswer = true;
    // No load comes in between: a show refused by its return value leaves the ad loaded, so the
    // next request is accepted.
    EXPECT_TRUE(adapter.showFull("full_default", 0, false, nullptr));
}

TEST_F(AdsAdmobMyLowTest, AShowRequestForgetsTheLastShowsCallbackSoALateEventCannotAnswerIt) {
    AdsAdmobMyLow& adapter = makeAdapter();
    loadedDefault();
    Heard first;
    ASSERT_TRUE(adapter.showFull("full_default", 0, false, first.cb()));
    plugin.callBack(
        0, "onShowFail",
        {4, std::string("full_default"), builtIn, std::string("admob"), std::string("no window")});
    app->step();
    app->step();
    EXPECT_THAT(first.states, ElementsAre(S::AD_SHOW_FAIL));
    // Unlike a refusal by return value, an "onShowFail" event uses up the loaded ad, so this
    // request is turned down. It still clears the earlier callback, which the late dismissal below
    // must not reach.
    EXPECT_FALSE(adapter.showFull("full_default", 0, false, nullptr)) << "nothing loaded any more";
    pluginSays("onDismissed", 4, "full_default", builtIn);
    app->step();
    EXPECT_THAT(first.states, ElementsAre(S::AD_SHOW_FAIL)) << "no close for a show already answered";
}

TEST_F(AdsAdmobMyLowTest, EveryOtherKindAnswersAsUnavailable) {
    AdsAdmobMyLow& adapter = makeAdapter();
    Heard banner, gift;
    // The failure is answered inside the call itself: no frame runs before the states are checked.
    adapter.loadBanner("bn_default", banner.cb());
    adapter.loadGift("gift_default", gift.cb());
    EXPECT_THAT(banner.states, ElementsAre(S::AD_LOAD_FAIL));
    EXPECT_THAT(gift.states, ElementsAre(S::AD_LOAD_FAIL));
    EXPECT_FALSE(adapter.showBanner("bn_default", 0, 0, 0, nullptr, 0, false));
    EXPECT_FALSE(adapter.showGift("gift_default", 0, nullptr));
    EXPECT_EQ(adapter.getGiftLoaded("gift_default"), 0);
    EXPECT_THAT(sentMethods(), IsEmpty());
}

TEST_F(AdsAdmobMyLowTest, WithoutItsPluginObjectALoadFailsOnceLoggedAndTheWalkMovesOn) {
    // The class is defined again without a constructor, so creating the plug-in object fails. This
    // has to happen before makeAdapter().
    engine::JavaRegistry::define(engine::JavaClassDefinition(AdsAdmobMyLowAndroid::AdsAdmobMyName));
    AdsAdmobMyLow& adapter = makeAdapter();
    Heard load;
    adapter.loadFull("full_default", load.cb());
    app->step();
    after(1.0);  // the last id's retry time
    EXPECT_THAT(load.states, ElementsAre(S::AD_LOAD_FAIL));
    EXPECT_EQ(errors.size(), 1u);
    // A second load meets the same missing object; the error count must stay at one.
    adapter.loadFull("full_default", nullptr);
    app->step();
    EXPECT_EQ(errors.size(), 1u) << "logged once";
}

}  // namespace
