#pragma once
// The two shapes in which the full-screen walks read their step lists. A show walk reads the
// rotation list once through from its turning position, wrapping to the front, and then the
// fallback list. A load walk tries one position at a time, from the show position through the
// rotation list and then the fallback list from its head, moving on only when the position
// before it failed. Pure rules over a kind's walk state and its two lists.

#include <cstddef>
#include <optional>
#include <vector>

#include "ads/core/orchestrator/ShowWalkState.h"

namespace muster {

// A show walk's codes; the first `rotationLength` of them advance the turning position.
struct StepOrder {
    std::vector<int> codes;
    size_t rotationLength = 0;
};

StepOrder showOrder(const std::vector<int>& circle, int start, const std::vector<int>& re);

// Sets a load walk up at the show position: over the rotation list when it holds codes, else
// over the fallback list from its head.
void beginLoadWalk(KindWalk& walk, const std::vector<int>& circle, const std::vector<int>& re);

// The load walk's next code, moving its position on; none when no positions are left or the
// position lies outside the list in use (the walk has ended without an ad).
std::optional<int> nextLoadCode(KindWalk& walk, const std::vector<int>& circle, const std::vector<int>& re);

}  // namespace muster
