#pragma once
// The in-app purchase catalogue: for each country key, the packages that can be bought and what
// each grants (remove-ads bits, VIP points, in-game money, items and equipment values). It is
// read from one JSON text (a downloaded file, else the built-in resource) through the one table
// reader; a package keeps its own daily-pack counters from the settings.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/OrderedMap.h"

namespace engine {
class Json;
}

namespace muster {

// The values of one equipment entry, in text order.
struct InappRcvItemsObject {
    std::vector<int> listValue;
};

// What a package grants. The three maps are built from their texts at first use.
class InappRcvObject {
  public:
    int vipPoint = 0;
    // The ads orchestrator's remove-ads bits; 4 marks removal tied to a subscription.
    int removeads = 0;
    // "key:amount" entries separated by ","; equipments "key:v1#v2" entries.
    std::string money;
    std::string items;
    std::string equipments;

    const std::map<std::string, int>& getMoneys() const;
    const std::map<std::string, int>& getItems() const;
    const std::map<std::string, InappRcvItemsObject>& getEquipments() const;
    // 0 (or null) for an empty or unknown key.
    int getMoney(std::string_view key) const;
    int getItem(std::string_view key) const;
    const InappRcvItemsObject* getEquipment(std::string_view key) const;
    // The money entries plus the item entries, each text counted when 3 characters or longer.
    int countAllItemRcv() const;

  private:
    mutable std::map<std::string, int> dicMoneys_;
    mutable std::map<std::string, int> dicItems_;
    mutable std::map<std::string, InappRcvItemsObject> dicEquipments_;
};

// One package of a country's catalogue.
struct PkgObject {
    enum Type { Consumable = 0, NonConsumable = 1, Subscription = 2 };
    std::string id;
    std::string sku;
    int typeInapp = Consumable;
    // The subscription's or the daily pack's length in days.
    int periodSub = 0;
    std::string price;
    std::string currency;
    int vip = 0;
    int memPrice = 0;
    // Daily-pack counters, kept in the settings ("iap_" + id + suffix).
    int countRcvDaily = 0;
    int dayPurchased = 0;
    int dayRcvFakeSub = 0;
    InappRcvObject rcv;
    InappRcvObject dailyRcv;
};

// One country's catalogue; both maps hold the same packages, in catalogue order.
struct InappCountryOb {
    std::string countryCode;
    engine::OrderedMap<std::string, std::shared_ptr<PkgObject>> listWithId;
    engine::OrderedMap<std::string, std::shared_ptr<PkgObject>> listWithSku;

    const PkgObject* find(std::string_view id) const;
};

namespace inapp_catalogue {

inline constexpr const char* kResource = "Inapp/Android/data";
// Under the persistent data folder.
inline constexpr const char* kDownloadedFile = "/files/cf_ina_ga.txt";
inline constexpr const char* kPriceCacheFile = "/files/mem_iap_price.txt";

using Catalogue = engine::OrderedMap<std::string, InappCountryOb>;

// Reads a catalogue text, naming `file` in its mistakes; none when it has any mistake.
std::optional<Catalogue> parse(std::string_view text, const std::string& file,
                               std::vector<std::string>& errors);
// The downloaded catalogue when it is there, longer than 9 characters and well-formed, else the
// built-in one (whose mistakes are logged as errors), else an empty catalogue.
Catalogue load();
// The catalogue of the country key, else "default", else an empty one.
InappCountryOb pick(const Catalogue& catalogue, const std::string& countryKey);

}  // namespace inapp_catalogue
}  // namespace muster
