#include "foundation/web/GiftCodeAPI.h"

#include "foundation/GameHelper.h"

namespace muster {

void GiftCodeOb::RcvReward() const {
    for ([[maybe_unused]] const GiftCodeRewardOb& reward : rewards) {
    }
}

void GiftCodeAPI::check(const std::string& /*code*/, Callback cb) {
    int64_t id = addQueueCallback(GameHelper::CurrentTimeMilisReal(), std::move(cb));
    PostRequest(id, "", 0, false, false);
}

void GiftCodeAPI::Process(int64_t idRequest, const GiftCodeOb& data) {
    // Out of the table before the call: a failing callback must not be called again by OnError.
    if (Callback callback = takeCallback(idRequest)) callback(&data);
}

void GiftCodeAPI::OnError(int64_t idRequest, const std::string& error) {
    SingleTonApi::OnError(idRequest, error);
    if (Callback callback = takeCallback(idRequest)) callback(nullptr);
}

}  // namespace muster
