// The AdMob plug-in boundary and bridge: what each forward sends to the plug-in, which event each
// callback raises (or that it is dropped), registration of a second bridge, and a plug-in that
// is missing or fails.
#include "ads/admob/bridge/AdsAdmobMyBridge.h"

#include <algorithm>
#include <functional>
#include <set>

#include "ads/admob/AdmobBridgeFixture.h"
#include "ads/admob/bridge/AdsAdmobMyAndroid.h"
#include "platform/ui/Screen.h"

using namespace muster;
using engine::JavaArgs;
using engine::JavaValue;

namespace {

// Exercises the bridge in both directions against a recording plug-in. Forwards land in calls as a
// method name with boxed arguments; callbacks enter through the proxy of a numbered plug-in
// object, wait in the AdsProcessCB queue, and turn into text in raised once app->step() runs.
// makeBridge() has to come first, since it creates the plug-in object and its proxy, and hearAll()
// has to precede a callback, since an event without listeners is not queued.
class AdsAdmobMyBridgeTest : public admobtest::AdmobBridgeFixture {};

// Puts the type name before each value, so that an int and a long, or an int and a float, of equal
// value do not compare equal. No arguments give an empty text.
std::string describe(const JavaArgs& args) {
    std::string out;
    for (const auto& a : args) {
        if (!out.empty()) out += ",";
        out += std::string(JavaValue::typeName(a.type())) + " " + a.describe();
    }
    return out;
}

TEST_F(AdsAdmobMyBridgeTest, CreationMakesThePluginObjectWithTheActivityAndTheProxy) {
    AdsAdmobMyBridge& bridge = makeBridge();
    ASSERT_EQ(AdsAdmobMyBridge::Instance(), &bridge);
    EXPECT_EQ(bridge.gameObject().name(), "AdsAdmobMyBridge");
    // Construction is recorded as a call too, so tests that count forwards must clear calls first
    // or allow for one more.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "<init>");
    // The activity is left out of records; the proxy is the one argument left.
    ASSERT_EQ(calls[0].args.size(), 1u);
    EXPECT_EQ(calls[0].args[0].object()->className(), AdsAdmobMyAndroid::IFAdsAdmobMyName);
    ASSERT_EQ(plugin.objects.size(), 1u);
}

TEST_F(AdsAdmobMyBridgeTest, ForwardsSendTheJavaMethodWithTheBoxedValuesInOrder) {
    AdsAdmobMyBridge& bridge = makeBridge();
    engine::Screen::of(*app).setSize(1080, 1920);  // a phone: iPad false
    struct Case {
        std::function<void()> call;
        const char* method;
        const char* sent;
    };
    // What is sent differs from what the caller passes. showFull and its two rewarded variants add
    // an int 0; the native loads drop their third argument and showNativeFull its last;
    // setCfNtFull turns its final int into a boolean; loadBanner and showBnNt insert the iPad
    // flag, and showBnNt a float 0 as well. The two FbExcluse setters go to Java methods with
    // other names. The arguments are positional, so a swap of two with the same type would go
    // unnoticed except by this comparison.
    const Case cases[] = {
        {[&] { bridge.showFull("full_default"); }, "showFull", "String \"full_default\",int 0"},
        {[&] { bridge.showFullRwInter("a"); }, "showFullRwInter", "String \"a\",int 0"},
        {[&] { bridge.showFullRwRw("a"); }, "showFullRwRw", "String \"a\",int 0"},
        {[&] { bridge.showOpenAd("open"); }, "showOpenAd", "String \"open\""},
        {[&] { bridge.showGift("gift"); }, "showGift", "String \"gift\""},
        {[&] { bridge.loadFull("full", "ca-app-pub-1"); }, "loadFull",
         "String \"full\",String \"ca-app-pub-1\""},
        {[&] { bridge.loadNativeFull("nf", "id", 1); }, "loadNativeFull", "String \"nf\",String \"id\""},
        {[&] { bridge.loadNativeIcFull("ni", "id", 1); }, "loadNativeIcFull", "String \"ni\",String \"id\""},
        {[&] { bridge.showNativeFull("nf", true, 3, 500, true); }, "showNativeFull",
         "String \"nf\",boolean true,int 3,int 500"},
        {[&] { bridge.setCfNtFull(30, 105, 70, 2, 10, 1); }, "setCfNtFull",
         "int 30,int 105,int 70,int 2,int 10,boolean true"},
        {[&] { bridge.setCfNtFull(30, 105, 70, 2, 10, 0); }, "setCfNtFull",
         "int 30,int 105,int 70,int 2,int 10,boolean false"},
        {[&] { bridge.setCfNtFullFbExcluse(4, 5, "8;8"); }, "setCfAreaExcluseFlicAsFull",
         "int 4,int 5,String \"8;8\""},
        {[&] { bridge.setCfNtClFbExcluse(6, 5, "0", 2); }, "setCfAreaExcluseFlicAscl",
         "int 6,int 5,String \"0\",int 2"},
        {[&] { bridge.loadBanner("bn", "id"); }, "loadBanner", "String \"bn\",String \"id\",boolean false"},
        {[&] { bridge.showBnNt("bnnt", 1, 320, 50, 0, 1.5f, 20); }, "showBnNt",
         "String \"bnnt\",int 1,int 320,int 50,int 0,boolean false,float 1.5f,float 0f,int 20"},
        {[&] { bridge.showBannerRect("rect", 2, 300.5f, 250, 0.5f, 2.0f); }, "showBannerRect",
         "String \"rect\",int 2,float 300.5f,int 250,float 0.5f,float 2f"},
        {[&] { bridge.targetingAdContent(true, false, 3); }, "targetingAdContent",
         "boolean true,boolean false,int 3"},
        {[&] { bridge.setTestDevices("dev"); }, "setTestDevices", "String \"dev\""},
        {[&] { bridge.hideBanner(); }, "hideBanner", ""},
    };
    for (const Case& c : cases) {
        calls.clear();
        c.call();
        // Stops the test if nothing was recorded, because calls[0] is read next.
        ASSERT_EQ(calls.size(), 1u) << c.method;
        EXPECT_EQ(calls[0].method, c.method);
        EXPECT_EQ(describe(calls[0].args), c.sent) << c.method;
    }
    // A tablet-shaped screen sends iPad true.
    engine::Screen::of(*app).setSize(2048, 1536);
    calls.clear();
    // The bridge was made while the screen was phone-shaped, so a true here shows that the flag
    // follows the current screen and is not fixed at construction.
    bridge.showBanner("bn", 1, 320, 50, 0, 0.0f);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(describe(calls[0].args), "String \"bn\",int 1,int 320,int 50,int 0,boolean true,float 0f");
}

TEST_F(AdsAdmobMyBridgeTest, ShowsReturnThePluginsAnswer) {
    AdsAdmobMyBridge& bridge = makeBridge();
    EXPECT_TRUE(bridge.showFull("full"));
    // Makes the plug-in answer false from here on, to show that the bridge passes the answer back
    // and does not just report that the call went through.
    plugin.showAnswer = false;
    EXPECT_FALSE(bridge.showFull("full"));
    EXPECT_FALSE(bridge.showNativeIcFull("ni", false, 2, 0, false));
}

TEST_F(AdsAdmobMyBridgeTest, CallOutTableFollowsTheInterfaceOrder) {
    const auto& table = admobCallOuts();
    // Each row's position must equal the value of its op, so a row inserted or moved without the
    // matching change to the enum fails here.
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(size_t(table[i].op), i) << table[i].operation;
    // Every load is answered by its own kind when the plug-in cannot take it.
    for (const auto& row : table)
        EXPECT_EQ(row.operation.starts_with("load"), row.loadKind != AdmobCallOut::kNoKind) << row.operation;
}

// Each callback in arrival order, from the plug-in's thread, and the events raised on the main thread.
TEST_F(AdsAdmobMyBridgeTest, CallbacksRaiseTheirKindsEventOrAreDropped) {
    makeBridge();
    hearAll();
    struct Case {
        const char* method;
        JavaArgs args;
        const char* raised;  // empty: dropped
    };
    // 2^40 needs more than 32 bits, and its low 32 bits are all zero, so a value cut to an int on
    // the way would arrive as 0 instead of 1099511627776.
    const int64_t big = int64_t(1) << 40;
    // The first argument selects the kind. 8, 9, 13 and -1 select none and are dropped without an
    // error. A valid kind can still lack an event: 0 and 6 have none for onShowFail, 4 has none
    // for onRewarded, and onDesTroyAd raises nothing for 4.
    const Case cases[] = {
        {"onLoaded", {4, "full", "id1", "admob"}, "onInterstitialLoaded(full,id1,admob)"},
        {"onLoaded", {8, "full", "id1", "admob"}, ""},
        {"onLoaded", {9, "full", "id1", "admob"}, ""},
        {"onLoaded", {13, "full", "id1", "admob"}, ""},
        {"onLoaded", {-1, "full", "id1", "admob"}, ""},
        {"onLoadFail", {30, "ni", "id2", "no fill"}, "onNativeIcFullLoadFail(ni,id2,no fill)"},
        {"onShowFail", {0, "bn", "id", "net", "err"}, ""},
        {"onShowFail", {6, "ntcl", "id", "net", "err"}, ""},
        {"onShowFail", {4, "full", "id", "net", "err"}, "onInterstitialFailedToShow(full,id,net,err)"},
        {"onRewarded", {4, "full", "id", "net"}, ""},
        {"onRewarded", {11, "rwi", "id", "net"}, "onInterRwInterReward(rwi,id,net)"},
        {"onRewarded", {5, "gift", "id", "net"}, "onRewardReward(gift,id,net)"},
        {"onShowed", {0, "bn", "id", "net"}, "onBNOpen(bn,id,net)"},
        {"onDismissed", {10, "bnnt", "id", "net"}, "onBNNativeClose(bnnt,id,net)"},
        {"onImpresstion", {12, "rwrw", "id", "net"}, "onInterRwRwImpresstion(rwrw,id,net)"},
        {"onClick", {7, "open", "id", "net"}, "onOpenAdClick(open,id,net)"},
        {"onPaidEvent",
         {3, "nf", "id", "net", 2, "USD", big},
         "onNativeFullPaid(nf,id,net,2,USD,1099511627776)"},
        {"onDesTroyAd", {4, "full", "id"}, ""},
        // A null String reads as absent: an empty text.
        {"onLoaded", {5, nullptr, "id", nullptr}, "onRewardLoaded(,id,)"},
    };
    for (const Case& c : cases) {
        raised.clear();
        // Index 0 is the first plug-in object. The step that follows delivers the queue, so raised
        // holds the outcome of this one callback.
        plugin.callBack(0, c.method, c.args);
        app->step();
        if (*c.raised)
            EXPECT_EQ(raised, std::vector<std::string>{c.raised}) << c.method;
        else
            EXPECT_TRUE(raised.empty()) << c.method << ": " << (raised.empty() ? "" : raised[0]);
    }
    EXPECT_FALSE(offMainThread);
    // Dropped callbacks are counted as well, so the recording does not depend on whether a
    // callback finds an event.
    EXPECT_EQ(callbacks.size(), std::size(cases)) << "each callback is recorded";
    EXPECT_EQ(callbacks[0].className, AdsAdmobMyAndroid::IFAdsAdmobMyName);
    EXPECT_EQ(callbacks[0].instance, 1);
}

// Walks the routes of all kinds and collects receiver names. A null receiver marks a callback that
// the kind drops.
TEST_F(AdsAdmobMyBridgeTest, RoutingTableHasEveryReceiverOnceAndNeverTheFinishShowEvents) {
    std::set<std::string> receivers;
    int routed = 0;
    for (const auto& kind : admobRoutes()) {
        auto note = [&](const char* receiver) {
            if (!receiver) return;
            ++routed;
            // insert reports false for a name already present, which catches a row copied from
            // another kind with its receiver left unchanged.
            EXPECT_TRUE(receivers.insert(receiver).second) << receiver;
        };
        // These seven share one route type and can go in one braced list. Failed shows and paid
        // events carry further arguments and are noted separately below.
        for (auto r : {kind.onLoaded, kind.onLoadFail, kind.onShowed, kind.onImpresstion, kind.onClick,
                       kind.onDismissed, kind.onRewarded})
            note(r.receiver);
        note(kind.onShowFail.receiver);
        note(kind.onPaidEvent.receiver);
    }
    // The sum over all kinds; adding or removing a routed event means changing this number too.
    EXPECT_EQ(routed, 94);
}

TEST_F(AdsAdmobMyBridgeTest, CallbacksKeepThePluginsOrderAndReachTheMainThreadInOneFrame) {
    makeBridge();
    hearAll();
    plugin.callBack(0, "onLoaded", {4, "full_a", "id", "admob"});
    plugin.callBack(0, "onLoaded", {4, "full_b", "id", "admob"});
    plugin.callBack(0, "onClick", {4, "full_a", "id", "admob"});
    EXPECT_TRUE(raised.empty()) << "nothing is raised on the plug-in's thread";
    // One step drains the whole queue, so the three callbacks arrive together and in the order
    // they were made.
    app->step();
    EXPECT_EQ(raised, (std::vector<std::string>{"onInterstitialLoaded(full_a,id,admob)",
                                                "onInterstitialLoaded(full_b,id,admob)",
                                                "onInterstitialClick(full_a,id,admob)"}));
    EXPECT_FALSE(offMainThread);
}

TEST_F(AdsAdmobMyBridgeTest, ACallbackWithNobodyListeningPostsNothing) {
    makeBridge();
    auto& events = AdsAdmobMyBridge::Events();
    // Subscribes to this one event only, which leaves onBNOpen without a listener for the first
    // half of the test.
    int id = hear(events.onInterstitialDismissed);
    size_t before = AdsProcessCB::queued();
    plugin.callBack(0, "onShowed", {0, "bn", "id", "admob"});  // nobody hears onBNOpen
    // Listeners are checked when the callback arrives, so an event nobody hears costs no place in
    // the queue.
    EXPECT_EQ(AdsProcessCB::queued(), before);
    // A handler that leaves between the callback and the next frame hears nothing.
    plugin.callBack(0, "onDismissed", {4, "full", "id", "admob"});
    // This callback had a listener on arrival and was queued. Listeners are looked up again on
    // delivery, so the unsubscribe below still takes effect.
    EXPECT_EQ(AdsProcessCB::queued(), before + 1);
    events.onInterstitialDismissed.unsubscribe(id);
    app->step();
    EXPECT_TRUE(raised.empty());
}

TEST_F(AdsAdmobMyBridgeTest, ASecondBridgeStaysInert) {
    AdsAdmobMyBridge& first = makeBridge("First");
    AdsAdmobMyBridge& second = makeBridge("Second");
    app->step();
    engine::Handle<AdsAdmobMyBridge> secondHandle(&second);
    EXPECT_EQ(AdsAdmobMyBridge::Instance(), &first);
    EXPECT_TRUE(secondHandle) << "nothing is destroyed";
    EXPECT_EQ(second.gameObject().name(), "Second");
    // Only the registered bridge owns a plug-in boundary. The second one holds null, and its shows
    // return false without reaching the plug-in.
    EXPECT_EQ(second.adsAdmobIF(), nullptr);
    EXPECT_EQ(plugin.objects.size(), 1u) << "one plug-in object";
    EXPECT_FALSE(second.showFull("full"));
}

TEST_F(AdsAdmobMyBridgeTest, CallbacksWithoutARegisteredBridgeAreDropped) {
    AdsAdmobMyBridge& bridge = makeBridge();
    hearAll();
    // Keeps hold of the proxy, as the Java side would, so that it can still be called after its
    // bridge has been destroyed.
    auto proxy = plugin.objects.at(0)->callback;
    engine::GameObject::destroy(&bridge.gameObject());
    // Destruction is complete only after a step; Instance() is checked after it for that reason.
    app->step();
    ASSERT_EQ(AdsAdmobMyBridge::Instance(), nullptr);
    // Calls from another thread, as the plug-in does, and joins it before the step, so anything
    // queued would have been delivered by the time raised is checked.
    std::thread([&] { proxy->call("onLoaded", {4, "full", "id", "admob"}); }).join();
    app->step();
    EXPECT_TRUE(raised.empty()) << "after its bridge is gone";

    // A new bridge routes again, through its own proxy.
    makeBridge();
    // Index 1, because the new bridge created a second plug-in object while the first stays in the
    // list.
    plugin.callBack(1, "onLoaded", {4, "full", "id", "admob"});
    app->step();
    EXPECT_EQ(raised, std::vector<std::string>{"onInterstitialLoaded(full,id,admob)"});
}

TEST_F(AdsAdmobMyBridgeTest, WrongTypesAndUnknownCallbacksAreLoggedNotThrown) {
    makeBridge();
    hearAll();
    plugin.callBack(0, "onLoaded", {"4", "full", "id", "admob"});
    // Argument types must match exactly: 5 is boxed as an int and is not widened to the long that
    // the paid value needs.
    plugin.callBack(0, "onPaidEvent", {4, "full", "id", "net", 2, "USD", 5});  // an int, not a long
    plugin.callBack(0, "onSomething", {});
    app->step();
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(exceptions.empty());
    // A wrong argument type is logged with the same words as an unknown method name, so all three
    // callbacks count.
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& l) { return l.find("has no callback") != std::string::npos; }),
        3);
}

// Leaves no plug-in at all, neither the test's recording one nor the sandbox's, so that creating
// the Java object fails.
class MissingAdmobPluginTest : public admobtest::AdmobBridgeFixture {
  protected:
    MissingAdmobPluginTest() { installPlugin = false; }
    // The base set-up has to run first; the plug-in is then taken away before a bridge is made.
    void SetUp() override {
        AdmobBridgeFixture::SetUp();
        admobPlugin.reset();  // not even the sandbox's plug-in
    }
};

TEST_F(MissingAdmobPluginTest, TheNetworkIsUnavailableShowsFailAndLoadsFailAsWithoutFill) {
    AdsAdmobMyBridge& bridge = makeBridge();
    hearAll();
    EXPECT_EQ(errors.size(), 1u) << "one line for the object";
    EXPECT_FALSE(bridge.showFull("full"));
    EXPECT_FALSE(bridge.showGift("gift"));
    // A load returns nothing that could report failure, so the bridge raises the load-failed event
    // of the same kind in its place.
    bridge.loadFull("full", "ca-app-pub-1");
    bridge.loadGift("gift", "ca-app-pub-2");
    bridge.setLog(true);
    // The failure waits for the next step, so a caller is not re-entered from inside its own load
    // call.
    EXPECT_TRUE(raised.empty()) << "never inside the call";
    app->step();
    EXPECT_EQ(raised,
              (std::vector<std::string>{"onInterstitialLoadFail(full,ca-app-pub-1,plugin unavailable)",
                                        "onRewardLoadFail(gift,ca-app-pub-2,plugin unavailable)"}));
    // Still the single line from creating the object; the five calls after it add none.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(exceptions.empty());
}

TEST_F(AdsAdmobMyBridgeTest, AThrowingMethodIsOneErrorLineAndTheGamePlaysOn) {
    // Only these two methods throw. The object itself can be created, unlike in the missing
    // plug-in case.
    plugin.throwing = {"showFull", "loadFull"};
    AdsAdmobMyBridge& bridge = makeBridge();
    hearAll();
    EXPECT_FALSE(bridge.showFull("full"));
    EXPECT_FALSE(bridge.showFull("full"));
    // The third call that throws, yet one error line is expected in total. The load is still
    // answered with its failure event, so a caller waiting for a result is not left hanging.
    bridge.loadFull("full", "id");
    EXPECT_TRUE(bridge.showGift("gift")) << "other methods still work";
    app->step();
    EXPECT_EQ(raised, std::vector<std::string>{"onInterstitialLoadFail(full,id,plugin unavailable)"});
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace

namespace {

TEST_F(AdsAdmobMyBridgeTest, ASecondLaunchStartsWithNoBridgeNoHandlersAndFreshNumbers) {
    makeBridge();
    hearAll();
    ASSERT_TRUE(AdsAdmobMyBridge::Events().onInterstitialLoaded.hasSubscribers());
    // Ends the launch with a bridge and handlers still registered, so that anything surviving in
    // static state would show up below.
    quit();
    launch();
    // The new launch needs its own AdsProcessCB component to carry callbacks to the main thread.
    engine::GameObject::create("AdsProcessCB").addComponent<AdsProcessCB>();
    // The recording plug-in belongs to the test and outlives the launch, so its old objects are
    // cleared and it is installed again in the new app.
    plugin.objects.clear();
    plugin.install();
    EXPECT_EQ(AdsAdmobMyBridge::Instance(), nullptr);
    EXPECT_FALSE(AdsAdmobMyBridge::Events().onInterstitialLoaded.hasSubscribers());
    AdsAdmobMyBridge& again = makeBridge();
    EXPECT_EQ(AdsAdmobMyBridge::Instance(), &again);
    // adsAdmobIF() returns the interface type; the cast is valid because the bridge made here
    // holds an AdsAdmobMyAndroid.
    auto* proxy = static_cast<AdsAdmobMyAndroid*>(again.adsAdmobIF());
    EXPECT_EQ(proxy->number(), 1) << "object numbers restart";
    // Class name and number together identify a proxy. As numbering starts again at 1, the lookup
    // must give the new proxy and not one left from the first launch.
    EXPECT_EQ(PluginProxy::find(AdsAdmobMyAndroid::IFAdsAdmobMyName, 1), proxy);
}

}  // namespace
