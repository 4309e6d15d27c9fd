// The AdMob adapter's life and its remote setters: its first frame logs the AdMob library's
// version and builds the tables once per launch, whoever calls InitAds first, sending the
// plug-in its set-up values; each setter forwards what it reads, or nothing.
#include "ads/admob/AdsAdmobMy.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/admob/AdmobBridgeFixture.h"
#include "app/AppFixture.h"
#include "platform/admob/NativeAds.h"
#include "platform/scene/GameObject.h"

using namespace muster;

namespace {

// These tests use the plain app fixture and no bridge object, so each one launches and quits the
// app itself.
class AdsAdmobMyTest : public apptest::AppFixture {};

TEST_F(AdsAdmobMyTest, TheFirstFrameLogsTheVersionAndBuildsTheTablesOncePerLaunch) {
    // The second run shows that the set-up flag belongs to a launch and not to the process:
    // isdoinit() is static, yet it must read true again for the new adapter after quit().
    for (int run = 0; run < 2; ++run) {
        launch();
        // Drops what the launch logged, so the count below covers this adapter alone.
        lines.clear();
        auto& admob = engine::GameObject::create("AdsAdmobMy").addComponent<AdsAdmobMy>();
        EXPECT_EQ(admob.getname(), "adsmobMy");
        EXPECT_TRUE(admob.isEnable()) << "enabled at its creation";
        EXPECT_TRUE(AdsAdmobMy::isdoinit());
        // The first frame does the set-up and the second gives it a chance to repeat; exactly one
        // table line must be logged over both.
        app->runFrames(2);
        EXPECT_TRUE(logged("mysdk: admob version:" + std::string(engine::admob::platformVersion()))) << run;
        EXPECT_FALSE(AdsAdmobMy::isdoinit());
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) {
                                    return l.starts_with("mysdk: ads full admobmy init adCfPlacementFull=");
                                }),
                  1)
            << run;
        EXPECT_EQ(admob.giftAdNetwork, "admob");
        quit();
    }
}

TEST_F(AdsAdmobMyTest, TheFirstFrameJoinsNinetyFiveBridgeEventsAndTheEndLeavesThemAll) {
    launch();
    auto& object = engine::GameObject::create("AdsAdmobMy");
    auto& admob = object.addComponent<AdsAdmobMy>();
    // The events are reached through a static call and outlive the adapter, so they can still be
    // questioned after its object is destroyed.
    auto& events = AdsAdmobMyBridge::Events();
    EXPECT_EQ(admob.subscribedEvents(), 0u) << "nothing before the first frame";
    app->runFrames(1);
    // This is an exact total, so joining one more event, or one fewer, in the adapter means
    // changing it here too.
    EXPECT_EQ(admob.subscribedEvents(), 95u);
    // One of each family heard; the six open and close events of the strips are not.
    for (auto* heard : {&events.onInterstitialLoaded, &events.onBNNativeLoaded, &events.onNativeClShowed,
                        &events.onOpenAdLoaded})
        EXPECT_TRUE(heard->hasSubscribers()) << heard->name();
    EXPECT_FALSE(events.onBNOpen.hasSubscribers());
    // The frame after this call lets the destruction take effect. `admob` must not be used from
    // here on, which is why the check asks the events and not the adapter.
    engine::GameObject::destroy(&object);
    app->runFrames(1);
    for (auto* heard : {&events.onInterstitialLoaded, &events.onBNNativeLoaded, &events.onNativeClShowed,
                        &events.onOpenAdLoaded})
        EXPECT_FALSE(heard->hasSubscribers()) << heard->name();
    quit();
}

class AdsAdmobMySetupTest : public admobtest::AdmobBridgeFixture {
  protected:
    // The call-outs after the plug-in object's creation, as "method(type value,...)".
    std::vector<std::string> sent() const {
        // Types are written out with the values, so an int sent where a boolean belongs fails the
        // comparison. Arguments are joined by a comma without a space, as in "setCfNtCl(int 9,int
        // 8,int 7,int 6)".
        std::vector<std::string> out;
        for (const engine::JavaCallRecord& r : calls) {
            if (r.method == "<init>") continue;
            std::string args;
            for (const auto& a : r.args)
                args += (args.empty() ? "" : ",") + std::string(engine::JavaValue::typeName(a.type())) + " " +
                        a.describe();
            out.push_back(r.method + "(" + args + ")");
        }
        return out;
    }
};

TEST_F(AdsAdmobMySetupTest, InitAdsSendsTheStoredSetUpValuesOnce) {
    makeBridge();
    auto& admob = engine::GameObject::create("AdsAdmobMy").addComponent<AdsAdmobMy>();
    // Called directly, with no frame run, so the set-up does not depend on the adapter's first
    // frame. The expected list fixes the order and the number of calls after both requests,
    // including the "full" pair that appears twice.
    admob.InitAds();
    admob.InitAds();
    EXPECT_THAT(sent(), ::testing::ElementsAre(
                            "setLog(boolean false)", "targetingAdContent(boolean false,boolean false,int 3)",
                            "setTypeBnnt(boolean false)", "setCfNtCl(int 20,int 85,int 2,int 50)",
                            "setCfAreaExcluseFlicAscl(int 6,int 5,String \"0\",int 2)",
                            "setCfNtFull(int 30,int 105,int 70,int 2,int 10,boolean true)",
                            "setCfAreaExcluseFlicAsFull(int 8,int 8,String \"7\")",
                            "setCfNtFull(int 30,int 105,int 70,int 2,int 10,boolean true)",
                            "setCfAreaExcluseFlicAsFull(int 8,int 8,String \"7\")"));
}

TEST_F(AdsAdmobMySetupTest, EachSetterForwardsWhatItReadsOrNothing) {
    makeBridge();
    auto& admob = engine::GameObject::create("AdsAdmobMy").addComponent<AdsAdmobMy>();
    // One row pairs a setter call with the single call-out it must cause. The lambdas hold `admob`
    // by reference, so they run only within this test.
    struct Case {
        std::function<void()> call;
        const char* sent;  // null: nothing
    };
    // Too few fields send nothing: targetTing needs three, setCfNtFull five, setCfNtCl and
    // setCfNtClFbExcluse four. A field that is not a number falls back to a value of that setter:
    // "x,y,z" gives false, false, 0, while "a;b;7" gives 4, 5 and "7". A missing sixth field of
    // setCfNtFull counts as true. In setCfNtClFbExcluse the commas belong to the third field, so
    // "3;4;1,2;x" keeps "1,2" whole and reads "x" as 2. For setTypeBnnt, 1 is true and 2 is false.
    const Case cases[] = {
        {[&] { admob.targetTing("1,0,12"); }, "targetingAdContent(boolean true,boolean false,int 12)"},
        {[&] { admob.targetTing("x,y,z"); }, "targetingAdContent(boolean false,boolean false,int 0)"},
        {[&] { admob.targetTing("1,0"); }, nullptr},
        {[&] { admob.targetTing("1,1"); }, nullptr},
        {[&] { admob.setCfNtFull("1,2,3,4,5"); }, "setCfNtFull(int 1,int 2,int 3,int 4,int 5,boolean true)"},
        {[&] { admob.setCfNtFull("1,2,3,4,5,0"); },
         "setCfNtFull(int 1,int 2,int 3,int 4,int 5,boolean false)"},
        {[&] { admob.setCfNtFull("1,2,3,4"); }, nullptr},
        {[&] { admob.setCfNtFullFbExcluse("a;b;7"); },
         "setCfAreaExcluseFlicAsFull(int 4,int 5,String \"7\")"},
        {[&] { admob.setCfNtFullFbExcluse(""); }, nullptr},
        {[&] { admob.setCfNtCl("9,8,7,6"); }, "setCfNtCl(int 9,int 8,int 7,int 6)"},
        {[&] { admob.setCfNtCl("9,8,7"); }, nullptr},
        {[&] { admob.setCfNtClFbExcluse("3;4;1,2;x"); },
         "setCfAreaExcluseFlicAscl(int 3,int 4,String \"1,2\",int 2)"},
        {[&] { admob.setCfNtClFbExcluse("3;4;1"); }, nullptr},
        {[&] { admob.setTypeBnnt(1); }, "setTypeBnnt(boolean true)"},
        {[&] { admob.setTypeBnnt(2); }, "setTypeBnnt(boolean false)"},
    };
    for (const Case& c : cases) {
        // Calls pile up across rows, so they are cleared first; otherwise a row that expects
        // nothing would see its predecessor's call.
        calls.clear();
        c.call();
        if (c.sent)
            EXPECT_THAT(sent(), ::testing::ElementsAre(c.sent));
        else
            EXPECT_THAT(sent(), ::testing::IsEmpty());
    }
}

}  // namespace
