#pragma once
// The purchase facade: one per app. Its store connection and catalogue loading join it later;
// with no catalogue loaded every package id is unknown, so a purchase only logs and no store
// flow opens. A purchase's origin (`where`) is remembered for its report.

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

// Told how a purchase ended: whether it went through, and the package id.
using PurchaseCallback = std::function<void(bool success, const std::string& skuid)>;

class InappHelper : public engine::Component {
  public:
    // How long a started purchase counts as still in progress, in seconds.
    static constexpr int64_t kInProgressSeconds = 1200;

    static InappHelper* Instance() { return Registration::get(); }

    // Always 0. A package of the catalogue keeps `cb` as the purchase callback, unless another
    // purchase started less than twenty minutes ago is still in progress; any other id is logged.
    int BuyPackage(const std::string& skuid, const std::string& where, PurchaseCallback cb);
    // Restores nothing yet: the store is not connected.
    void RestorePurchases();

    // The package ids of the current catalogue; empty until one is loaded.
    std::vector<std::string> catalogue;
    const std::string& purchaseWhere() const { return where_; }

    void awake() override;

  private:
    using Registration = engine::RegisteredInstance<InappHelper, engine::SecondInstance::DestroyComponent>;
    std::string where_;
    PurchaseCallback callback_;
    int64_t startedMillis_ = 0;
    bool inProgress_ = false;
};

}  // namespace muster
