#pragma once
// The interstitial load walk: one network at a time, the rotation list once through from the
// show's rotating position, then the fallback list from its head, moving on only when the
// network before did not load. The positions move by the shared load-walk rules; this file holds
// the load operation each step code asks its adapter for.

#include <string>

#include "ads/core/AdState.h"

namespace muster {

class AdsBase;

// Asks the adapter for the code's kind of interstitial.
void loadFullCode(AdsBase& adapter, int code, const std::string& placement, bool nativeIsIcon, AdCallBack cb);

}  // namespace muster
