#include "services/purchases/InappHelper.h"

#include <algorithm>

#include "foundation/SdkUtil.h"
#include "platform/core/Log.h"

namespace muster {

void InappHelper::awake() {
    Registration::claim(*this);
}

int InappHelper::BuyPackage(const std::string& skuid, const std::string& where, PurchaseCallback cb) {
    where_ = where;
    if (std::find(catalogue.begin(), catalogue.end(), skuid) == catalogue.end()) {
        engine::Log::info("mysdk: IAP err " + skuid);
        return 0;
    }
    int64_t now = SdkUtil::CurrentTimeMilis();
    if (inProgress_ && now - startedMillis_ < kInProgressSeconds * 1000) {
        engine::Log::info("mysdk: IAP err in pre processing");
        return 0;
    }
    callback_ = std::move(cb);
    return 0;
}

void InappHelper::RestorePurchases() {
    engine::Log::info("mysdk: IAP RestorePurchases Click ...");
    engine::Log::info("mysdk: IAP RestorePurchases FAIL. Not initialized.");
}

}  // namespace muster
