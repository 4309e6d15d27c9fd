#pragma once
// The pure rules of second full-screen ads: the placement names they go under, and whether two
// network names belong to one ad-network family (a second ad from the first ad's own family is
// delayed a little, or not tried).

#include <string>
#include <string_view>

namespace muster::second {

// "gift_x" → "full_2_x"; "full_x" → "full_2_x" (every "full_" replaced); "full_2_x" unchanged;
// any other name gets "full_2_" in front.
std::string full2Name(const std::string& placement);

// Whether `namefg1` belongs to the family named in `fullgiftadnet` (compared lower-cased); false
// when either has 1 character or fewer.
bool checkAdShowIsSame(std::string_view namefg1, std::string_view fullgiftadnet);

}  // namespace muster::second
