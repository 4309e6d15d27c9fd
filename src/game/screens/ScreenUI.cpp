/*
 * Fades a canvas group in with a tween that reaches the alpha through a handle, so a group
 * destroyed midway is no longer touched.
 */
#include "game/screens/ScreenUI.h"

#include "game/screens/UIManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace muster {

void ScreenUI::fadeIn(engine::CanvasGroup* group, float seconds) {
    if (!group) return;
    group->alpha = 0;
    engine::Handle<engine::CanvasGroup> h(group);
    engine::tweens::to(
        *group, [h] { return h ? h->alpha : 1.0f; },
        [h](float a) {
            if (h) h->alpha = a;
        },
        1.0f, seconds);
}

}  // namespace muster
