#pragma once
// How an adapter finds the record of a placement: by its name, else by the kind's default
// placement, else none. Full-screen kinds also try "full_2_default" for second-ad names, and a
// lookup for a show takes any loaded record of the kind when the named one is not loaded.
// Maps keep their records in insertion order and own them; records never move.

#include <memory>
#include <string>
#include <string_view>

#include "platform/text/OrderedMap.h"
#include "platform/text/Strings.h"

namespace muster {

template <class T>
using PlacementMap = engine::OrderedMap<std::string, std::unique_ptr<T>>;

namespace placement_names {
inline constexpr std::string_view kFullPrefix = "full_";
inline constexpr std::string_view kFull2Prefix = "full_2_";
inline constexpr std::string_view kOpenAdPrefix = "openad_";
inline constexpr std::string_view kFullDefault = "full_default";
inline constexpr std::string_view kFull2Default = "full_2_default";
}  // namespace placement_names

// The name's record, else the default's, else null.
template <class T>
T* findPlacementOrDefault(const PlacementMap<T>& map, std::string_view name, std::string_view defaultName) {
    if (auto* found = map.find(name)) return found->get();
    if (auto* fallback = map.find(defaultName)) return fallback->get();
    return nullptr;
}

// A full-screen kind's record: the name's, else "full_2_default" for a "full_2_" name, else
// "full_default". For a show (`is4Show`) a record that is not loaded gives way to the last loaded
// record of the map in insertion order, when there is one.
template <class T>
T* findFullPlacement(const PlacementMap<T>& map, std::string_view name, bool is4Show) {
    using namespace placement_names;
    T* record = nullptr;
    if (auto* found = map.find(name))
        record = found->get();
    else if (auto* second = engine::startsWith(name, kFull2Prefix) ? map.find(kFull2Default) : nullptr)
        record = second->get();
    else if (auto* fallback = map.find(kFullDefault))
        record = fallback->get();
    if (!is4Show || (record && record->isloaded)) return record;
    T* lastLoaded = nullptr;
    for (const auto& [key, candidate] : map)
        if (candidate && candidate->isloaded) lastLoaded = candidate.get();
    return lastLoaded ? lastLoaded : record;
}

// "full_" in front of a name that lacks it.
inline std::string withFullPrefix(std::string_view name) {
    if (engine::startsWith(name, placement_names::kFullPrefix)) return std::string(name);
    return std::string(placement_names::kFullPrefix) + std::string(name);
}

// The app-open name of a placement: a "full_" name has every "full_" turned into "openad_"; a
// name with neither prefix gets "openad_" in front.
inline std::string openAdPlacementName(std::string_view name) {
    using namespace placement_names;
    if (engine::startsWith(name, kFullPrefix)) return engine::replaceAll(name, kFullPrefix, kOpenAdPrefix);
    if (engine::startsWith(name, kOpenAdPrefix)) return std::string(name);
    return std::string(kOpenAdPrefix) + std::string(name);
}

}  // namespace muster
