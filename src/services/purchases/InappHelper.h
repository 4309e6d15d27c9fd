#pragma once
// The purchase facade. No store is reachable here and no catalogue is loaded yet, so a purchase
// request is refused with a log line and a restore restores nothing; the callback of a purchase
// is never called.

#include <functional>
#include <string>

namespace muster {

class InappHelper {
  public:
    // The outcome of a purchase: the package id and whether it was granted.
    using PurchaseCallback = std::function<void(const std::string& packageId, bool granted)>;

    static InappHelper& Instance();

    // Remembers where the purchase was asked from; answers 0 in every case.
    int BuyPackage(const std::string& skuid, const std::string& where, PurchaseCallback cb);
    void RestorePurchases();
    const std::string& lastWhere() const { return where_; }

  private:
    std::string where_;
};

}  // namespace muster
