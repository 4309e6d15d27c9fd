// The social sign-in helper: its delayed sign-in check by state, the avatar that has no address,
// the first instance kept, and the games helper's three calls through the Java bridge.
#include "foundation/SocialHelper.h"

#include <gmock/gmock.h>

#include "app/AppFixture.h"
#include "host/sandbox/GamesHelperStandIn.h"
#include "platform/java/JavaCallLog.h"
#include "platform/java/JavaException.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

using namespace muster;
using ::testing::ElementsAre;

namespace {

// Drives one helper component inside a launched app and watches it from outside, through its
// callbacks, its log lines and the recorded Java calls. Each test gets its component from start(),
// which launches the app, so the recording of Java calls begins only after that. The delayed check
// depends on game time and moves only when the test runs frames.
class SocialHelperTest : public apptest::AppFixture {
  protected:
    // Runs one frame after adding the component, so that its start-up work is done before a test
    // uses it. Calling it again launches again, which gives each case of a loop a new helper.
    SocialHelper& start() {
        launch();
        auto& helper = engine::GameObject::create("SocialHelper").addComponent<SocialHelper>();
        app->runFrames(1);
        return helper;
    }
};

TEST_F(SocialHelperTest, TheDelayedCheckCallsBackOnlyForAFailedSignIn) {
    struct Case {
        int state;
        int calls;
        bool third;
    };
    // State 0 reaches the third log line without a callback, 1 and 2 end silently, and -1 calls
    // back once.
    for (const Case c : {Case{0, 0, true}, Case{1, 0, false}, Case{2, 0, false}, Case{-1, 1, false}}) {
        SCOPED_TRACE(c.state);
        SocialHelper& helper = start();
        helper.stateAuthent = c.state;
        std::vector<int> results;
        helper.authentSocialDelay(
            [&](int r, const std::string& a, const std::string& b, const std::string& d) {
                EXPECT_TRUE(a.empty() && b.empty() && d.empty());
                results.push_back(r);
            },
            2);
        EXPECT_TRUE(logged("mysdk: social authentSocialDelay 1"));
        // 110 frames must fall short of the 2 seconds and 125 must reach them, so the test relies
        // on a frame of 16 to about 18 ms.
        app->runFrames(110);
        EXPECT_FALSE(logged("mysdk: social authentSocialDelay 2")) << "waits 2 s of game time";
        app->runFrames(15);
        EXPECT_TRUE(logged("mysdk: social authentSocialDelay 2"));
        EXPECT_EQ(logged("mysdk: social authentSocialDelay 3"), c.third);
        EXPECT_EQ(int(results.size()), c.calls);
        if (!results.empty()) {
            // The callback gets 0 as its result, not the state of -1 that caused it.
            EXPECT_EQ(results[0], 0);
        }
        // Without this the next case would find the second log line of this one and fail its check
        // that the wait is not over.
        lines.clear();
    }
}

TEST_F(SocialHelperTest, TheAvatarHasNoAddressAndTheFirstHelperStays) {
    SocialHelper& helper = start();
    auto& image = engine::GameObject::create("Avatar").addComponent<engine::Image>();
    std::vector<bool> answers;
    helper.showAvatar(&image, [&](bool ok) { answers.push_back(ok); });
    // No frame runs in between, so the answer has to come from within showAvatar itself.
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(image.hasPicture());
    EXPECT_FALSE(helper.checkGamePlayInstalled());
    EXPECT_EQ(helper.getLeaderBoardId(1), "");

    auto& second = engine::GameObject::create("Another").addComponent<SocialHelper>();
    app->runFrames(1);
    EXPECT_EQ(SocialHelper::Instance(), &helper);
    (void)second;
}

TEST_F(SocialHelperTest, TheGamesHelperIsCalledByNameAndItsFailuresReachTheCaller) {
    SocialHelper& helper = start();
    EXPECT_THROW(helper.javaAuthen(), engine::JavaException) << "no games helper on this device";

    sandbox.pluginFailures = {"KwHelper.showLeaderBoard"};
    host::GamesHelperStandIn::install(sandbox);
    std::vector<std::string> calls;
    // Added after the first failed call, which is therefore not in the list. The class filter
    // keeps out calls that other code makes through the bridge.
    engine::JavaCallLog::addListener([&](const engine::JavaCallRecord& call) {
        if (call.className == host::GamesHelperStandIn::kClass) calls.push_back(call.method);
    });
    helper.javaAuthen();
    helper.javaSubmitscore(120, "board");
    EXPECT_THROW(helper.javaShowLeaderboard(), engine::JavaException) << "as the sandbox asks";
    // Each operation constructs its own helper object, and the call that throws is still recorded,
    // so three operations leave six entries.
    EXPECT_THAT(calls, ElementsAre("<init>", "login", "<init>", "submitScore", "<init>", "showLeaderBoard"));
}

}  // namespace
