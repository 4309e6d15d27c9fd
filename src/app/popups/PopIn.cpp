/*
 * Finds or adds the UiAnimation of an object, registers a clip on it by name, and plays the pop-in
 * clip on each enable. The prepare methods only return the animation: unless the caller stores it
 * in panel, onEnable has nothing to play.
 */
#include "app/popups/PopIn.h"

#include "platform/scene/GameObject.h"

namespace muster {

UiAnimation& PopIn::prepare(engine::GameObject& panel) {
    UiAnimation* animation = panel.getComponent<UiAnimation>();
    if (!animation) animation = &panel.addComponent<UiAnimation>();
    animation->addClip({kClipName, kClipSeconds, UiClip::Look::Rise});
    return *animation;
}

UiAnimation& PopIn::prepareBounce(engine::GameObject& picture) {
    UiAnimation* animation = picture.getComponent<UiAnimation>();
    if (!animation) animation = &picture.addComponent<UiAnimation>();
    animation->addClip({kBounceName, kBounceSeconds, UiClip::Look::Bounce});
    return *animation;
}

void PopIn::onEnable() {
    if (UiAnimation* animation = panel.get()) animation->play(kClipName);
}

}  // namespace muster
