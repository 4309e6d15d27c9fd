#pragma once
// The interstitial load walk: one network at a time, the rotation list once through from the
// show's rotating position, then the fallback list from its head, moving on only when the
// network before did not load. The positions live in the kind's walk state; this file holds the
// rules that move them and the load operation each step code asks its adapter for.

#include <optional>
#include <string>
#include <vector>

#include "ads/core/AdState.h"

namespace muster {

class AdsBase;
struct KindWalk;

// Sets the walk up for a new request: in the rotation list from the rotating position when it
// has codes, else in the fallback list from its head. The rotating position is first brought
// back into the rotation list.
void startFullLoadWalk(KindWalk& walk, const std::vector<int>& circle, const std::vector<int>& fallback);

// The code of the walk's next position, read in `circle` or `fallback` (a level range's lists may
// stand in for the general ones); none when the walk has no positions left or the position lies
// beyond the list read, which ends the walk.
std::optional<int> nextFullLoadCode(KindWalk& walk, const std::vector<int>& circle,
                                    const std::vector<int>& fallback);

// Asks the adapter for the code's kind of interstitial.
void loadFullCode(AdsBase& adapter, int code, const std::string& placement, bool nativeIsIcon, AdCallBack cb);

}  // namespace muster
