/*
 * Gives each placement record its id and keeps its state: load results are written to units by
 * ad-unit id, and a full-screen record's showing mark expires by the clock when it is next read.
 * The last id given is held per engine and shared by all record kinds.
 */
#include "ads/core/contract/AdPlacements.h"

#include "foundation/PerEngine.h"
#include "foundation/SdkUtil.h"

namespace muster {

namespace {
// A record counts as on screen for at most this long after its show began.
constexpr int64_t kLongestShowingMillis = 10'999;

struct RecordIds {
    int64_t maxid = 0;
};

int64_t nextRecordId() {
    int64_t& maxid = perEngine<RecordIds>().maxid;
    int64_t id = SdkUtil::CurrentTimeMilis();
    // A second record in the same millisecond, or after the clock went back, continues from the
    // last id: two made at 1000 get 1000 and 1001.
    if (id <= maxid) id = maxid + 1;
    maxid = id;
    return id;
}
}  // namespace

AdPlacementBase::AdPlacementBase() : idPl(nextRecordId()) {}

int64_t AdPlacementBase::maxid() {
    return perEngine<RecordIds>().maxid;
}

void AdPlacementBase::setObjectAd4Id(std::string_view idloaded, std::any adOb) {
    // Copied rather than moved, since several units may match.
    for (AdECPMItem& unit : adECPM.list)
        if (unit.adsId == idloaded) unit.adObject = adOb;
}

void AdPlacementBase::setStateAd4Id(std::string_view idAd, bool isloading, bool isloaded,
                                    std::string_view nameNet, std::optional<double> revenue) {
    for (AdECPMItem& unit : adECPM.list) {
        if (unit.adsId != idAd) continue;
        unit.isLoading = isloading;
        unit.isLoaded = isloaded;
        unit.adnetname = nameNet;
        // Without a revenue the unit keeps its earlier value.
        if (revenue) unit.revenue = *revenue;
    }
}

void AdPlacementFull::setShowing(bool isShow) {
    isShowing = isShow;
    if (isShow) tShow = SdkUtil::CurrentTimeMilis();
}

bool AdPlacementFull::getShowing() {
    if (!isShowing) return false;
    if (SdkUtil::CurrentTimeMilis() - tShow <= kLongestShowingMillis) return true;
    isShowing = false;
    return false;
}

void AdPlacementFull::coppyFrom(const AdPlacementFull& other) {
    placement = other.placement;
    adECPM.coppyIdSFrom(other.adECPM);
}

void AdPlacementNative::coppyFrom(const AdPlacementNative& other) {
    placement = other.placement;
    isShow = other.isShow;
    adECPM.coppyIdSFrom(other.adECPM);
}

}  // namespace muster
