/*
 * Hands out placement ids in rotation and answers consent news with a log line.
 */
#include "ads/ingame/billboard/networks/BidstackHelper.h"

#include "platform/core/Log.h"

namespace muster {

std::optional<std::string> BidstackHelper::getPlacementId(int type) {
    for (auto& record : listPlacementsWithType) {
        if (record.type != type) continue;
        // Covers an empty list too: no index fits it, so no id comes back and idx stays put.
        if (record.idx < 0 || record.idx >= int(record.listPlacements.size())) return std::nullopt;
        std::string id = record.listPlacements[size_t(record.idx)];
        // With three ids, idx runs 0, 1, 2 and back to 0.
        record.idx = record.idx + 1 >= int(record.listPlacements.size()) ? 0 : record.idx + 1;
        return id;
    }
    return std::nullopt;
}

void BidstackHelper::onShowCmpNative() {
    engine::Log::info("mysdk: adcv Bidstack onShowCmpiOS");
}

void BidstackHelper::onCMPOK(const std::string& iABTCv2String) {
    engine::Log::info("mysdk: adcv Bidstack onCMPOK=" + iABTCv2String);
}

}  // namespace muster
