#include "services/purchases/InappHelper.h"

#include "platform/core/Log.h"

namespace muster {

InappHelper& InappHelper::Instance() {
    static InappHelper instance;
    return instance;
}

int InappHelper::BuyPackage(const std::string& skuid, const std::string& where, PurchaseCallback) {
    where_ = where;
    // With no catalogue every id lies outside it.
    engine::Log::info("mysdk: IAP err " + skuid);
    return 0;
}

void InappHelper::RestorePurchases() {
    engine::Log::info("mysdk: IAP RestorePurchases Click ...");
    engine::Log::info("mysdk: IAP RestorePurchases FAIL. Not initialized.");
}

}  // namespace muster
