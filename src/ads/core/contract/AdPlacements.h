#pragma once
// The placement records an adapter keeps, one per placement name and ad kind: the load and show
// state of that placement and its ad-unit list. Full-screen records (interstitial, rewarded,
// app-open, native full-screen) add the show; banner records the banner on screen; native
// records the native box. Ids rise strictly over every record of a run; times are UTC
// milliseconds.

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ads/core/AdState.h"
#include "ads/core/contract/AdECPMs.h"

namespace muster {

class AdPlacementBase {
  public:
    AdPlacementBase();
    virtual ~AdPlacementBase() = default;
    AdPlacementBase(const AdPlacementBase&) = delete;
    AdPlacementBase& operator=(const AdPlacementBase&) = delete;

    // The largest record id given so far in this run (0 before the first).
    static int64_t maxid();

    const std::string& loadPl() const { return loadPl_; }
    const std::string& showPl() const { return showPl_; }
    void setSetPlacementLoad(std::string pl) { loadPl_ = std::move(pl); }
    void setSetPlacementShow(std::string pl) { showPl_ = std::move(pl); }

    // On every unit with this id: the network's loaded ad.
    void setObjectAd4Id(std::string_view idloaded, std::any adOb);
    // On every unit with this id: its load state and serving network, and its revenue when given.
    void setStateAd4Id(std::string_view idAd, bool isloading, bool isloaded, std::string_view nameNet,
                       std::optional<double> revenue = std::nullopt);
    bool containAdsId(std::string_view idAd) const { return adECPM.isContainAdId(idAd); }
    // The loaded answer of the adapters that rank their ids (AdMob's): 0 nothing loaded, 1 loaded,
    // 2 loaded from the high-priority part of the list (the rewarded walk prefers those).
    int loadedWithPriority() const {
        if (!isloaded) return 0;
        return isAdHigh && adECPM.idxHighPriority >= adECPM.idxCurrEcpm ? 2 : 1;
    }

    const int64_t idPl;
    int64_t tLoad = 0;  // not used
    std::string placement;
    bool isLoading = false;
    bool isloaded = false;
    int countLoad = 0;  // completed passes over the ids in the current load cycle
    bool isAdHigh = false;
    bool isCheckNewIds = false;
    AdECPMs adECPM;
    AdCallBack cbLoad;

  private:
    std::string loadPl_;
    std::string showPl_;
};

class AdPlacementFull : public AdPlacementBase {
  public:
    // Marks the record on screen from now (UTC), or off screen.
    void setShowing(bool isShow);
    // On screen: set, and shown for at most 10,999 ms; a stale mark clears itself here.
    bool getShowing();
    // Takes the other's placement name and its ids as fresh units.
    void coppyFrom(const AdPlacementFull& other);

    AdCallBack cbShow;
    bool isAddCondition = false;  // the adapter's own rewarded bookkeeping
    bool isShowing = false;
    int64_t tShow = 0;
};

class AdPlacementBanner : public AdPlacementBase {
  public:
    bool isShow = false;      // requested on screen
    bool isRealShow = false;  // the network has it on screen
    int posBanner = 0;        // an AD_BANNER_POS value
    std::any banner;          // the network's banner object; empty for none
};

class AdPlacementNative : public AdPlacementBase {
  public:
    // Takes the other's placement name, ids (as fresh units) and show request.
    void coppyFrom(const AdPlacementNative& other);

    bool isShow = false;
    bool hasLoaded = false;  // an ad was loaded at least once
    int posBanner = 0;
    bool flagCountShow = true;  // the next show is to be counted
};

}  // namespace muster
