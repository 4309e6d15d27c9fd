/*
 * Gives a hold back through the engine, or straight to the shared count once its engine pointer is
 * null.
 */
#include "platform/engine/PauseHold.h"

#include "platform/engine/Engine.h"

namespace engine {

PauseHold& PauseHold::operator=(PauseHold&& other) noexcept {
    if (this != &other) {
        release();
        holds_ = std::move(other.holds_);
    }
    return *this;
}

void PauseHold::release() {
    auto holds = holds_.lock();
    // Cleared before the engine is called, so a repeated or nested release cannot count twice.
    holds_.reset();
    if (!holds) return;
    if (holds->engine)
        holds->engine->releaseHold();
    else if (holds->count > 0)
        --holds->count;  // the engine is being torn down
}

}  // namespace engine
