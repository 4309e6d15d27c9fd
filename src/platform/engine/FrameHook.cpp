/*
 * Ends hooks by marking the engine's shared record rather than erasing it here, so a hook may end
 * itself while running.
 */
#include "platform/engine/FrameHook.h"

#include "platform/engine/Engine.h"

namespace engine {

FrameHook& FrameHook::operator=(FrameHook&& other) noexcept {
    if (this != &other) {
        // Must precede the move, which would drop the old hook's handle unmarked.
        remove();
        entry_ = std::move(other.entry_);
    }
    return *this;
}

void FrameHook::remove() {
    if (auto entry = entry_.lock()) {
        entry->removed = true;
        entry->engine->hooksRemoved_ = true;
    }
    entry_.reset();
}

bool FrameHook::active() const {
    auto entry = entry_.lock();
    return entry && !entry->removed;
}

}  // namespace engine
