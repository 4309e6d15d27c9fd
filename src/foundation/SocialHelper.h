#pragma once
// The place for the platform games service: sign-in, scores, leaderboards and achievements.
// The app signs in nobody and submits nothing, so most operations do nothing; the avatar has no
// address. Three operations call the maker's Java games helper directly, and a failure of those
// reaches the caller. One component sits in the services scene; the first one is the instance.

#include <functional>
#include <string>

#include "platform/core/Handle.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace engine {
class Image;
}

namespace muster {

// A sign-in answer: result (0 failed) and three texts, empty on failure.
using LoginCallback =
    std::function<void(int result, const std::string&, const std::string&, const std::string&)>;

class SocialHelper : public engine::Component {
  public:
    static constexpr const char* kGamesHelperClass = "com.helper.game.KwHelper";
    static constexpr const char* kGamesAppPackage = "com.google.android.play.games";
    static constexpr size_t kShortestAvatarAddress = 5;
    static constexpr int kAvatarSize = 100;

    static SocialHelper* Instance() { return Registration::get(); }

    std::string achiveMentIdSunmit;
    int flagAuthent = -1;
    std::string leaderboadIdSubmit;
    int pointtoSubmit = 0;
    double progressAchivementSunmit = 1.0;
    // 1 and 2: a sign-in is in progress or done; 0 none; other values: it failed.
    int stateAuthent = 0;
    int stepAchiveSunmit = 0;

    void authentSocial(LoginCallback) {}
    // After `seconds` of game time, tells the callback of a failed sign-in (see the state above).
    void authentSocialDelay(LoginCallback callback, float seconds);
    bool checkGamePlayInstalled();
    std::string getImgUrl() const { return ""; }
    void showAvatar(engine::Image* image, std::function<void(bool)> callback);
    std::string getLeaderBoardId(int) const { return ""; }

    void showLeaderBoard() {}
    void showArchivement() {}
    void submitArchivement(const std::string&, double) {}
    void incrementAchievement(const std::string&, int) {}
    void _showLeaderBoard() {}
    void _showArchivement() {}
    void _submitArchivement(const std::string&, double) {}
    void _submitScore(const std::string&, int) {}
    void _incrementAchievement(const std::string&, int) {}
    void submitScore(int type, int score);

    void javaAuthen();
    void javaSubmitscore(int score, const std::string& lid);
    void javaShowLeaderboard();

    void awake() override;

  private:
    using Registration = engine::RegisteredInstance<SocialHelper, engine::SecondInstance::DestroyComponent>;
    engine::Routine delayedCheck(LoginCallback callback, float seconds);
};

}  // namespace muster
