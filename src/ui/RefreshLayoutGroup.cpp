/*
 * Looks the layout group up once in awake; each refresh then runs as its own routine that waits
 * before rebuilding it.
 */
#include "ui/RefreshLayoutGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutGroup.h"

namespace muster {

void RefreshLayoutGroup::awake() {
    group = engine::Handle<engine::LayoutGroup>(getComponent<engine::LayoutGroup>());
}

void RefreshLayoutGroup::onEnable() {
    if (refreshWhenEnabled) Refresh(delay);
}

void RefreshLayoutGroup::Refresh(float wait) {
    if (isActiveAndEnabled()) startRoutine(refreshAfter(wait));
}

engine::Routine RefreshLayoutGroup::refreshAfter(float wait) {
    co_await engine::seconds(wait);
    // The handle is read after the wait, so a group that is gone by then is skipped.
    if (engine::LayoutGroup* layout = group.get()) layout->rebuild();
}

}  // namespace muster
