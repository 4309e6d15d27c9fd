#pragma once
// What the switched-off adapters' set-up shares: a table's one default record built from a
// ";"-joined id text, and a build step whose failure becomes a log line instead of stopping the
// set-up (what the step built before the failure stays).

#include <exception>
#include <string>
#include <string_view>

#include "ads/core/AdsBase.h"
#include "platform/core/Log.h"

namespace muster::off_network {

// Adds the record `name` to `table`, with no high-priority part and the ids of `ids` in order.
inline AdPlacementFull& addDefaultPlacement(PlacementMap<AdPlacementFull>& table, std::string_view name,
                                            std::string_view ids) {
    auto& slot = table.set(std::string(name), std::make_unique<AdPlacementFull>());
    slot->placement = std::string(name);
    slot->adECPM.idxHighPriority = -1;
    slot->adECPM.listFromDstring(ids);
    return *slot;
}

// Runs `build`; an exception it throws is logged as `failureText` followed by its text.
template <class Build>
void buildLogged(std::string_view failureText, Build&& build) {
    try {
        build();
    } catch (const std::exception& e) {
        engine::Log::error(std::string(failureText) + e.what());
    }
}

}  // namespace muster::off_network
