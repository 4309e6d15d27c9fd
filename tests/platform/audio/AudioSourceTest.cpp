// Audio sources on objects: play, loop, one-shots, stop, and silence when hidden.
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudio.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace engine {
namespace {

// The first object drives a source by direct calls. The second switches its object off and on and
// lets the source's own flags start the sound.
TEST(AudioSource, PlaysLoopsAndOneShotsUntilStoppedOrHidden) {
    Engine engine;
    auto audio = std::make_shared<NullAudio>();
    // "missing" is left out on purpose: the one-shot of that name further down must find no clip.
    for (const char* clip : {"running", "impact", "hum"})
        audio->registerClip(clip, PcmSamples{{0.1f}, 8000, 1});
    engine.provide<Audio>(audio);

    GameObject& object = GameObject::create("runner");
    AudioSource& source = object.addComponent<AudioSource>();
    source.clip = "running";
    source.loop = true;
    source.play();
    source.play();  // in place of the first, not over it
    // One entry after two plays shows that the second replaced the first loop rather than stacking
    // on it.
    EXPECT_EQ(audio->loopingSounds(), std::vector<std::string>{"running"});
    EXPECT_TRUE(source.started());
    source.playOneShot("impact", 0.5f);
    source.playOneShot("missing");
    // This list counts starts, not sounds still running: both plays of "running" appear, while the
    // unregistered "missing" adds nothing.
    EXPECT_EQ(audio->playedEffects(), (std::vector<std::string>{"running", "running", "impact"}));
    source.stop();
    EXPECT_TRUE(audio->loopingSounds().empty());
    EXPECT_FALSE(source.started());

    // Shown with play-on-awake it starts; hidden it stops; shown again it starts anew.
    GameObject& fan = GameObject::create("fan");
    // Hiding the object first lets clip, loop and playOnAwake be set before the activation that
    // acts on them.
    fan.setActive(false);
    AudioSource& hum = fan.addComponent<AudioSource>();
    hum.clip = "hum";
    hum.loop = true;
    hum.playOnAwake = true;
    fan.setActive(true);
    EXPECT_EQ(audio->loopingSounds(), std::vector<std::string>{"hum"});
    fan.setActive(false);
    EXPECT_TRUE(audio->loopingSounds().empty());
    fan.setActive(true);
    // Two sources now loop, "hum" from being shown again and "running" from this call, so the stop
    // below has to reach both.
    source.play();
    audio->stopEffects();
    EXPECT_TRUE(audio->loopingSounds().empty()) << "stopping every effect reaches the sources' sounds";
    GameObject::destroyImmediate(&fan);
}

TEST(AudioSource, IsSilentWithoutAnAudio) {
    Engine engine;
    AudioSource& source = GameObject::create("o").addComponent<AudioSource>();
    source.clip = "x";
    source.play();
    source.playOneShot("y");
    // A volume of 2 is above the range and is held at 1, even with no backend to pass it to.
    source.setVolume(2);
    EXPECT_FLOAT_EQ(source.volume(), 1);
    EXPECT_FALSE(source.started());
}

}  // namespace
}  // namespace engine
