#pragma once
// An adapter whose strip ads always fill, answering at the next frame as a network would: the
// banner side of the ads benches.

#include <string>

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

}  // namespace bench
