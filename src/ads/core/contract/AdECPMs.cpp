/*
 * Fills and copies the ordered unit lists: ids are split out of joined text, or taken from another
 * list as units with fresh state.
 */
#include "ads/core/contract/AdECPMs.h"

#include "platform/text/Strings.h"

namespace muster {

namespace {
constexpr size_t kShortestId = 4;
}

void AdECPMItem::coppyFrom(const AdECPMItem& other) {
    adsId = other.adsId;
    isLoaded = other.isLoaded;
    timeShow = other.timeShow;
    time4Count = other.time4Count;
    countTimeShow = other.countTimeShow;
}

void AdECPMs::listFromDstring(std::string_view secmps) {
    // The duplicate test reads the list as it grows, so a repeat inside the same text is dropped
    // too: "ab12;x;ab12" adds one unit.
    for (std::string& id : engine::split(secmps, ';'))
        if (id.size() >= kShortestId && !isContainAdId(id)) list.emplace_back(std::move(id));
}

void AdECPMs::coppyIdSFrom(const AdECPMs& other) {
    idxHighPriority = other.idxHighPriority;
    idxCurrEcpm = other.idxCurrEcpm;
    std::vector<AdECPMItem> fresh;
    fresh.reserve(other.list.size());
    for (const AdECPMItem& unit : other.list) fresh.emplace_back(unit.adsId);
    list = std::move(fresh);  // safe when `other` is this list
}

bool AdECPMs::isContainAdId(std::string_view adid) const {
    for (const AdECPMItem& unit : list)
        if (unit.adsId == adid) return true;
    return false;
}

}  // namespace muster
