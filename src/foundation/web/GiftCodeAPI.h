#pragma once
// The gift-code client: sends a code to the gift-code service and hands the decoded answer to
// the caller, or no answer (null) on any failure; each callback is called at most once. The
// service's address is not configured yet, so the check posts an empty form to an empty address
// and the answer is always a failure.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/web/SingleTonApi.h"

namespace muster {

struct GiftCodeRewardOb {
    int32_t amount = 0;
    int32_t type = 0;
    template <class Fields>
    void fields(Fields& f) {
        f("amount", amount);
        f("type", type);
    }
};

struct GiftCodeOb {
    std::string message;
    std::vector<GiftCodeRewardOb> rewards;
    int32_t status = 0;
    template <class Fields>
    void fields(Fields& f) {
        f("message", message);
        f("rewards", rewards);
        f("status", status);
    }
    // Walks the rewards; what a reward grants is not decided yet, so nothing is granted.
    void RcvReward() const;
};

class GiftCodeAPI : public SingleTonApi<GiftCodeAPI, GiftCodeOb> {
  public:
    void check(const std::string& code, Callback cb);
    void Process(int64_t idRequest, const GiftCodeOb& data) override;
    void OnError(int64_t idRequest, const std::string& error) override;
};

}  // namespace muster
