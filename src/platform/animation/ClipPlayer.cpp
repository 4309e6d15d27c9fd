/*
 * Keeps one channel per started clip and blends them each frame as a single layer on the rig.
 * Starting, fading and stopping only edit the channel list; animate then advances times and
 * weights, samples, writes the pose, drops finished channels and sends the gathered events.
 */
#include "platform/animation/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace engine {

void ClipPlayer::addClip(std::shared_ptr<const AnimationClip> clip) {
    clips_.add(std::move(clip));
}

bool ClipPlayer::hasClip(std::string_view name) const {
    return clipIndex(name) >= 0;
}

int ClipPlayer::clipIndex(std::string_view name) const {
    if (name.empty()) return clips_.size() > 0 ? 0 : -1;
    return clips_.find(name);
}

bool ClipPlayer::play(std::string_view name) {
    int clip = clipIndex(name);
    if (clip < 0) return false;
    playing_.assign(1, Channel{clip, 0, 1, 0, true});
    return true;
}

bool ClipPlayer::crossFade(std::string_view name, float fadeSeconds) {
    int clip = clipIndex(name);
    if (clip < 0) return false;
    if (fadeSeconds <= 0) return play(name);
    float rate = 1 / fadeSeconds;
    // A clip caught in mid-fade leaves from its present weight: with a fade of 0.25 s the rate is
    // 4 per second, so one at 0.4 is gone after 0.1 s.
    for (Channel& c : playing_) c.fadeRate = -rate;
    playing_.push_back({clip, 0, 0, rate, true});
    return true;
}

void ClipPlayer::stop() {
    playing_.clear();
}

bool ClipPlayer::isPlaying() const {
    return !playing_.empty();
}

bool ClipPlayer::isPlaying(std::string_view name) const {
    int clip = clips_.find(name);
    return clip >= 0 && std::any_of(playing_.begin(), playing_.end(),
                                    [clip](const Channel& c) { return c.clip == clip && c.fadeRate >= 0; });
}

void ClipPlayer::start() {
    if (playAutomatically && !isPlaying()) play();
}

void ClipPlayer::animate(float deltaTime) {
    if (playing_.empty()) return;
    // The set's paths only ever grow, so comparing counts is enough to notice newly added clips.
    if (rig_.boundPaths() < int(clips_.paths().size())) rig_.bind(transform(), clips_);
    deltaTime *= std::max(0.0f, speed);
    for (Channel& c : playing_) {
        const AnimationClip& clip = clips_.clip(c.clip);
        double before = c.time;
        // With no time passing, `fresh` stays set, so an event at time 0 waits for the first frame
        // that moves.
        if (deltaTime > 0) {
            c.time += deltaTime;
            collectEvents(clip, before, c.time, c.fresh, events_);
            c.fresh = false;
        }
        c.weight = std::clamp(c.weight + c.fadeRate * deltaTime, 0.0f, 1.0f);
    }
    rig_.beginPose();
    rig_.beginLayer();
    for (const Channel& c : playing_) {
        const AnimationClip& clip = clips_.clip(c.clip);
        double length = clips_.duration(c.clip);
        // At 2.5 s into a clip of 2 s, a looping clip is sampled at 0.5 and any other holds at 2.
        float t = clip.loop ? float(std::fmod(c.time, length)) : float(std::min(c.time, length));
        rig_.addSample(clips_, c.clip, t, c.weight);
    }
    rig_.endLayer();
    rig_.apply(clips_);
    // Faded out, or played to the end once: the pose just written stays.
    std::erase_if(playing_, [this](const Channel& c) {
        const AnimationClip& clip = clips_.clip(c.clip);
        return (c.fadeRate < 0 && c.weight <= 0) || (!clip.loop && c.time >= clips_.duration(c.clip));
    });
    // Comes last because a handler may call play or stop, which change the list walked above, or
    // destroy the object.
    if (!events_.empty()) sendEvents(gameObject(), events_);
}

}  // namespace engine
