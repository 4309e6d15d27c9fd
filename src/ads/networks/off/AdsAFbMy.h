#pragma once
// The Facebook audience-network adapter (network 1): present but switched off. Its native
// full-screen click area and exclusion grid are accepted and do nothing.

#include <string>

#include "ads/core/contract/UnservedAdapter.h"

namespace muster {

class AdsAFbMy : public UnservedAdapter {
  public:
    std::string getname() override { return "facebook"; }
    void setCfNtFull(const std::string&) {}
    void setCfNtFullFbExcluse(const std::string&) {}
};

}  // namespace muster
