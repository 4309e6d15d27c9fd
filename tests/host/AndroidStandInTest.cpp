#include "host/sandbox/AndroidStandIn.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "host/desktop/LinkOpener.h"
#include "host/sandbox/SandboxThreads.h"
#include "platform/java/JavaCallLog.h"
#include "platform/java/JavaPlayer.h"
#include "platform/java/JavaRegistry.h"
#include "platform/time/Clocks.h"

namespace {

using namespace engine;
using host::AndroidStandIn;

class AndroidStandInTest : public ::testing::Test {
  protected:
    AndroidStandInTest()
        : threads_(clock_), links_(false, [](const std::vector<std::string>&) { return false; }) {
        JavaRegistry::reset();
        JavaCallLog::reset();
        config_.sdkLevel = 33;
        config_.navigationBarHeight = 48;
        config_.notificationPermission = false;
        links_.setNoticeSink([this](const std::string& text) { notices_.push_back(text); });
        links_.addListener([this](const host::LinkOpened& e) { opened_.push_back(e.address); });
        android_ = std::make_unique<AndroidStandIn>(config_, "com.muster.crowd", threads_, links_);
    }
    ~AndroidStandInTest() override {
        android_.reset();
        JavaRegistry::reset();
        JavaCallLog::reset();
    }

    ManualWallClock clock_;
    host::SandboxThreads threads_;
    host::LinkOpener links_;
    host::SandboxConfig config_;
    std::unique_ptr<AndroidStandIn> android_;
    std::vector<std::string> notices_;
    std::vector<std::string> opened_;
};

TEST_F(AndroidStandInTest, AnswersTheSdkLevelAndTheNavigationBarHeightFromTheResources) {
    EXPECT_EQ(JavaClass(AndroidStandIn::kBuildVersionClass).getStatic<int32_t>("SDK_INT"), 33);
    auto resources = JavaPlayer::currentActivity().call<JavaObject>("getResources");
    int id = resources.call<int32_t>("getIdentifier", {"navigation_bar_height", "dimen", "android"});
    ASSERT_GT(id, 0);
    EXPECT_EQ(resources.call<int32_t>("getDimensionPixelSize", {id}), 48);
    EXPECT_EQ(resources.call<int32_t>("getIdentifier", {"status_bar_height", "dimen", "android"}), 0);
    EXPECT_THROW(resources.call<int32_t>("getDimensionPixelSize", {int32_t{0}}), JavaException);
}

TEST_F(AndroidStandInTest, RunsUiThreadActionsOnAnotherThreadAtTheNextSettle) {
    std::atomic<int> runs{0};
    std::thread::id ranOn;
    JavaPlayer::runOnUiThread([&] {
        ranOn = std::this_thread::get_id();
        ++runs;
    });
    EXPECT_EQ(runs, 0) << "not inside the call";
    threads_.settle();
    EXPECT_EQ(runs, 1);
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST_F(AndroidStandInTest, ASendIntentIsShownAsANoticeThroughAChooserOrWithout) {
    for (bool chooser : {false, true}) {
        JavaClass intentClass(AndroidStandIn::kIntentClass);
        JavaObject intent(AndroidStandIn::kIntentClass);
        intent.call<JavaObject>("setAction", {intentClass.getStatic<std::string>("ACTION_SEND")});
        intent.call<JavaObject>("setType", {"text/plain"});
        intent.call<JavaObject>("putExtra", {intentClass.getStatic<std::string>("EXTRA_SUBJECT"), "Muster"});
        intent.call<JavaObject>("putExtra",
                                {intentClass.getStatic<std::string>("EXTRA_TEXT"), "Play with me"});
        JavaObject started =
            chooser ? intentClass.callStatic<JavaObject>("createChooser", {intent, "Share with"}) : intent;
        JavaPlayer::currentActivity().call("startActivity", {started});
    }
    EXPECT_EQ(opened_, (std::vector<std::string>{"share:Play with me", "share:Play with me"}));
    EXPECT_EQ(notices_.size(), 2u);
}

TEST_F(AndroidStandInTest, NotificationPermissionIsSettableAndARequestGrantsItLater) {
    auto activity = JavaPlayer::currentActivity();
    auto check = [&] {
        return activity.call<int32_t>("checkSelfPermission", {AndroidStandIn::kNotificationPermission});
    };
    EXPECT_EQ(check(), AndroidStandIn::kPermissionDenied);
    activity.call("requestPermissions", {AndroidStandIn::kNotificationPermission, int32_t{1}});
    EXPECT_EQ(check(), AndroidStandIn::kPermissionDenied);
    threads_.settle();
    EXPECT_EQ(check(), AndroidStandIn::kPermissionGranted);
    android_->setNotificationPermission(false);
    EXPECT_EQ(check(), AndroidStandIn::kPermissionDenied);
}

}  // namespace
