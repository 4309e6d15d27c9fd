/*
 * Keeps a process-wide list of debug entries and lays their controls out in a grid when the corner
 * awakes. Tools must register before that moment, because a later entry is not added to a corner
 * already built.
 */
#include "game/debug/DebugCorner.h"

#include "platform/engine/DebugMode.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace muster {

namespace {
std::vector<DebugEntry>& registry() {
    // Created on first use, so registering works even during static initialization.
    static std::vector<DebugEntry> list;
    return list;
}
}  // namespace

void DebugCorner::Register(DebugEntry entry) {
    for (DebugEntry& e : registry())
        if (e.name == entry.name) {
            // Replacing in place keeps the entry's original position in the grid.
            e = std::move(entry);
            return;
        }
    registry().push_back(std::move(entry));
}

void DebugCorner::Unregister(const std::string& name) {
    std::erase_if(registry(), [&](const DebugEntry& e) { return e.name == name; });
}

const std::vector<DebugEntry>& DebugCorner::entries() {
    return registry();
}

void DebugCorner::awake() {
    if (!engine::DebugMode::on()) {
        // No slots are built in this case, so slotCount stays 0.
        gameObject().setActive(false);
        return;
    }
    engine::GameObject& parent = column ? *column : gameObject();
    for (const DebugEntry& entry : registry()) {
        engine::GameObject& slot = engine::GameObject::create(entry.name, &parent);
        // Slots fill row by row, with y going down: the fourth entry (built_ = 3) lands in column
        // 1, row 1, at (214, -104).
        slot.addComponent<engine::RectTransform>().place(
            {0, 1}, {kSlotWidth, kSlotHeight},
            {float(built_ % kColumns) * (kSlotWidth + kSpacing),
             -float(built_ / kColumns) * (kSlotHeight + kSpacing)});
        engine::Engine::guarded("DebugCorner.build", [&] { entry.build(slot); });
        ++built_;
    }
}

}  // namespace muster
