// The AdMob plug-in's stand-in: its methods in their exact Java types, loads answered later on
// each object's own thread with the sandbox's fill, full-screen shows through the presenter with
// their callbacks in order (rewards by the presenter's timing, the native full-screen ad's close,
// at once or after its time), refusals and failures, the banner family without fill, failing
// constructions and methods, and calls off the main thread.
#include "host/sandbox/AdmobPluginStandIn.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "host/sandbox/SandboxThreads.h"
#include "host/sandbox/TestAdPresenter.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaRegistry.h"
#include "platform/time/Clocks.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace {

using namespace engine;
using host::AdmobPluginStandIn;
using host::NetworkBehaviour;
using host::RewardTiming;

constexpr int64_t kDelay = 600;
// The moment a full-screen ad takes to come up after its show, in ms.
constexpr int64_t kComeUp = int64_t(host::kFullScreenComeUpSeconds * 1000);
constexpr const char* kUnit = "ca-app-pub-3940256099942544/1033173712";
constexpr const char* kAdnet = "com.google.ads.mediation.admob.AdMobAdapter";

// The adapter's side of the callbacks: every call, as "method arg, arg, ...".
class Callbacks final : public JavaInstance {
  public:
    Callbacks() : JavaInstance(AdmobPluginStandIn::kCallbacks) {}
    // Turns a call into one line, with strings in quotes and longs marked by an L, so a value of
    // the wrong Java type shows up as a different text. The line is built before the lock is
    // taken, since it touches no shared state.
    JavaValue call(std::string_view method, const JavaArgs& args) override {
        std::string line(method);
        for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : " ") + args[i].describe();
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(line));
        onMainThread_ = onMainThread_ || std::this_thread::get_id() == mainThread_;
        return {};
    }
    // Empties the list as it returns it, so each check sees just the calls made since the previous
    // one. Tests also call it and drop the result to skip events that they do not care about.
    std::vector<std::string> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(calls_, {});
    }
    bool calledOnMainThread() const { return onMainThread_; }

  private:
    std::mutex mutex_;
    std::vector<std::string> calls_;
    // Taken at construction, so a Callbacks object has to be created on the test's main thread for
    // calledOnMainThread() to mean anything.
    const std::thread::id mainThread_ = std::this_thread::get_id();
    // Stays true once a single callback has arrived on the main thread.
    bool onMainThread_ = false;
};

class AdmobPluginStandInTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setQuiet(true);
        // Collects error lines only. The lock is needed because a line may be logged from another
        // thread, and the sink's number is kept for its removal in TearDown.
        logSink = Log::addSink({.line = [this](LogLevel level, std::string_view text) {
            std::lock_guard lock(logMutex);
            if (level == LogLevel::Error) errors.emplace_back(text);
        }});
        Screen::of(engine).setSize(540, 960);
        config.networks["admob"] = NetworkBehaviour{.fill = true, .delayMillis = kDelay};
        // These differ on purpose from the close times that some shows pass themselves; tests that
        // need other values change config before they call make().
        config.closeAfterSeconds = 1;
        config.rewardSeconds = 5;
    }
    void TearDown() override {
        // The plug-in goes first, while the registry, the workers and the log still exist. The
        // sink has to be removed before the fixture dies, because its lambda writes into the
        // fixture's members.
        plugin.reset();
        JavaRegistry::reset();
        Log::removeSink(logSink);
        Log::setQuiet(false);
    }
    // Registers the class and makes one plug-in object talking back to `callbacks`. The second
    // object made answers as the low-floor network; here it behaves as "admob" does.
    JavaObject make(const std::shared_ptr<Callbacks>& to) {
        // The entry is copied at each make(), so changes to "admob" must be made before the call
        // to reach the low-floor network as well.
        if (lowFloorAsAdmob) config.networks[AdmobPluginStandIn::kLowFloorNetwork] = config.networks["admob"];
        if (!plugin) plugin = std::make_unique<AdmobPluginStandIn>(config, threads, presenter);
        return JavaObject(AdmobPluginStandIn::kClass, {activity, to});
    }
    // The workers run what has become due before the presenter moves its ads. Whatever the
    // presenter's tick then hands to a worker is delivered by the next call, which is why tests
    // often follow with advance(0).
    void advance(int64_t millis) {
        clock->set(clock->utcMillis() + millis);
        threads.settle();
        presenter->tick();
    }
    std::optional<VisibleControl> control(const char* name) {
        return EventSystem::of(engine).findControl(name);
    }
    // A tap as the driver or the mouse gives it.
    bool tap(const char* name) {
        auto c = control(name);
        // Fails without sending anything when the control is absent or cannot be reached. A
        // successful tap is merely queued; the test has to run engine.step() for it to take
        // effect.
        if (!c || !c->reachable) return false;
        Input::of(engine).pushPointerDown(c->centre);
        Input::of(engine).pushPointerUp(c->centre);
        return true;
    }
    // Builds the four values that most callbacks begin with, for example: 4, "full_default", the
    // unit id and the adapter's name. For a failed load the last one is the reason, such as "No
    // fill.".
    static std::string args4(int typeAds, const char* placement, const char* last) {
        return std::to_string(typeAds) + ", \"" + placement + "\", \"" + kUnit + "\", \"" + last + "\"";
    }

    // The order of these members matters: the engine and the threads are built from the clock and
    // the presenter from the engine. Destruction runs the other way round, so the plug-in goes
    // before the things it was given.
    std::shared_ptr<ManualWallClock> clock = std::make_shared<ManualWallClock>();
    Engine engine{{clock, 1}};
    host::SandboxThreads threads{*clock};
    std::shared_ptr<host::TestAdPresenter> presenter =
        std::make_shared<host::TestAdPresenter>(engine, nullptr);
    host::SandboxConfig config;
    bool lowFloorAsAdmob = true;
    std::unique_ptr<AdmobPluginStandIn> plugin;
    std::shared_ptr<JavaInstance> activity = std::make_shared<JavaStandInObject>("android.app.Activity");
    std::shared_ptr<Callbacks> callbacks = std::make_shared<Callbacks>();
    std::mutex logMutex;
    std::vector<std::string> errors;
    int logSink = 0;
};

TEST_F(AdmobPluginStandInTest, EveryMethodTakesExactlyItsJavaTypes) {
    JavaObject ads = make(callbacks);
    // One value of each Java type that the signatures use: String, int, boolean and float. The
    // table below spells signatures with them, and the values themselves carry no meaning.
    const JavaValue text("p"), i(1), yes(true), f(1.5f);
    struct Method {
        const char* name;
        JavaArgs args;
    };
    const Method methods[] = {
        {"Initialize", {}},
        {"targetingAdContent", {yes, yes, i}},
        {"setLog", {yes}},
        {"setTestDevices", {text}},
        {"loadOpenAd", {text, text}},
        {"showOpenAd", {text}},
        {"showBanner", {text, i, i, i, i, yes, f}},
        {"loadBanner", {text, text, yes}},
        {"hideBanner", {}},
        {"destroyBanner", {}},
        {"showBannerCl", {text, i, i, i, i, yes, f}},
        {"loadBannerCl", {text, text, yes}},
        {"hideBannerCl", {}},
        {"destroyBannerCl", {}},
        {"showBannerRect", {text, i, f, i, f, f}},
        {"loadBannerRect", {text, text}},
        {"hideBannerRect", {}},
        {"destroyBannerRect", {}},
        {"showBnNt", {text, i, i, i, i, yes, f, f, i}},
        {"loadBnNt", {text, text, yes}},
        {"hideBnNt", {}},
        {"destroyBnNt", {}},
        {"loadNativeCl", {text, text, i}},
        {"showNativeCl", {text, i, i, f, yes, yes}},
        {"hideNativeCl", {}},
        {"setCfNtFull", {i, i, i, i, i, yes}},
        {"setCfAreaExcluseFlicAsFull", {i, i, text}},
        {"setCfNtCl", {i, i, i, i}},
        {"setCfAreaExcluseFlicAscl", {i, i, text, i}},
        {"setTypeBnnt", {yes}},
        {"loadNativeFull", {text, text}},
        {"showNativeFull", {text, yes, i, i}},
        {"loadNativeIcFull", {text, text}},
        {"showNativeIcFull", {text, yes, i, i}},
        {"clearCurrFull", {text}},
        {"loadFull", {text, text}},
        {"showFull", {text, i}},
        {"loadFullRwInter", {text, text}},
        {"showFullRwInter", {text, i}},
        {"loadFullRwRw", {text, text}},
        {"showFullRwRw", {text, i}},
        {"clearCurrGift", {text}},
        {"loadGift", {text, text}},
        {"showGift", {text}},
    };
    // Keeps a row from being dropped unnoticed, since the loop below can only check the rows that
    // are there.
    EXPECT_EQ(std::size(methods), 44u);
    for (const Method& m : methods) EXPECT_NO_THROW(ads.callValue(m.name, m.args)) << m.name;

    // A width sent as an int where the plug-in takes a float, or a load with a third value the
    // plug-in never takes, finds no method; so does our own name for a renamed method.
    auto missing = [&](const char* name, const JavaArgs& args) {
        // True for a NoSuchMethodError alone. A call that succeeds, or one that fails with another
        // Java exception, gives false and so fails the check.
        try {
            ads.callValue(name, args);
        } catch (const JavaException& e) {
            return e.javaClass() == "java.lang.NoSuchMethodError";
        }
        return false;
    };
    EXPECT_TRUE(missing("showBannerRect", {text, i, i, i, f, f}));
    EXPECT_TRUE(missing("loadNativeFull", {text, text, i}));
    EXPECT_TRUE(missing("setCfNtFullFbExcluse", {i, i, text}));
    EXPECT_TRUE(missing("showOpenAd", {text, i}));
}

TEST_F(AdmobPluginStandInTest, LoadsAnswerLaterOnTheObjectsThreadAsTheSandboxFills) {
    // The network fills in general, and these two settings switch off one kind of ad and one unit
    // id. loadGift therefore fails although its unit is fine, and loadFullRwRw fails because of
    // its unit.
    config.networks["admob"].fillByKind[AdKind::Rewarded] = false;
    config.fillByUnit["ca-app-pub-off"] = false;
    JavaObject ads = make(callbacks);
    ads.call("loadFull", {"full_default", kUnit});
    ads.call("loadGift", {"gift_default", kUnit});
    ads.call("loadFullRwRw", {"full_rw", "ca-app-pub-off"});
    ads.call("loadBanner", {"banner_default", kUnit, false});
    EXPECT_TRUE(callbacks->take().empty()) << "never inside the call";
    // One millisecond short of the delay, nothing has been reported; the last one, added below,
    // brings all four answers at once.
    advance(kDelay - 1);
    EXPECT_TRUE(callbacks->take().empty());
    EXPECT_FALSE(ads.call<bool>("showFull", {"full_default", 0})) << "still loading";
    advance(1);
    // All four loads fall due at the same moment, and their answers still come in the order of the
    // calls.
    EXPECT_EQ(callbacks->take(), (std::vector<std::string>{
                                     "onLoaded " + args4(4, "full_default", kAdnet),
                                     "onLoadFail " + args4(5, "gift_default", "No fill."),
                                     "onLoadFail 12, \"full_rw\", \"ca-app-pub-off\", \"No fill.\"",
                                     "onLoaded " + args4(0, "banner_default", kAdnet),
                                 }));
    EXPECT_FALSE(callbacks->calledOnMainThread());
    // Only what loaded shows: here the banner, not the unfilled rewarded ad.
    EXPECT_FALSE(ads.call<bool>("showGift", {"gift_default"}));
    EXPECT_TRUE(ads.call<bool>("showBanner", {"banner_default", 0, 320, 50, 0, false, 0.0f}));
    EXPECT_FALSE(ads.call<bool>("showFull", {"full_other", 0}));
}

TEST_F(AdmobPluginStandInTest, AnInterstitialShowsThroughThePresenterAndReportsItsLifeInOrder) {
    JavaObject ads = make(callbacks);
    ads.call("loadFull", {"full_default", kUnit});
    advance(kDelay);
    callbacks->take();
    ASSERT_TRUE(ads.call<bool>("showFull", {"full_default", 0}));
    EXPECT_TRUE(callbacks->take().empty()) << "never inside the call";
    // The first show has claimed the ad although nothing is on the screen yet, so a repeated call
    // must not show it twice.
    EXPECT_FALSE(ads.call<bool>("showFull", {"full_default", 0})) << "coming up already";
    advance(kComeUp - 1);
    EXPECT_EQ(presenter->fullScreenUp(), 0) << "still coming up";
    EXPECT_TRUE(callbacks->take().empty());
    advance(1);
    EXPECT_EQ(presenter->fullScreenUp(), 1);
    // The ad came up in the presenter's tick, the last step of the previous advance(). This
    // further round lets the worker deliver the callbacks that followed from it.
    advance(0);
    EXPECT_EQ(callbacks->take(),
              (std::vector<std::string>{
                  "onShowed " + args4(4, "full_default", kAdnet),
                  "onImpresstion " + args4(4, "full_default", kAdnet),
                  "onPaidEvent " + args4(4, "full_default", kAdnet) + ", 1, \"USD\", 2500000L",  // a long
              }));
    presenter->hide(1);  // the first ad this presenter showed
    advance(0);
    EXPECT_EQ(callbacks->take(),
              (std::vector<std::string>{"onDismissed " + args4(4, "full_default", kAdnet)}));
    // A load is good for one show: after the dismissal a new loadFull is needed.
    EXPECT_FALSE(ads.call<bool>("showFull", {"full_default", 0})) << "its ad was used up";

    // A cleared ad is gone too.
    ads.call("loadFull", {"full_default", kUnit});
    advance(kDelay);
    ads.call("clearCurrFull", {"full_default"});
    EXPECT_FALSE(ads.call<bool>("showFull", {"full_default", 0}));
}

TEST_F(AdmobPluginStandInTest, RewardedKindsReportTheRewardAsThePresentersTimingSays) {
    struct Case {
        RewardTiming timing;
        std::vector<std::string> ending;
    };
    const std::string rewarded = "onRewarded " + args4(5, "gift_default", kAdnet);
    const std::string dismissed = "onDismissed " + args4(5, "gift_default", kAdnet);
    const Case cases[] = {
        {RewardTiming::BeforeClose, {rewarded, dismissed}},
        {RewardTiming::AfterClose, {dismissed, rewarded}},
        {RewardTiming::None, {dismissed}},
    };
    // The presenter lives through all the cases while the plug-in is rebuilt, so its ad numbers go
    // on counting: 1, 2 and 3.
    host::PresentedAdId shown = 0;
    for (const Case& c : cases) {
        config.networks["admob"].reward = c.timing;
        plugin.reset();
        JavaObject ads = make(callbacks);
        ads.call("loadGift", {"gift_default", kUnit});
        advance(kDelay);
        callbacks->take();
        ASSERT_TRUE(ads.call<bool>("showGift", {"gift_default"}));
        ++shown;
        advance(kComeUp);
        // The 5000 ms match rewardSeconds = 5, so the reward is earned before the ad is hidden;
        // the timing then decides on which side of the dismissal it is reported, if at all.
        advance(5000);
        presenter->hide(shown);
        advance(0);
        std::vector<std::string> heard = callbacks->take();
        // The first three lines are the show, the impression and the payment. The size check keeps
        // begin() + 3 within the list before the rest is compared.
        ASSERT_GE(heard.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(heard.begin() + 3, heard.end()), c.ending) << int(c.timing);
    }
}

TEST_F(AdmobPluginStandInTest, ANativeFullScreenAdShowsItsCloseAtOnceOrAfterTheTimeItsShowPasses) {
    // One second, so a close that wrongly followed the sandbox's time would show in the rows that
    // expect 2 or 3 seconds.
    config.closeAfterSeconds = 1;
    JavaObject ads = make(callbacks);
    struct Case {
        const char* method;
        int typeAds;
        bool closeAtOnce;  // isNham
        int closeSeconds;
        int delayMillis;
        int64_t deadMillis;  // how long the close stays dead once the ad is up
    };
    const Case cases[] = {
        {"showNativeFull", 3, true, 3, 0, 0},           // isNham: at once, whatever the time
        {"showNativeIcFull", 30, false, 3, 0, 3000},    // 3 s, not the sandbox's 1 s
        {"showNativeFull", 3, false, 0, 0, 0},          // no time: at once
        {"showNativeIcFull", 30, false, -2, 0, 0},      // a negative time: at once
        {"showNativeIcFull", 30, false, 2, 250, 2000},  // its own delay comes before the come-up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.closeSeconds));
        // Types 3 and 30 decide both the placement and the load method, so that the ad shown is
        // one loaded through the matching call.
        const char* placement = c.typeAds == 3 ? "native_full" : "native_ic";
        ads.call(c.typeAds == 3 ? "loadNativeFull" : "loadNativeIcFull", {placement, kUnit});
        advance(kDelay);
        callbacks->take();
        ASSERT_TRUE(ads.call<bool>(c.method, {placement, c.closeAtOnce, c.closeSeconds, c.delayMillis}));
        // The show's own delay and the come-up time add up. In the last row the ad is due 250 ms
        // plus the come-up after the call, and this stops 1 ms before that.
        advance(c.delayMillis + kComeUp - 1);
        EXPECT_EQ(presenter->fullScreenUp(), 0) << "not up before its delay and come-up";
        advance(1);
        ASSERT_EQ(presenter->fullScreenUp(), 1);
        ASSERT_TRUE(control("TestAdClose")) << "never without its close";
        if (c.deadMillis > 0) {
            // The close button exists from the start but does not react. For 3 seconds it is still
            // dead at 2999 ms and works at 3000 ms.
            advance(c.deadMillis - 1);
            EXPECT_FALSE(control("TestAdClose")->interactable);
            advance(1);
        }
        EXPECT_TRUE(control("TestAdClose")->interactable);
        ASSERT_TRUE(tap("TestAdClose"));
        // The step handles the queued tap and closes the ad; the advance after it brings the
        // dismissal from the worker.
        engine.step();
        advance(0);
        const std::vector<std::string> heard = callbacks->take();
        // Show, impression, payment and dismissal, with nothing in between. The assertion also
        // covers the index 3 used next.
        ASSERT_EQ(heard.size(), 4u);
        EXPECT_EQ(heard[3], "onDismissed " + args4(c.typeAds, placement, kAdnet));
        EXPECT_EQ(presenter->adsUp(), 0);
    }
}

TEST_F(AdmobPluginStandInTest, RefusedAndFailedShows) {
    config.networks["admob"].showRefusal = true;
    JavaObject ads = make(callbacks);
    ads.call("loadOpenAd", {"openad_default", kUnit});
    advance(kDelay);
    callbacks->take();
    // A refusal is the return value itself, and no ad goes up, although the load before it
    // succeeded.
    EXPECT_FALSE(ads.call<bool>("showOpenAd", {"openad_default"}));
    EXPECT_EQ(presenter->adsUp(), 0);

    config.networks["admob"].showRefusal = false;
    config.networks["admob"].showFailure = true;
    plugin.reset();
    ads = make(callbacks);
    ads.call("loadOpenAd", {"openad_default", kUnit});
    advance(kDelay);
    callbacks->take();
    EXPECT_TRUE(ads.call<bool>("showOpenAd", {"openad_default"})) << "taken, then it fails";
    // The call returned true, so the failure can reach the caller only as a callback, and time has
    // to pass before it arrives.
    advance(kDelay);
    EXPECT_EQ(callbacks->take(),
              (std::vector<std::string>{"onShowFail 7, \"openad_default\", \"" + std::string(kUnit) +
                                        "\", \"" + kAdnet + "\", \"show failed\""}));
    EXPECT_EQ(presenter->adsUp(), 0);

    // Without a presenter nothing can be shown.
    config.networks["admob"].showFailure = false;
    plugin.reset();
    ads = make(callbacks);
    ads.call("loadFull", {"full_default", kUnit});
    advance(kDelay);
    presenter.reset();
    EXPECT_FALSE(ads.call<bool>("showFull", {"full_default", 0}));
}

TEST_F(AdmobPluginStandInTest, ObjectsKeepTheirOwnAdsAndThreads) {
    auto second = std::make_shared<Callbacks>();
    config.networks["admob"].delayMillis = 0;  // bursts: everything due at once, still in order
    JavaObject one = make(callbacks);
    JavaObject two = make(second);
    // Numbers follow the order of construction and start at 1; they also pick the worker, as the
    // name checked at the end shows.
    EXPECT_EQ(one.instance()->number(), 1);
    EXPECT_EQ(two.instance()->number(), 2);
    one.call("loadFull", {"full_a", kUnit});
    two.call("loadFull", {"full_b", kUnit});
    one.call("loadFull", {"full_c", kUnit});
    // Even with a delay of 0 the answers wait for the workers to run. The load of the second
    // object sits between the two of the first, yet each Callbacks hears its own object's ads
    // alone.
    advance(0);
    EXPECT_EQ(callbacks->take(), (std::vector<std::string>{"onLoaded " + args4(4, "full_a", kAdnet),
                                                           "onLoaded " + args4(4, "full_c", kAdnet)}));
    EXPECT_EQ(second->take(), (std::vector<std::string>{"onLoaded " + args4(4, "full_b", kAdnet)}));
    EXPECT_FALSE(two.call<bool>("showFull", {"full_a", 0})) << "object 1's ad";
    EXPECT_TRUE(one.call<bool>("showFull", {"full_a", 0}));
    EXPECT_EQ(AdmobPluginStandIn::workerOf(2), "plugin-admob-2");
}

TEST_F(AdmobPluginStandInTest, TheSecondObjectAnswersAsTheLowFloorNetworkAndMarksItsAds) {
    // Must be set before the first make(), which would otherwise copy the "admob" entry over the
    // low-floor one and hide the difference under test.
    lowFloorAsAdmob = false;
    // Twice the delay, 1200 ms: after the first advance of 600 only object 1 has an answer, after
    // the second object 2 has one as well.
    config.networks["admob_low"] = NetworkBehaviour{.fill = true, .delayMillis = 2 * kDelay};
    JavaObject one = make(callbacks);
    auto second = std::make_shared<Callbacks>();
    JavaObject two = make(second);
    one.call("loadFull", {"full_default", kUnit});
    two.call("loadFull", {"full_default", kUnit});
    advance(kDelay);
    EXPECT_EQ(callbacks->take().size(), 1u);
    EXPECT_TRUE(second->take().empty()) << "the low floor's own delay";
    advance(kDelay);
    EXPECT_EQ(second->take(), (std::vector<std::string>{"onLoaded " + args4(4, "full_default", kAdnet)}));
    ASSERT_TRUE(two.call<bool>("showFull", {"full_default", 0}));
    advance(kComeUp);
    ASSERT_TRUE(control("TestAdBody"));
    EXPECT_EQ(control("TestAdBody")->label, "Test ad admob_low interstitial");
    bool marked = false;
    // The mark may be any of the texts on the overlay, so all of them are looked through.
    for (const auto& [name, words] : EventSystem::of(engine).overlayTexts())
        marked = marked || words == "Test ad · AdMob low floor";
    EXPECT_TRUE(marked);
}

TEST_F(AdmobPluginStandInTest, ConstructionsAndMethodsFailAsTheSandboxAsks) {
    // Counts constructions, not live objects: the second attempt throws, the third succeeds, and
    // constructions() ends at 3 with the failed one included.
    config.admob.createFailsObject = 2;
    // An entry names a class and a method, and the class may be given in short or in full. The
    // last two entries must have no effect here, one for lacking a class and one for naming
    // another class.
    config.pluginFailures = {"AdsAdmobMy.loadFull", "rozaro.plugin.myads.adsmob.AdsAdmobMy.showGift",
                             "loadGift",  // a bare name is the device utilities' alone
                             "rozaro.plugin.util.GameUtil.loadFullRwRw"};
    JavaObject first = make(callbacks);
    EXPECT_THROW(make(callbacks), JavaException);
    JavaObject third = make(callbacks);
    EXPECT_EQ(plugin->constructions(), 3);
    EXPECT_THROW(first.call("loadFull", {"full_default", kUnit}), JavaException);
    EXPECT_THROW(third.call<bool>("showGift", {"gift_default"}), JavaException);
    EXPECT_NO_THROW(first.call("loadGift", {"gift_default", kUnit}));
    EXPECT_NO_THROW(first.call("loadFullRwRw", {"full_rw", kUnit}));

    // The earlier failures are cleared so that each of the two throws below has a single cause:
    // first the "<init>" entry, then createFailsAll.
    config.admob = {};
    config.pluginFailures = {"AdsAdmobMy.<init>"};
    plugin.reset();
    EXPECT_THROW(make(callbacks), JavaException);
    config.pluginFailures = {};
    config.admob.createFailsAll = true;
    plugin.reset();
    EXPECT_THROW(make(callbacks), JavaException);
}

TEST_F(AdmobPluginStandInTest, ACallOffTheMainThreadIsAnErrorLine) {
    JavaObject ads = make(callbacks);
    ads.call("setLog", {true});
    EXPECT_TRUE(errors.empty());
    // The thread is joined before the errors are read, so the line is there by then. The call must
    // also return normally, because an exception leaving the thread's function would end the whole
    // test program.
    std::thread([&] { ads.call("setLog", {false}); }).join();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("setLog"), std::string::npos);
}

// Tests the matching of failure entries by itself, without a plug-in. The flag bareNames says
// whether the asking class accepts entries without a class name, so "vibrate" hits GameUtil, which
// passes true, but not AdsAdmobMy, which passes false.
TEST(SandboxPluginFailures, ClassMethodEntriesForEveryStandInBareNamesWhereTaken) {
    host::SandboxConfig c;
    c.pluginFailures = {"AdsAdmobMy.loadFull", "rozaro.plugin.util.DeviceUtil.<init>", "vibrate", "<init>"};
    struct Case {
        const char* className;
        const char* method;
        bool bareNames;
        bool fails;
    };
    const Case cases[] = {
        {"rozaro.plugin.myads.adsmob.AdsAdmobMy", "loadFull", false, true},  // by the short name
        {"rozaro.plugin.myads.adsmob.AdsAdmobMy", "loadGift", false, false},
        {"rozaro.plugin.util.GameUtil", "loadFull", true, false},  // another class
        {"rozaro.plugin.util.DeviceUtil", "<init>", true, true},   // by the full name
        {"rozaro.plugin.util.GameUtil", "<init>", true, false},    // a bare "<init>" names none
        {"rozaro.plugin.util.GameUtil", "vibrate", true, true},
        {"rozaro.plugin.myads.adsmob.AdsAdmobMy", "vibrate", false, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(c.pluginFails(k.className, k.method, k.bareNames), k.fails)
            << k.className << "." << k.method;
}

}  // namespace

namespace {
// The callbacks' names, without their values.
std::vector<std::string> names(const std::vector<std::string>& calls) {
    // Cuts each line at its first blank. A call without arguments has no blank, and then substr
    // keeps the whole line.
    std::vector<std::string> out;
    for (const std::string& c : calls) out.push_back(c.substr(0, c.find(' ')));
    return out;
}
}  // namespace

TEST_F(AdmobPluginStandInTest, TheBannerFamilyGoesUpInItsPlaceOnceLoadedAndTheBannerNativeRefreshesItself) {
    JavaObject ads = make(callbacks);
    // Loads finish on a worker, the strip goes up in the engine's step, and the reports of that go
    // back through a worker, so the workers have to settle a second time.
    auto settle = [&](int64_t millis) {
        advance(millis);
        engine.step();  // the strip goes up from the main thread
        threads.settle();
    };
    // A banner asked on screen before its ad loaded goes up as the ad arrives, and a hide takes
    // it down without a report.
    EXPECT_FALSE(ads.call<bool>("showBanner", {"bn_default", 1, 320, 50, 0, false, 0.0f}));
    ads.call("loadBanner", {"bn_default", kUnit, false});
    // The show above returned false but is remembered: once the load is answered, the banner goes
    // up without another call, and its impression and payment follow the load in the same round.
    settle(kDelay);
    EXPECT_EQ(presenter->adsUp(), 1);
    EXPECT_EQ(names(callbacks->take()),
              (std::vector<std::string>{"onLoaded", "onImpresstion", "onPaidEvent"}));
    ads.call("hideBanner", {});
    settle(0);
    EXPECT_EQ(presenter->adsUp(), 0);
    EXPECT_TRUE(callbacks->take().empty());
    // Unlike a full-screen ad, a banner is not used up by being shown, so it can be put up again
    // after a hide without a new load.
    EXPECT_TRUE(ads.call<bool>("showBanner", {"bn_default", 1, 320, 50, 0, false, 0.0f})) << "its ad stays";
    ads.call("hideBanner", {});

    // The banner-native puts a fresh ad up every trefresh seconds while it is shown.
    ads.call("loadBnNt", {"bn_default", kUnit, false});
    settle(kDelay);
    // Drops the answer to the load, so the checks below see just what the show and the refresh
    // report.
    callbacks->take();
    EXPECT_TRUE(ads.call<bool>("showBnNt", {"bn_default", 1, 320, 50, 0, false, 0.0f, 0.0f, 20}));
    settle(0);
    EXPECT_EQ(names(callbacks->take()), (std::vector<std::string>{"onImpresstion", "onPaidEvent"}));
    // The last argument of the show, 20, is the refresh time in seconds. At 19,999 ms nothing is
    // due yet, and the next millisecond brings a new impression and payment.
    settle(19'999);
    EXPECT_TRUE(callbacks->take().empty());
    settle(1);
    EXPECT_EQ(names(callbacks->take()), (std::vector<std::string>{"onImpresstion", "onPaidEvent"}));
    // The fresh ad takes the place of the old one, so there is still one on the screen.
    EXPECT_EQ(presenter->adsUp(), 1);
    ads.call("hideBnNt", {});
    // Two full refresh periods, so a timer left running after the hide would report at least once.
    settle(40'000);
    EXPECT_TRUE(callbacks->take().empty()) << "a hidden banner-native stops refreshing";

    // The collapsible native reports its display; a hide is no close.
    ads.call("loadNativeCl", {"cl_default", kUnit, 0});
    settle(kDelay);
    callbacks->take();
    EXPECT_TRUE(ads.call<bool>("showNativeCl", {"cl_default", 1, 320, 0.0f, false, false}));
    settle(0);
    // This format reports onShowed before its impression, which the two banner formats above do
    // not.
    EXPECT_EQ(names(callbacks->take()),
              (std::vector<std::string>{"onShowed", "onImpresstion", "onPaidEvent"}));
    ads.call("hideNativeCl", {});
    settle(0);
    EXPECT_TRUE(callbacks->take().empty());
    EXPECT_EQ(presenter->adsUp(), 0);
    // The message is evaluated only if the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}
