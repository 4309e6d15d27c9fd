/*
 * Drives one clip at a time over an object's scale, opacity or height. play copies the clip and
 * applies its first pose at once, update advances it, and apply turns progress from 0 to 1 into a
 * pose. riseBase_ holds the resting place while a rise is under way, so an interrupted rise can be
 * put back, and scaled_ remembers that some clip has touched the scale.
 */
#include "ui/UiAnimation.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace muster {

namespace {
// A popping panel starts (or ends) at this fraction of its size.
constexpr float kPopScale = 0.85f;

float easeOutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}

// A bounce starts small, grows past full size and settles back on it.
constexpr float kBounceStart = 0.3f;
constexpr float kBounceOvershoot = 2.2f;
// A rise starts this many canvas units below its place.
constexpr float kRiseDistance = 90;
float easeOutBack(float t) {
    // u runs from -1 to 0, so the result goes from 0 to 1 and passes 1 on the way: t = 0.5 gives 1
    // - 0.4 + 0.55 = 1.15.
    const float u = t - 1;
    return 1 + (kBounceOvershoot + 1) * u * u * u + kBounceOvershoot * u * u;
}
}  // namespace

const UiClip* UiAnimation::clip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

bool UiAnimation::play(const std::string& name) {
    const UiClip* found = clip(name);
    if (!found) return false;
    // A rise cut short by another look returns to its resting place first, or the object would
    // stay displaced.
    if (riseBase_ && found->look != UiClip::Look::Rise) {
        transform().setLocalPosition(*riseBase_);
        riseBase_.reset();
    }
    // A rise restarted midway keeps its first base; reading the position again would take a
    // displaced one for the resting place.
    if (found->look == UiClip::Look::Rise && !riseBase_) riseBase_ = transform().localPosition();
    playing_ = *found;
    elapsed_ = 0;
    apply(0);
    return true;
}

void UiAnimation::update() {
    if (!playing_) return;
    elapsed_ += engine::Time::unscaledDeltaTime();
    // A clip of zero or negative length ends on its first update instead of dividing by its
    // length.
    float progress = playing_->length <= 0 ? 1 : std::min(1.0f, elapsed_ / playing_->length);
    apply(progress);
    if (progress >= 1) playing_.reset();
}

void UiAnimation::showPose() {
    playing_.reset();
    if (riseBase_) {
        transform().setLocalPosition(*riseBase_);
        riseBase_.reset();
    }
    if (scaled_) setScale(1);
    if (auto* group = getComponent<engine::CanvasGroup>()) group->alpha = 1;
}

void UiAnimation::apply(float progress) {
    if (playing_->look == UiClip::Look::Rise) {
        engine::Vec3 at = *riseBase_;
        // Starts 90 units low; at an eased value of 1.15 the object is 13.5 units above its place.
        at.y -= kRiseDistance * (1 - easeOutBack(progress));
        transform().setLocalPosition(at);
        if (progress >= 1) riseBase_.reset();
        return;
    }
    if (playing_->look == UiClip::Look::Bounce) {
        setScale(kBounceStart + (1 - kBounceStart) * easeOutBack(progress));
        return;
    }
    float eased = easeOutQuad(progress);
    bool entering = playing_->look == UiClip::Look::PopIn || playing_->look == UiClip::Look::FadeIn;
    bool pops = playing_->look == UiClip::Look::PopIn || playing_->look == UiClip::Look::PopOut;
    float shown = entering ? eased : 1 - eased;
    if (pops)
        setScale(kPopScale + (1 - kPopScale) * shown);
    else if (entering && scaled_)
        setScale(1);  // a fade in after a pop out ends at full size too
    auto* group = getComponent<engine::CanvasGroup>();
    if (!group) group = &gameObject().addComponent<engine::CanvasGroup>();
    group->alpha = shown;
}

void UiAnimation::setScale(float scale) {
    scaled_ = true;
    transform().setLocalScale(engine::Vec3(scale, scale, 1));
}

}  // namespace muster
