#pragma once
// A placement entry: the text form of records of one ad kind, three fields joined by ",": the
// placement names joined by ";", the last position of the high-priority ids (a decimal integer,
// -1 for none), and the ad-unit ids joined by ";", highest floor first. Applying one to a map
// adds the records it names and updates those it finds; it never removes a record, so a record's
// load and show state survives new ids.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/core/contract/AdPlacements.h"
#include "ads/core/contract/PlacementLookup.h"

namespace muster {

// A high-priority field that is no decimal integer. The names before it are applied, and a new
// record for the name being applied is already in the map (index -1, no ids).
struct PlacementEntryError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

struct PlacementEntryFields {
    std::vector<std::string> names;  // those longer than 2 characters, in order
    std::string highPriority;        // as written
    std::string ids;                 // as written
};

// The entry's fields; none when it is ignored as a whole (not three fields, or an id field of 5
// characters or fewer).
std::optional<PlacementEntryFields> splitPlacementEntry(std::string_view data);
// The high-priority field as a decimal integer; throws PlacementEntryError when it is none.
int readHighPriority(const std::string& field, std::string_view data);

// Puts the entry's ids on a record. Replacing, the entry's ids come first, each taking over the
// state of the record's unit of that id, then the units whose ids the entry no longer names, as
// they were; the position goes back to 0. Otherwise only new ids are appended.
void applyEntryIds(AdPlacementBase& record, std::string_view ids, bool isReplaceIds);

template <class T>
void applyPlacementEntry(PlacementMap<T>& dic, std::string_view data, bool isReplaceIds) {
    std::optional<PlacementEntryFields> entry = splitPlacementEntry(data);
    if (!entry) return;
    for (const std::string& name : entry->names) {
        if (auto* found = dic.find(name)) {
            T& record = **found;
            record.adECPM.idxHighPriority = readHighPriority(entry->highPriority, data);
            applyEntryIds(record, entry->ids, isReplaceIds);
            continue;
        }
        T& record = *dic.set(name, std::make_unique<T>());
        record.placement = name;
        record.adECPM.idxHighPriority = readHighPriority(entry->highPriority, data);
        record.adECPM.listFromDstring(entry->ids);
    }
}

}  // namespace muster
