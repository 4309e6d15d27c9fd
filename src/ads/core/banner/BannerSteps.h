#pragma once
// How the banner walks pick their next network from the rotation list and the fallback list.
// A show walk starts at the rotation index, which persists across requests, so consecutive
// requests start from successive networks; a load walk moves its own index over the rotation
// list and leaves the rotation index alone. Each step consumes one of the walk's steps left;
// after the rotation list's last step the walk goes on through the whole fallback list. An index
// outside its list, below 0 included, reads as past the end: the list's head.

#include "ads/core/orchestrator/ShowWalkState.h"
#include "ads/core/orchestrator/StepListBuilders.h"

namespace muster::banner {

enum class WalkKind { Show, Load };

// One step of the walk: the list entry it reached (which may have gone meanwhile: check it), or
// nothing when no step is left.
struct WalkStep {
    bool reached = false;
    AdsBase* adapter = nullptr;
};

// A new walk: on the rotation list from `start`, or on the fallback list when the rotation list
// is empty.
void startWalk(KindWalk& walk, WalkKind kind, const AdapterList& rotation, const AdapterList& fallback);

WalkStep nextStep(KindWalk& walk, WalkKind kind, const AdapterList& rotation, const AdapterList& fallback);

}  // namespace muster::banner
