/*
 * Hands out adapters one at a time from two lists, keeping the position in the caller's KindWalk
 * so that a walk can pause while a network answers. startWalk() must run first: it sets the step
 * count that nextStep() uses up.
 */
#include "ads/core/banner/BannerSteps.h"

namespace muster::banner {

namespace {
constexpr int kOnRotation = 0;
constexpr int kOnFallback = 1;

// An index that lies outside the list reads as its head.
size_t fitted(int index, size_t size) {
    return index < 0 || size_t(index) >= size ? 0 : size_t(index);
}

// Wraps at the end: index 2 of 3 gives 0. The size must be above 0, so nextStep() tests for an
// empty list first.
int advanced(size_t index, size_t size) {
    return int((index + 1) % size);
}

void toFallback(KindWalk& walk, const AdapterList& fallback) {
    walk.loadStep = kOnFallback;
    walk.loadIdx = 0;
    walk.loadCount = int(fallback.size());
}
}  // namespace

void startWalk(KindWalk& walk, WalkKind kind, const AdapterList& rotation, const AdapterList& fallback) {
    walk.rotation = int(fitted(walk.rotation, rotation.size()));
    walk.loadIdx = kind == WalkKind::Load ? walk.rotation : 0;
    if (rotation.empty()) {
        toFallback(walk, fallback);
        return;
    }
    walk.loadStep = kOnRotation;
    walk.loadCount = int(rotation.size());
}

WalkStep nextStep(KindWalk& walk, WalkKind kind, const AdapterList& rotation, const AdapterList& fallback) {
    if (walk.loadCount <= 0) return {};
    if (walk.loadStep == kOnFallback) {
        --walk.loadCount;
        if (fallback.empty()) return {};
        const size_t at = fitted(walk.loadIdx, fallback.size());
        walk.loadIdx = advanced(at, fallback.size());
        return {true, fallback[at].get()};
    }
    if (rotation.empty()) {
        // The list was rebuilt empty under the walk: it goes on with the fallback list.
        toFallback(walk, fallback);
        // Goes one level deep at most, since the walk now stands on the fallback list.
        return nextStep(walk, kind, rotation, fallback);
    }
    int& index = kind == WalkKind::Show ? walk.rotation : walk.loadIdx;
    const size_t at = fitted(index, rotation.size());
    index = advanced(at, rotation.size());
    // The switch takes effect at the next call; this one still returns its rotation entry.
    const bool last = walk.loadCount <= 1;
    --walk.loadCount;
    if (last) toFallback(walk, fallback);
    return {true, rotation[at].get()};
}

}  // namespace muster::banner
