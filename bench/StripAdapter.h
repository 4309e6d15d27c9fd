#pragma once
// The banner side of the ads benches: an adapter whose strip ads always fill, answering at the
// next frame as a network would, the banner request of a level start, and the resident memory.

#include <unistd.h>

#include <fstream>
#include <string>

#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/core/contract/UnservedAdapter.h"

namespace bench {

class StripAdapter : public muster::UnservedAdapter {
  public:
    std::string getname() override { return "bench"; }
    void AdsAwake() override { setIsEnable(true); }
    bool showBanner(std::string, int, int, int, muster::AdCallBack cb, float, bool) override {
        return later(cb);
    }
    bool showBnNt(std::string, int, int, int, muster::AdCallBack cb, float) override { return later(cb); }
    void loadBanner(std::string, muster::AdCallBack cb) override { later(cb); }
    bool showNtCl(std::string, int, int, float, bool, muster::AdCallBack) override { return true; }
    bool showCollapseBanner(std::string, int, int, int, float, muster::AdCallBack cb) override {
        return later(cb);
    }

  private:
    static bool later(muster::AdCallBack cb) {
        muster::AdsProcessCB::Instance().Enqueue([cb] {
            if (cb) cb(muster::AD_State::AD_LOAD_OK);
        });
        return true;
    }
};

// Asks the orchestrator for a bottom banner of this placement, as a level start does.
inline void wantBanner(muster::AdsHelper& ads, const std::string& placement, int flagCollapse) {
    ads.showBanner(placement, muster::AD_BANNER_POS::BOTTOM, muster::App_Open_ad_Orien::Orien_Portraid,
                   flagCollapse, -2, 0, 0, 1, -1);
}

inline double residentMb() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace bench
