/*
 * Keeps the list of holders that can free renderer resources when memory runs low.
 */
#include "platform/graphics/Renderer.h"

#include <algorithm>

namespace engine {

int Renderer::addReleaser(Releaser release) {
    releasers_.emplace_back(nextReleaser_, std::move(release));
    return nextReleaser_++;
}

void Renderer::removeReleaser(int handle) {
    std::erase_if(releasers_, [handle](const auto& entry) { return entry.first == handle; });
}

int Renderer::releaseHeld() {
    int freed = 0;
    // A releaser must not add or remove releasers here, as that would invalidate the running loop.
    for (auto& [handle, release] : releasers_) freed += release();
    return freed;
}

}  // namespace engine
