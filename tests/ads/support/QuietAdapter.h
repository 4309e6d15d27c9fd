#pragma once
// An adapter that serves no kind of its own: the operations every adapter must provide answer as
// with nothing loaded (loads fail at once, shows refuse), so that a test adapter overrides only
// what it scripts and the rest of the contract keeps its default bodies.

#include <string>

#include "ads/core/contract/UnservedAdapter.h"

namespace muster::adtest {

class QuietAdapter : public UnservedAdapter {
  public:
    std::string getname() override { return "quiet"; }
    void AdsAwake() override { ++awakened; }

    int awakened = 0;
};

}  // namespace muster::adtest
