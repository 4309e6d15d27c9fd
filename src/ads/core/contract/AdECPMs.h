#pragma once
// The ad-unit ids of one placement record, in trial order: highest floor first, the first
// `idxHighPriority` + 1 of them the high-priority part. Each unit keeps its own load state and
// the network's loaded ad. Times are seconds since 1970 (UTC).

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace muster {

// One ad-unit id with its state.
struct AdECPMItem {
    AdECPMItem() = default;
    explicit AdECPMItem(std::string id) : adsId(std::move(id)) {}

    // Takes over the state of an earlier unit of the same id: its id, load flag and on-screen
    // times; what belongs to one load (loading, the serving network, revenue, the ad) is not taken.
    void coppyFrom(const AdECPMItem& other);

    std::string adsId;
    std::string adnetname;  // the network that served the unit's ad (mediation source)
    bool isLoading = false;
    bool isLoaded = false;
    int64_t timeShow = 0;       // when the unit's banner went on screen
    int64_t time4Count = 0;     // start of its current on-screen counting period
    int64_t countTimeShow = 0;  // its on-screen count
    double revenue = 0;         // the last paid value reported for it
    std::any adObject;          // the network's loaded ad; empty for none
};

class AdECPMs {
  public:
    // Appends the ids of a ";"-joined text in order: parts of 3 characters or fewer and ids
    // already listed are skipped.
    void listFromDstring(std::string_view secmps);
    // Becomes a list of fresh units with the other's ids, order and positions.
    void coppyIdSFrom(const AdECPMs& other);
    // Whether some unit has exactly this id.
    bool isContainAdId(std::string_view adid) const;
    bool isContain(std::string_view src) const { return isContainAdId(src); }

    int idxHighPriority = -1;  // last position of the high-priority part; -1 none
    int idxCurrEcpm = 0;       // position of the unit being tried or loaded
    std::vector<AdECPMItem> list;
};

}  // namespace muster
