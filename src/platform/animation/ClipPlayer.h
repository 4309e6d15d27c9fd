#pragma once
// The simple player: plays named clips on its object's rig without a state machine, alone or
// cross-faded into one another, as track props and traps need (a trap that springs once). A
// looping clip plays until stopped; one that does not loop stops at its end and leaves the rig
// in its last pose. Stopping leaves the pose where it is. It steps in the engine's animation
// phase on game time, times `speed`, while active and enabled; clip events reach the object's
// components as messages, as the animator's do.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationDriver.h"
#include "platform/animation/ClipEvents.h"
#include "platform/animation/Rig.h"

namespace engine {

class ClipPlayer : public AnimatedComponent {
  public:
    // Plays the first clip when the object first becomes active.
    bool playAutomatically = false;
    float speed = 1;

    void addClip(std::shared_ptr<const AnimationClip> clip);
    bool hasClip(std::string_view name) const;
    // Starts the clip from its beginning at full weight, ending every other; an empty name plays
    // the first clip. False for an unknown clip.
    bool play(std::string_view name = {});
    // Fades the clip in over `fadeSeconds` from its beginning while every other fades out.
    bool crossFade(std::string_view name, float fadeSeconds = 0.3f);
    void stop();
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;

    void start() override;
    void animate(float deltaTime) override;

  private:
    struct Channel {
        int clip = -1;
        double time = 0;  // seconds, unwrapped
        float weight = 0;
        float fadeRate = 0;  // weight per second: above 0 fading in, below 0 fading out
        bool fresh = true;
    };
    int clipIndex(std::string_view name) const;

    ClipSet clips_;
    Rig rig_;
    std::vector<Channel> playing_;
    std::vector<PendingEvent> events_;
};

}  // namespace engine
