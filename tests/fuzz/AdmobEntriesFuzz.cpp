// Fuzz target: the AdMob adapter's placement-entry splitting and id lists, and its readers of the
// remote tuning texts, must never crash or throw anything but the entry's own error, and what
// they give must keep their rules: names longer than 2 characters, an id field longer than 5,
// ids listed once and longer than 3, and every reader's value within what its text allows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ads/admob/setup/AdmobRemoteValues.h"
#include "ads/core/contract/AdECPMs.h"
#include "ads/core/contract/PlacementEntry.h"
#include "platform/text/Strings.h"

using namespace muster;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void entries(std::string_view text) {
    for (const std::string& entry : engine::split(text, '#')) {
        std::optional<PlacementEntryFields> fields = splitPlacementEntry(entry);
        if (!fields) continue;
        for (const std::string& name : fields->names)
            check(name.size() > 2 && name.find(';') == std::string::npos);
        check(fields->ids.size() > 5);
        try {
            (void)readHighPriority(fields->highPriority, entry);
        } catch (const PlacementEntryError&) {
        }
        AdECPMs units;
        units.listFromDstring(fields->ids);
        units.listFromDstring(fields->ids);  // a second pass adds nothing
        for (size_t i = 0; i < units.list.size(); ++i) {
            check(units.list[i].adsId.size() > 3);
            for (size_t j = 0; j < i; ++j) check(units.list[i].adsId != units.list[j].adsId);
        }
    }
}

void readers(std::string_view text) {
    using namespace admob_remote;
    if (auto t = readTargeting(text)) check(text.size() >= 4);
    if (auto v = readNativeFullClick(text)) check(!text.empty());
    if (auto v = readNativeCollapseClick(text)) check(!text.empty());
    if (auto g = readNativeFullExclude(text)) check(g->area.size() <= text.size());
    if (auto g = readNativeCollapseExclude(text)) check(g->area.find(';') == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    entries(text);
    readers(text);
    return 0;
}
