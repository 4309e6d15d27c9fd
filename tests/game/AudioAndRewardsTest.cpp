// Game audio by clip name, the road key and the loading slider.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "foundation/PlayerPrefsUtil.h"
#include "game/flow/AudioManager.h"
#include "game/flow/DataManager.h"
#include "game/screens/GiftUI.h"
#include "game/screens/Screens.h"
#include "game/screens/UIManager.h"
#include "game/track/GateItem.h"
#include "platform/audio/NullAudio.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Kit.h"

using namespace muster;

namespace {

// Each override calls NullAudio first and then records, so the state the base keeps, such as the
// current music, stays right while the tests read the calls.
class Heard final : public engine::NullAudio {
  public:
    // Effects and music share one list in call order; the "music:" prefix tells a track from an
    // effect of the same name.
    std::vector<std::string> played;
    int effectStops = 0;
    void playEffect(const std::string& name, float volume) override {
        NullAudio::playEffect(name, volume);
        played.push_back(name);
    }
    void playMusic(const std::string& name, bool loop) override {
        NullAudio::playMusic(name, loop);
        played.push_back("music:" + name);
    }
    void stopEffects() override {
        NullAudio::stopEffects();
        ++effectStops;
    }
};

class AudioAndRewardsTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
        heard = std::make_shared<Heard>();
        engine::PcmSamples tone;
        tone.samples = {0.1f, -0.1f};
        // These are the names the manager lists below. "unknown" is left out of both, so a test
        // can see that such a clip never reaches the audio.
        for (const char* clip : {"death", "jump", "running"}) heard->registerClip(clip, tone);
        app->provide<engine::Audio>(heard);
        auto& m = engine::GameObject::create("Audio").addComponent<AudioManager>();
        m.soundsFX = {"death", "jump"};
        m.musics = {"running"};
        manager = &m;
    }
    std::shared_ptr<Heard> heard;
    AudioManager* manager = nullptr;
};

}  // namespace

TEST_F(AudioAndRewardsTest, ClipsPlayByNameAfterAFrameAndNotWhileSoundIsOff) {
    manager->PlayOneShot("death", 1, 0);
    manager->PlayOneShot("jump", 0.7f, 0);
    manager->PlayOneShot("unknown", 1, 0);
    EXPECT_TRUE(heard->played.empty()) << "even without a delay a sound waits for the next frame";
    app->step();
    EXPECT_EQ(heard->played, (std::vector<std::string>{"death", "jump"})) << "one-shots overlap";
    manager->PlayOneShot("death", 1, 0.5f);
    // The sound is due at 0.5 seconds: 0.4 is still too early, and the further 0.2 brings the
    // total to 0.6, past it.
    app->runSeconds(0.4);
    EXPECT_EQ(heard->played.size(), 2u);
    app->runSeconds(0.2);
    EXPECT_EQ(heard->played.size(), 3u);
    manager->Play("running", true);
    EXPECT_EQ(heard->played.back(), "music:running");
    // The count covers the whole test so far, so it also shows that the three one-shots before the
    // music stopped nothing.
    EXPECT_EQ(heard->effectStops, 1) << "music cuts the effects still sounding";

    PlayerPrefsUtil::MusicSetting(0);
    heard->played.clear();
    manager->PlayOneShot("death", 1, 0);
    manager->Play("running", true);
    // A one-shot waits for the next frame even with sound on, so checking at once would prove
    // nothing; three frames give a wrongly queued sound time to play.
    app->runFrames(3);
    EXPECT_TRUE(heard->played.empty());
    EXPECT_EQ(heard->currentMusic(), "running") << "music already playing is not stopped";
}

TEST_F(AudioAndRewardsTest, TheRoadKeyCountsAfterAMomentUpToThree) {
    engine::GameObject& ui = engine::GameObject::create("Gift");
    auto& gift = ui.addComponent<GiftUI>();
    // All five calls fall before the first frame, so their waits run side by side: none has
    // counted at 0.9 seconds, and at 1.0 the total stops at three.
    for (int i = 0; i < 5; ++i) gift.addKey();
    app->runSeconds(0.9);
    EXPECT_EQ(DataManager::KeyGift(), 0);
    app->runSeconds(0.1);
    EXPECT_EQ(DataManager::KeyGift(), 3);

    // The key is marked as taken before its object exists, so the item already finds the mark in
    // its first frame.
    DataManager::checkKeyAte(1);
    engine::GameObject& key = engine::GameObject::create("Key");
    key.addComponent<ItemGift>();
    app->step();
    EXPECT_FALSE(key.activeSelf()) << "after the key was taken it shows again only after a win";
}

TEST_F(AudioAndRewardsTest, TheLoadingSliderRunsOnRealTime) {
    engine::GameObject& root = engine::GameObject::create("Loading");
    auto& loading = root.addComponent<LoadingScreen>();
    engine::kit::ProgressBar& bar = engine::kit::progressBar(root, "Progress");
    loading.progress = engine::Handle<engine::kit::ProgressBar>(&bar);
    bool done = false;
    // The callback writes to a local by reference, so the slider must finish within this test.
    // With no duration it runs before ShowSlider returns, and no frame is stepped.
    loading.ShowSlider(0, [&] { done = true; });
    EXPECT_TRUE(done) << "a slider of no time ends at once";
    EXPECT_FALSE(root.activeSelf());

    done = false;
    // With the game clock stopped, a slider driven by scaled time would stay at 0 and never call
    // back.
    app->setTimeScale(0);
    loading.ShowSlider(1, [&] { done = true; });
    EXPECT_TRUE(root.activeSelf());
    app->runSeconds(0.5);
    // Half of the one-second slider has passed; the tolerance allows for progress moving in whole
    // frames.
    EXPECT_NEAR(loading.Progress(), 0.5f, 0.05f) << "the game clock's stop does not hold it";
    // The total is now 1.1 seconds, safely past the slider's one second.
    app->runSeconds(0.6);
    EXPECT_TRUE(done);
    EXPECT_FALSE(root.activeSelf());
}
