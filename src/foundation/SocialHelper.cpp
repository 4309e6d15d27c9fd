#include "foundation/SocialHelper.h"

#include "foundation/device/GameHelperAndroid.h"
#include "foundation/web/ImageLoader.h"
#include "platform/core/Log.h"
#include "platform/java/JavaObject.h"
#include "platform/ui/Image.h"

namespace muster {

namespace {
constexpr int kSigningIn = 1;
constexpr int kSignedIn = 2;

// The helper's statics are called through an object made for the call and let go after it,
// also when the call fails; the failure goes on to the caller.
void callHelper(std::string_view method, const engine::JavaArgs& args = {}) {
    engine::JavaObject helper(SocialHelper::kGamesHelperClass);
    helper.callStatic(method, args);
}
}  // namespace

void SocialHelper::awake() {
    // A later helper leaves the registered one in place and goes.
    Registration::claim(*this);
}

void SocialHelper::authentSocialDelay(LoginCallback callback, float seconds) {
    startRoutine(delayedCheck(std::move(callback), seconds));
}

engine::Routine SocialHelper::delayedCheck(LoginCallback callback, float seconds) {
    engine::Log::info("mysdk: social authentSocialDelay 1");
    co_await engine::seconds(seconds);
    engine::Log::info("mysdk: social authentSocialDelay 2");
    if (stateAuthent == kSigningIn || stateAuthent == kSignedIn) co_return;
    if (stateAuthent == 0) {
        engine::Log::info("mysdk: social authentSocialDelay 3");
        co_return;
    }
    if (callback) callback(0, "", "", "");
}

bool SocialHelper::checkGamePlayInstalled() {
    engine::Log::info("mysdk: checkGamePlayInstalled");
    return GameHelperAndroid::checkPackageAppIsPresent(kGamesAppPackage);
}

void SocialHelper::showAvatar(engine::Image* image, std::function<void(bool)> callback) {
    const std::string url = getImgUrl();
    if (url.size() <= kShortestAvatarAddress) {
        if (callback) callback(false);
        return;
    }
    ImageLoader::loadImageTexture(url, kAvatarSize, kAvatarSize,
                                  [target = engine::Handle<engine::Image>(image),
                                   callback](std::shared_ptr<engine::Texture2D> texture) {
                                      if (!texture) {
                                          if (callback) callback(false);
                                          return;
                                      }
                                      if (engine::Image* shown = target.get())
                                          shown->setSprite(ImageLoader::CreateSprite(std::move(texture)));
                                      if (callback) callback(true);
                                  });
}

void SocialHelper::submitScore(int, int) {
    // No games-service user is ever signed in here, so there is nothing to submit.
}

void SocialHelper::javaAuthen() {
    callHelper("login");
}

void SocialHelper::javaSubmitscore(int score, const std::string& lid) {
    callHelper("submitScore", {score, lid});
}

void SocialHelper::javaShowLeaderboard() {
    callHelper("showLeaderBoard");
}

}  // namespace muster
