/*
 * Turns a placement entry's text into fields and puts its ids on a record. The split only checks
 * the entry's shape; the high-priority number is parsed separately and throws, so a malformed
 * number is reported while a misshapen entry is ignored.
 */
#include "ads/core/contract/PlacementEntry.h"

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace muster {

namespace {
constexpr size_t kEntryFields = 3;
constexpr size_t kShortestIdField = 6;
constexpr size_t kShortestName = 3;
}  // namespace

std::optional<PlacementEntryFields> splitPlacementEntry(std::string_view data) {
    std::vector<std::string> fields = engine::split(data, ',');
    if (fields.size() != kEntryFields || fields[2].size() < kShortestIdField) return std::nullopt;
    PlacementEntryFields entry;
    for (std::string& name : engine::split(fields[0], ';', engine::SplitMode::DropEmpty))
        if (name.size() >= kShortestName) entry.names.push_back(std::move(name));
    entry.highPriority = std::move(fields[1]);
    entry.ids = std::move(fields[2]);
    return entry;
}

int readHighPriority(const std::string& field, std::string_view data) {
    std::optional<int32_t> value = engine::tryParseInt(field);
    if (!value)
        throw PlacementEntryError("placement entry \"" + std::string(data) +
                                  "\": the high-priority index \"" + field + "\" is no number");
    return *value;
}

void applyEntryIds(AdPlacementBase& record, std::string_view ids, bool isReplaceIds) {
    AdECPMs& units = record.adECPM;
    if (!isReplaceIds) {
        units.listFromDstring(ids);
        return;
    }
    // The old units are moved out first, so the duplicate test sees only the entry's ids and these
    // set the new order.
    std::vector<AdECPMItem> earlier = std::move(units.list);
    units.list.clear();
    units.idxCurrEcpm = 0;
    units.listFromDstring(ids);
    std::vector<AdECPMItem> dropped;
    for (AdECPMItem& old : earlier) {
        bool carried = false;
        for (AdECPMItem& unit : units.list)
            if (unit.adsId == old.adsId) {
                unit.coppyFrom(old);
                carried = true;
                break;
            }
        if (!carried) dropped.push_back(std::move(old));
    }
    // Units no longer named go last in their old order: a record with A, B, C given "C;D" becomes
    // C, D, A, B (letters standing for full ids), with C's load flag and times carried over.
    for (AdECPMItem& old : dropped) units.list.push_back(std::move(old));
}

}  // namespace muster
