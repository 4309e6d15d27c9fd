// The plug-in bridge against the sandbox's plug-in: the Java names, argument order and types of
// every operation, a new plug-in object per call, failures passed through, and the country proxy.
#include "foundation/device/GameHelperAndroid.h"

#include <gmock/gmock.h>

#include <functional>
#include <thread>

#include "app/AppFixture.h"
#include "foundation/device/DeviceCalls.h"
#include "foundation/device/DeviceUtilClient.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaRegistry.h"

using namespace muster;
using ::testing::ElementsAre;

namespace {

// Compares what the static bridge functions return with what the recorder saw on the Java side.
// Set-up gives the sandbox recognisable answers, launches the app and only then attaches the
// recorder, so calls made during the launch stay out of the lists. Tests that need other plug-in
// behaviour either quit and launch again with failures configured or change the Java class
// registry in the running app. The country test adds a second thread, whose results are read only
// after it has settled.
class GameHelperAndroidTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        // These values come back in the expectations below: the country as "VN", the language as
        // "vi" and the free memory as 777.
        sandbox.country = "VN";
        sandbox.language = "vi";
        sandbox.freeMemMb = 777;
        launch();
        device.attach(*app);
    }
    apptest::DeviceCalls device;
};

TEST_F(GameHelperAndroidTest, EachOperationCallsItsJavaMethodWithItsArgumentsInOrderOnANewObject) {
    // The stand-in defines each method with its exact Java parameter types, so an operation that
    // passes the activity where none is taken, or its arguments in another order, throws here.
    struct Row {
        // Pairs an operation, which may check its own return value, with the one line the recorder
        // must show for it.
        std::function<void()> call;
        const char* expected;
    };
    // The expected texts are the Java side's names and order, which differ from the C++ ones in
    // places: showCMP calls ShowconsentCMP, fixbugBanner calls fixBannerBug, and pushNotify takes
    // the number 30 first but passes it last. Renaming a C++ function is harmless to the plug-in;
    // changing one of these strings is not. Note that isVn answers 0 for the country VN.
    const Row rows[] = {
        {[] { EXPECT_EQ(GameHelperAndroid::isVn(), 0); }, "isVn()"},
        {[] { EXPECT_EQ(GameHelperAndroid::getCountryCode(true), "VN"); }, "getCountryCode(true)"},
        {[] { EXPECT_EQ(GameHelperAndroid::getDetectedCountryCode(), "VN"); }, "getDetectedCountryCode()"},
        {[] { EXPECT_EQ(GameHelperAndroid::getLanguageCode(), "vi"); }, "getLanguageCode()"},
        {[] { GameHelperAndroid::getAdsIdentify(); }, "getAdsIdentify()"},
        {[] { GameHelperAndroid::Vibrate(85, 55); }, "vibrate(85, 55)"},
        {[] { GameHelperAndroid::setRemoveAds4OpenAds(1); }, "setRemoveAds4OpenAds(1)"},
        {[] { GameHelperAndroid::configAppOpenAd(3, 1, 1, 30, "id"); },
         "configAppOpenAd(3, 1, 1, 30, \"id\")"},
        {[] { GameHelperAndroid::showAppOpenAd(true); }, "showAppOpenAd(true)"},
        {[] { EXPECT_FALSE(GameHelperAndroid::isOpenAdLoaded()); }, "isOpenAdLoaded()"},
        {[] { GameHelperAndroid::setAllowShowOpen(false); }, "setAllowShowOpen(false)"},
        {[] { GameHelperAndroid::appReview(); }, "appReview()"},
        {[] { GameHelperAndroid::showCMP(false); }, "ShowconsentCMP(false)"},
        {[] { GameHelperAndroid::fixbugBanner(); }, "fixBannerBug()"},
        {[] { EXPECT_EQ(GameHelperAndroid::getFreeMem(), 777); }, "getFreeMem()"},
        {[] { GameHelperAndroid::setupEnviromentNotify("Main", "icon"); },
         "setupEnviromentNotify(\"Main\", \"icon\")"},
        {[] { GameHelperAndroid::setupLocalNotifyNotify("[]"); }, "setupPushNotify(\"[]\")"},
        {[] { EXPECT_GT(GameHelperAndroid::pushNotify(30, "title", "msg"), 0); },
         "pushNoti(\"title\", \"msg\", 30)"},
        {[] { GameHelperAndroid::cancelNoti("1;2"); }, "cancelNoti(\"1;2\")"},
        {[] { GameHelperAndroid::switchFlash(true); }, "switchFlash(true)"},
        {[] { GameHelperAndroid::ScreenInfo(); }, "ScreenInfo()"},
        {[] { GameHelperAndroid::sendFlagCheckMaxAdsErr(); }, "cbCheckAdErr()"},
        {[] { GameHelperAndroid::cfCheckAdErr(true); }, "cfCheckAdErr(true)"},
    };
    for (const Row& row : rows) {
        // Empties the record so that the exact match below sees this row's calls alone.
        device.clear();
        ASSERT_NO_THROW(row.call()) << row.expected;
        // Exactly two entries in this order: a reused plug-in object would lack the first, and an
        // extra Java call would add a third.
        EXPECT_THAT(device.calls, ElementsAre("<init>()", row.expected));
    }
}

TEST_F(GameHelperAndroidTest, TheDeviceClockIsTheWallClocksUtcCountedAndNotRecorded) {
    // An offset of seven hours makes a local time differ from UTC by 25,200,000 ms, so a result
    // with the zone mixed in cannot pass.
    clock->setOffsetMinutes(7 * 60);
    // Taken right before the read, since the counter is a running total. It rises by 2 although
    // listeners hear nothing, so the recorder cannot be used to watch this operation.
    const int64_t before = engine::JavaCallLog::countedCalls();
    EXPECT_EQ(GameHelperAndroid::CurrentTimeMilisReal(), clock->utcMillis()) << "no zone offset";
    EXPECT_EQ(engine::JavaCallLog::countedCalls() - before, 2) << "the object made and the read";
    EXPECT_TRUE(device.calls.empty());
}

TEST_F(GameHelperAndroidTest, PackagePresenceAnswersNoWithoutAJavaCall) {
    EXPECT_FALSE(GameHelperAndroid::checkPackageAppIsPresent("com.muster.crowd"));
    // Not even a construction is recorded, so the answer does not depend on what the plug-in knows
    // about installed packages.
    EXPECT_TRUE(device.calls.empty());
}

TEST_F(GameHelperAndroidTest, FailuresReachTheCallerUnchanged) {
    // The failures are configured between two launches. The second name, getTimeLocal, is the Java
    // method behind CurrentTimeMilisReal.
    quit();
    sandbox.pluginFailures = {"getLanguageCode", "getTimeLocal"};
    launch();
    EXPECT_THROW(GameHelperAndroid::getLanguageCode(), engine::JavaException);
    EXPECT_THROW(GameHelperAndroid::CurrentTimeMilisReal(), engine::JavaException);
    // A failure is tied to its method name, so the neighbouring operations keep working.
    EXPECT_NO_THROW(GameHelperAndroid::getDetectedCountryCode());
    // Comes last because it removes the Java classes for the rest of the test; from here on every
    // operation tried throws.
    engine::JavaRegistry::reset();  // no plug-in, no platform
    EXPECT_THROW(GameHelperAndroid::isOpenAdLoaded(), engine::JavaException);
    EXPECT_THROW(GameHelperAndroid::isVn(), engine::JavaException);
}

TEST_F(GameHelperAndroidTest, ANullJavaTextComesBackAsNone) {
    // Defines the plug-in class anew with just what this one call needs. The constructor is
    // required too, because each operation makes an object before it calls its method. The single
    // Object parameter is the activity, which the recorder leaves out of its lines.
    engine::JavaRegistry::define(
        engine::JavaClassDefinition(GameHelperAndroid::kGameUtil)
            .constructor({},
                         [](const engine::JavaArgs&) {
                             return std::make_shared<engine::JavaStandInObject>(GameHelperAndroid::kGameUtil);
                         })
            .staticMethod("getLanguageCode", {engine::JavaValue::Type::Object},
                          [](const engine::JavaArgs&) { return engine::JavaValue(); }));
    // A default JavaValue stands for null and must arrive as an empty optional, distinct from an
    // empty text.
    EXPECT_EQ(GameHelperAndroid::getLanguageCode(), std::nullopt);
}

TEST_F(GameHelperAndroidTest, ShareSendsTheTextThroughTheIntentWithAStreamOnlyForAnAddress) {
    std::vector<std::string> shared;
    links->addListener([&](const host::LinkOpened& event) { shared.push_back(event.address); });
    GameHelperAndroid::Share("body", "subject", "", {}, "text/plain", false, "");
    GameHelperAndroid::Share("body", "subject", "http://sandbox.test/a.png", {}, "image/png", true, "Pick");
    // With no address the shared entry is the text alone; with one, the address follows after a
    // space. The subject appears in neither.
    EXPECT_THAT(shared, ElementsAre("share:body", "share:body http://sandbox.test/a.png"));
    EXPECT_TRUE(logged("mysdk ShareAndroid 32")) << "the intent itself without a chooser";
}

TEST_F(GameHelperAndroidTest, TheCountryProxyDeliversTheReportedCodeUnchangedOnThePluginThread) {
    DeviceUtilClient client;
    client.ongetCountry("XX");  // no subscriber: nothing happens
    std::vector<std::string> codes;
    std::thread::id raisedOn;
    // The handler runs on the plug-in's thread and writes to locals of this test, so they must
    // outlive the callback and may be read only once that thread has settled.
    client.onGetCountryCode.subscribe([&](DeviceUtilClient& sender, const GetCountryCodeArgs& args) {
        EXPECT_EQ(&sender, &client);
        codes.push_back(args.CountryCode);
        raisedOn = std::this_thread::get_id();
    });
    // The return value is available at once, and the same request also causes the later event.
    EXPECT_EQ(client.getCountryCode(false), "VN");
    EXPECT_EQ(client.getLanguageCode(), "vi");
    EXPECT_TRUE(codes.empty()) << "the callback comes later, from the plug-in";
    // Game frames play no part here: the delay runs on the injected clock, converted from
    // milliseconds to microseconds. settle() then lets the callback finish before codes and
    // raisedOn are read.
    clock->advanceMicros(sandbox.pluginDelayMillis * 1000);
    threads->settle();
    EXPECT_THAT(codes, ElementsAre("VN"));
    EXPECT_NE(raisedOn, std::this_thread::get_id());
    EXPECT_TRUE(logged("mysdk: DeviceUtilClient 1") && logged("mysdk: DeviceUtilClient 2"));
}

}  // namespace
