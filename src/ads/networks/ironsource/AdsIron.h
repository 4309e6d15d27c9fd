#pragma once
// The ironSource adapter (network 3). Until its SDK is wired it serves nothing; remote
// configuration sets its app key and ad-unit ids through the contract's id setters.

#include <string>

#include "ads/core/contract/UnservedAdapter.h"

namespace muster {

class AdsIron : public UnservedAdapter {
  public:
    std::string getname() override { return "ironsource"; }
};

}  // namespace muster
