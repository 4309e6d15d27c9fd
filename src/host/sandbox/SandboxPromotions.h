#pragma once
// The sandbox's made-up promotion list: three games of the maker's that do not exist, with the
// pictures the sandbox server serves, kept in the resource "promo/games". The test driver and
// the benchmarks store it as the cross-promotion list, as remote configuration would.

#include <memory>
#include <string>
#include <vector>

#include "app/promo/PromoGameOb.h"

namespace host {

inline constexpr const char* kSandboxPromotions = "promo/games";

// The list from the resource, each picture name made an address under `pictureBase`; empty
// when the resource is missing or unreadable.
std::vector<std::shared_ptr<muster::PromoGameOb>> sandboxPromotions(const std::string& pictureBase);

}  // namespace host
