#pragma once
// The in-house MAX adapter (network 60): present but switched off, like AdsMax. Its native
// full-screen click area is accepted and does nothing.

#include <string>

#include "ads/core/contract/UnservedAdapter.h"

namespace muster {

class AdsMaxMy : public UnservedAdapter {
  public:
    std::string getname() override { return "maxmy"; }
    void setCfNtFull(const std::string&) {}
};

}  // namespace muster
