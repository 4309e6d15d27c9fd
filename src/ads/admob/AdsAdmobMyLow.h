#pragma once
// The low-floor AdMob interstitial adapter (network 10). Until its plug-in object is wired it
// serves nothing; remote configuration already hands it its placement entries, which it notes.

#include <string>

#include "ads/core/contract/UnservedAdapter.h"

namespace muster {

class AdsAdmobMyLow : public UnservedAdapter {
  public:
    std::string getname() override { return "admoblow"; }
    // The placement entries of the low-floor interstitials ("name,idx,ids" joined by "#").
    void initIdLow(const std::string& entries);
};

}  // namespace muster
