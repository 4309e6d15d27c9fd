#pragma once
// The purchase facade, one per app. It loads the purchase catalogue at its creation (the
// downloaded one when it reads, else the built-in one) and picks the stored country's catalogue,
// else "default"; the game asks it what a package grants. There is no store connection: it
// reports itself not initialised, every purchase attempt answers false at once and its callback
// is never called, and a restore only logs. Beside the catalogue sit the daily packs (a
// consumable with a period rewards once per server day), the subscriptions' rewards
// (HandleSub), both raised as events that the game may join, and a file cache of the price
// texts. Main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/StaticEvent.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"
#include "services/purchases/InappCatalogue.h"

namespace muster {

class HandleSub;

// What a purchase callback receives.
struct PurchaseCallback {
    int status = 0;
    std::string skuid;
    bool isSandbox = false;
};
using OnPurchase = std::function<void(const PurchaseCallback&)>;

class InappHelper : public engine::Component {
  public:
    static InappHelper* Instance() { return Registration::get(); }

    // Set in the scene: what BuySubscription asks.
    engine::Handle<HandleSub> _handleSub;
    // Every country's catalogue, by country key, and the one in force.
    inapp_catalogue::Catalogue listAll;
    const InappCountryOb& listCurr() const { return listCurr_; }
    // Where the last purchase attempt came from.
    std::string buyWhere;

    // Subscription and daily-pack rewards: the package id and a day number from 1.
    static StaticEvent<std::string, int>& SubCallback();
    static StaticEvent<std::string, int>& FakeSubDailyCallback();

    // ---- purchases ----
    // False, always: nothing is bought. A package of the catalogue keeps `cb` (never called);
    // any other id is logged as "mysdk: IAP err ID".
    bool BuyPackage(const std::string& skuid, const std::string& where, OnPurchase cb);
    // The same attempt for a subscription not yet held; refused without a subscription handler.
    bool BuySubscription(const std::string& skuid, const std::string& where, OnPurchase cb);
    void RestorePurchases();
    bool IsInitialized() const { return false; }

    // ---- the catalogue ----
    // With no store, no price or currency is known.
    std::string getPrice(const std::string&) const { return ""; }
    std::string getCurrency(const std::string&) const { return ""; }
    double getDecimalPrice(const std::string&) const { return 0; }
    double getPriceDecimal(const std::string&) const { return 0; }
    bool isExpireSub(const std::string&) const { return true; }
    // The package's purchase day; 0 for an id the catalogue lacks.
    int GetPurchaseDate(const std::string& id) const;
    int getDayReward(const std::string& id) const;
    // Null for an id the catalogue lacks.
    const InappRcvObject* getReceiver(const std::string& id) const;
    int getMoneyRcv(const std::string& id, const std::string& key) const;
    int getItemRcv(const std::string& id, const std::string& key) const;
    const InappRcvItemsObject* getEquipmentRcv(const std::string& id, const std::string& key) const;
    // Removal bits 2 or 4; any removal bit.
    bool getRemoveAllAds(const std::string& id) const;
    bool getRemoveAdsFull(const std::string& id) const;
    // The package's VIP value.
    int getPointVip(const std::string& id) const;
    static int isPurchase();
    // No privacy-policy or terms address is configured: each logs and opens nothing.
    void onclickPolicy();
    void onclickTermsofuse();

    // ---- rewards ----
    static void handleSub(const std::string& id, int day);
    // The daily-pack check: with an active pack, fetches the server time when none is known
    // (retried 60 s later, at most 4 tries in all) and rewards each pack once per server day.
    void checkTime4FakeSub();
    void checkFakeSub();
    int countTryCheckFakeSub = 0;

    // ---- the price cache ----
    void savePrice();
    // Reads the cached prices into the catalogue in force; an unreadable cache is rewritten.
    void getMemPrice();

    // Reads the catalogue and picks the stored country's (at creation).
    void loadCatalogue();

    void awake() override;

  private:
    using Registration = engine::RegisteredInstance<InappHelper, engine::SecondInstance::DestroyComponent>;
    const PkgObject* package(const std::string& id) const { return listCurr_.find(id); }
    static std::string priceCachePath();

    InappCountryOb listCurr_;
    OnPurchase callback_;
};

}  // namespace muster
