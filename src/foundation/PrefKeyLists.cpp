#include "foundation/PrefKeyLists.h"

#include <array>

#include "ads/core/AdKeys.h"
#include "app/ShellKeys.h"
#include "foundation/FoundationKeys.h"
#include "foundation/GameKeys.h"
#include "services/ServiceKeys.h"

namespace muster {

namespace {

constexpr std::array kLists{
    PrefKeyList{"shell", shell_keys::kList},      PrefKeyList{"ads", ad_keys::kList},
    PrefKeyList{"services", service_keys::kList}, PrefKeyList{"foundation", foundation_keys::kList},
    PrefKeyList{"game", game_keys::kList},
};

// A second spelling of a stored key, or a READ_AS line without its key, stops the build here.
static_assert(twiceNamed(kLists).empty(), "a stored key is named twice on the key lists");

}  // namespace

std::span<const PrefKeyList> allPrefKeyLists() {
    return kLists;
}

}  // namespace muster
