#pragma once
// A popup's or screen's own clip player: clips registered by name, each with a length in seconds
// and a look (pop in, pop out, fade in, fade out, a bounce that overshoots its size once, or a
// rise from a little below that overshoots its place once and keeps size and opacity, so texts
// are drawn at one size throughout), played on
// unscaled time so that a popup still animates while the game stands still. Playing a clip scales the object
// about its centre and fades it through a CanvasGroup on the same object. A clip's end pose stays in place
// until the next clip or `showPose`: a show that plays no clip calls that, or the object would keep the
// faded, shrunk end of its last hide.

#include <map>
#include <optional>
#include <string>

#include "platform/math/Math.h"

#include "platform/scene/Component.h"

namespace muster {

struct UiClip {
    enum class Look { PopIn, PopOut, FadeIn, FadeOut, Bounce, Rise };
    std::string name;
    float length = 0;  // seconds
    Look look = Look::PopIn;
};

class UiAnimation : public engine::Component {
  public:
    void addClip(const UiClip& clip) { clips_[clip.name] = clip; }
    // The clip registered under the name, if any.
    const UiClip* clip(const std::string& name) const;
    // Plays the registered clip of that name from its start; false when none is registered.
    bool play(const std::string& name);
    bool isPlaying() const { return playing_.has_value(); }
    // Stops the clip that plays and puts the object in its shown pose: full size, opaque.
    void showPose();

    void update() override;

  private:
    void apply(float progress);
    void setScale(float scale);
    std::map<std::string, UiClip> clips_;
    std::optional<UiClip> playing_;
    float elapsed_ = 0;
    bool scaled_ = false;                   // a clip has changed the object's scale
    std::optional<engine::Vec3> riseBase_;  // where a rising object comes to rest
};

}  // namespace muster
