// Fuzz target: the banner table's entry reader, as the banner kinds build their tables (each
// configuration entry replacing ids, then the same text again adding only missing ids). It must
// never crash or throw anything but the entry's own error, and the table must keep its rules:
// every record under its own name (longer than 2 characters), ids listed once and longer than 3,
// a replaced list led by the entry's ids with the cursor back at 0, and no known id dropped nor
// its loaded mark and on-screen time lost, so that a banner shown or loaded survives new ids.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ads/core/contract/AdECPMs.h"
#include "ads/core/contract/AdPlacements.h"
#include "ads/core/contract/PlacementEntry.h"
#include "platform/text/Strings.h"

using namespace muster;

// Records get their ids from the engine's clock in the program; the reader never reads them, so
// this target numbers them itself and runs without an engine.
AdPlacementBase::AdPlacementBase() : idPl(0) {}

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

struct Unit {
    bool loaded;
    int64_t timeShow;
};
// Every record's units by id, as they were before an entry was applied.
using Snapshot = std::map<std::string, std::map<std::string, Unit>>;

Snapshot snapshot(const PlacementMap<AdPlacementBanner>& table) {
    Snapshot s;
    for (const auto& [name, record] : table)
        for (const AdECPMItem& unit : record->adECPM.list)
            s[name][unit.adsId] = {unit.isLoaded, unit.timeShow};
    return s;
}

void checkTable(const PlacementMap<AdPlacementBanner>& table) {
    for (const auto& [name, record] : table) {
        check(name.size() > 2 && name == record->placement);
        check(name.find(';') == std::string::npos && name.find(',') == std::string::npos);
        const auto& list = record->adECPM.list;
        for (size_t i = 0; i < list.size(); ++i) {
            check(list[i].adsId.size() > 3 && list[i].adsId.find(';') == std::string::npos);
            for (size_t j = 0; j < i; ++j) check(list[i].adsId != list[j].adsId);
        }
    }
}

// Marks every unit loaded and on screen since a time of its own, so that a lost state shows.
void markAll(PlacementMap<AdPlacementBanner>& table) {
    int64_t t = 1;
    for (auto& [name, record] : table)
        for (AdECPMItem& unit : record->adECPM.list) {
            unit.isLoaded = true;
            unit.timeShow = t++;
        }
}

bool apply(PlacementMap<AdPlacementBanner>& table, std::string_view entry, bool replace) {
    try {
        applyPlacementEntry(table, entry, replace);
        return true;
    } catch (const PlacementEntryError&) {
        return false;
    }
}

void oneEntry(PlacementMap<AdPlacementBanner>& table, std::string_view entry) {
    markAll(table);
    const Snapshot before = snapshot(table);
    const std::optional<PlacementEntryFields> fields = splitPlacementEntry(entry);
    const bool applied = apply(table, entry, true);
    checkTable(table);
    if (!fields) {
        check(applied && snapshot(table).size() == before.size());
        return;
    }
    if (!applied) return;  // the high-priority field is no number: the kind logs it and moves on

    AdECPMs wanted;
    wanted.listFromDstring(fields->ids);
    for (const std::string& name : fields->names) {
        const auto* found = table.find(name);
        check(found != nullptr);
        const AdPlacementBanner& record = **found;
        check(record.adECPM.idxHighPriority == readHighPriority(fields->highPriority, entry));
        const auto& list = record.adECPM.list;
        check(list.size() >= wanted.list.size());
        for (size_t i = 0; i < wanted.list.size(); ++i) check(list[i].adsId == wanted.list[i].adsId);
        auto old = before.find(name);
        if (old == before.end()) {
            check(list.size() == wanted.list.size());
            for (const AdECPMItem& unit : list) check(!unit.isLoaded && unit.timeShow == 0);
            continue;
        }
        check(record.adECPM.idxCurrEcpm == 0);
        check(list.size() >= old->second.size());
        for (const auto& [id, unit] : old->second) {
            check(record.containAdsId(id));
            for (const AdECPMItem& now : list)
                if (now.adsId == id) check(now.isLoaded == unit.loaded && now.timeShow == unit.timeShow);
        }
    }

    // The same text again as the built-in entry adds nothing.
    const Snapshot replaced = snapshot(table);
    check(apply(table, entry, false));
    checkTable(table);
    check(snapshot(table).size() == replaced.size());
    for (const auto& [name, units] : replaced) check((*table.find(name))->adECPM.list.size() == units.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PlacementMap<AdPlacementBanner> table;
    for (const std::string& entry : engine::split(text, '#')) oneEntry(table, entry);
    return 0;
}
