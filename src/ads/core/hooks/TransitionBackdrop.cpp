/*
 * Hides a backdrop and its first child, then queues a callback that shows the child again if the
 * backdrop has become active by then.
 */
#include "ads/core/hooks/TransitionBackdrop.h"

#include "ads/core/AdsProcessCB.h"

namespace muster {

namespace {
constexpr float kSpinnerDelaySeconds = 1;

engine::GameObject* firstChild(engine::GameObject& backdrop) {
    return backdrop.children().empty() ? nullptr : backdrop.children().front().get();
}
}  // namespace

void showTransFullGift(engine::Handle<engine::GameObject> bgFullGift) {
    engine::GameObject* backdrop = bgFullGift.get();
    if (!backdrop) return;
    backdrop->setActive(false);
    if (engine::GameObject* card = firstChild(*backdrop)) card->setActive(false);
    AdsProcessCB::EnqueueFromPlugin(
        [bgFullGift] {
            // Resolved again because the object may be destroyed during the wait; the callback
            // therefore captures the handle, not the raw pointer.
            engine::GameObject* shown = bgFullGift.get();
            if (!shown || !shown->activeInHierarchy()) return;
            if (engine::GameObject* card = firstChild(*shown)) card->setActive(true);
        },
        kSpinnerDelaySeconds);
}

}  // namespace muster
