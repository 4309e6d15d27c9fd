#pragma once
// The AppLovin MAX adapter (network 6): present but switched off. It stays disabled, fails every
// load and refuses every show; remote configuration may still set its ids.

#include <string>

#include "ads/core/contract/UnservedAdapter.h"

namespace muster {

class AdsMax : public UnservedAdapter {
  public:
    std::string getname() override { return "applovin"; }
};

}  // namespace muster
