/*
 * Turns a catalogue text into packages per country and answers what each package grants. load
 * tries the downloaded text, then the built-in one, and passes each through parse, which gathers
 * mistakes in a shared error list and gives no catalogue if it added any. pick then chooses one
 * country's part. Receivers keep their grants as plain text and split them into maps only when
 * asked, so a bad amount shows up in the log at that point and does not reject the catalogue.
 */
#include "services/purchases/InappCatalogue.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/PlayerPrefsBase.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/text/Json.h"
#include "platform/text/Strings.h"
#include "platform/text/TableReader.h"
#include "services/ServiceKeys.h"

namespace muster {

namespace {
namespace keys = service_keys;

constexpr size_t kShortestCatalogue = 9;  // a file this short is no catalogue
constexpr size_t kShortestEntries = 3;    // receiver texts this short hold no entry

// Accepts the text only when the number uses all of it: "-5" is read, while "12a", " 12", an empty
// text and a value too large for int throw. fill catches the exception.
int parseInt(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw std::invalid_argument("not a decimal integer: \"" + text + "\"");
    return value;
}

// Fills `map` from "key:value" entries once; a bad value or a repeated key is logged and ends
// the reading, keeping the entries before it.
template <class V, class Read>
void fill(std::map<std::string, V>& map, const std::string& text, Read read) {
    // A filled map is never rebuilt, so a change to the text after the first use is not seen. A
    // text that yields no entry leaves the map empty and is read again at the next call.
    if (!map.empty()) return;
    try {
        for (const std::string& part : engine::split(text, ',')) {
            std::vector<std::string> pieces = engine::split(part, ':');
            // A part without exactly one key and one value is passed over, and reading goes on. A
            // bad number is different: "gold:100,gem:x,coin:5" keeps gold and loses both gem and
            // coin.
            if (pieces.size() != 2) continue;
            if (map.count(pieces[0])) throw std::invalid_argument("the key \"" + pieces[0] + "\" repeats");
            // The value is read before anything is inserted, so a throw leaves no half-made entry
            // behind.
            map.emplace(pieces[0], read(pieces[1]));
        }
    } catch (const std::exception& e) {
        engine::Log::info(std::string("mysdk: ex=") + e.what());
    }
}

// Counts the parts between commas without checking them: "gold:100,gem:5" gives 2, and a part that
// fill would skip is counted too.
int partCount(const std::string& text) {
    return text.size() >= kShortestEntries ? int(engine::split(text, ',').size()) : 0;
}
}  // namespace

// ---- receivers ----

const std::map<std::string, int>& InappRcvObject::getMoneys() const {
    fill(dicMoneys_, money, parseInt);
    return dicMoneys_;
}

const std::map<std::string, int>& InappRcvObject::getItems() const {
    fill(dicItems_, items, parseInt);
    return dicItems_;
}

const std::map<std::string, InappRcvItemsObject>& InappRcvObject::getEquipments() const {
    // For "sword:1#2#3" the key is "sword" and the list is 1, 2, 3. One bad number throws out of
    // this reader, so the whole entry is dropped, not just that value.
    fill(dicEquipments_, equipments, [](const std::string& values) {
        InappRcvItemsObject entry;
        for (const std::string& v : engine::split(values, '#')) entry.listValue.push_back(parseInt(v));
        return entry;
    });
    return dicEquipments_;
}

int InappRcvObject::getMoney(std::string_view key) const {
    if (key.empty()) return 0;
    const auto& map = getMoneys();
    auto it = map.find(std::string(key));
    return it == map.end() ? 0 : it->second;
}

int InappRcvObject::getItem(std::string_view key) const {
    if (key.empty()) return 0;
    const auto& map = getItems();
    auto it = map.find(std::string(key));
    return it == map.end() ? 0 : it->second;
}

// The pointer leads into this receiver's own map, so it must not outlive the receiver.
const InappRcvItemsObject* InappRcvObject::getEquipment(std::string_view key) const {
    if (key.empty()) return nullptr;
    const auto& map = getEquipments();
    auto it = map.find(std::string(key));
    return it == map.end() ? nullptr : &it->second;
}

int InappRcvObject::countAllItemRcv() const {
    return partCount(money) + partCount(items);
}

// The package stays owned by the country's maps; a caller that keeps the pointer must keep those
// alive.
const PkgObject* InappCountryOb::find(std::string_view id) const {
    const std::shared_ptr<PkgObject>* pkg = listWithId.find(std::string(id));
    return pkg ? pkg->get() : nullptr;
}

// ---- reading ----

namespace inapp_catalogue {

namespace {
// Ties a list's name in the text to the type its packages get, and tells whether "period" is read
// for them.
struct ListKind {
    const char* name;
    int type;
    bool period;
};
constexpr ListKind kLists[] = {
    {"sub", PkgObject::Subscription, true},
    {"consum", PkgObject::Consumable, true},
    {"non_consum", PkgObject::NonConsumable, false},
};

void readReceiver(const engine::TableReader& r, InappRcvObject& rcv) {
    rcv.vipPoint = r.whole("vipPoint", 0);
    rcv.removeads = r.whole("removeads", 0);
    rcv.money = r.text("money", "");
    rcv.items = r.text("items", "");
    rcv.equipments = r.text("equipments", "");
}

std::shared_ptr<PkgObject> readPackage(const engine::TableReader& r, const ListKind& list) {
    auto pkg = std::make_shared<PkgObject>();
    pkg->typeInapp = list.type;
    pkg->id = r.text("id");
    pkg->sku = r.text("pkg");
    pkg->price = r.text("price");
    pkg->vip = r.whole("vip", 0);
    if (list.period) pkg->periodSub = r.whole("period", 0, engine::TableRange::atLeast(0));
    pkg->memPrice = r.whole("mem_price", 0);
    const PlayerPrefsBase& prefs = PlayerPrefsBase::Instance();
    // With "mem_price" 1 a price stored in the settings under the sku replaces the catalogue's;
    // without a stored one the catalogue's price stays.
    if (pkg->memPrice == 1) pkg->price = prefs.getString(pkg->sku, pkg->price);
    // Only a consumable that names a period is a daily pack. Its counters are keyed by id, so
    // changing an id in the catalogue cuts the pack off from its saved progress.
    if (list.type == PkgObject::Consumable && r.has("period")) {
        pkg->countRcvDaily = prefs.get(keys::kIapDailyCount(pkg->id));
        pkg->dayPurchased = prefs.get(keys::kIapDayPurchased(pkg->id));
        pkg->dayRcvFakeSub = prefs.get(keys::kIapDayRewarded(pkg->id));
    }
    if (r.has("receiver")) {
        // A receiver may be left out, which leaves the grants at their defaults, but one of
        // another type is a mistake.
        if (r["receiver"].isDict())
            readReceiver(r.entry(r["receiver"], r.where() + " receiver"), pkg->rcv);
        else
            r.fail("\"receiver\" is not an object");
    }
    return pkg;
}
}  // namespace

std::optional<Catalogue> parse(std::string_view text, const std::string& file,
                               std::vector<std::string>& errors) {
    // Mistakes already in the caller's list are not held against this text; only growth beyond
    // this count rejects it.
    const size_t before = errors.size();
    std::optional<engine::Json> doc = engine::readTableText(text, file, errors);
    if (!doc) return std::nullopt;
    Catalogue catalogue;
    engine::TableReader root(*doc, file, errors);
    for (const auto& [key, value] : *doc->asDict()) {
        const std::string where = file + " " + key;
        engine::TableReader country = root.entry(value, where);
        if (!country.isObject()) {
            country.fail("not an object");
            // Reading goes on after a mistake, so one pass reports as many as it can before the
            // catalogue is turned down at the end.
            continue;
        }
        InappCountryOb& ob = catalogue.set(key, InappCountryOb{});
        ob.countryCode = key;
        // The lists in the order of the text; members of other names are no lists.
        for (const auto& [name, member] : *value.asDict()) {
            const ListKind* kind = nullptr;
            for (const ListKind& list : kLists)
                if (name == list.name) kind = &list;
            if (!kind) continue;
            const ListKind& list = *kind;
            // Numbers the elements from 0 within their list, so a message can name the place, such
            // as "vn sub 2".
            size_t i = 0;
            for (const engine::Json& element : country.listOr(list.name)) {
                engine::TableReader r =
                    country.entry(element, fmt::format("{} {} {}", where, list.name, i++));
                if (!r.isObject()) {
                    r.fail("not an object");
                    continue;
                }
                std::shared_ptr<PkgObject> pkg = readPackage(r, list);
                // The maps are shared by the three lists of a country, so an id or sku used in one
                // list is also refused in another.
                if (ob.listWithId.contains(pkg->id) || ob.listWithSku.contains(pkg->sku)) {
                    r.fail("\"id\" or \"pkg\" repeats in its country");
                    continue;
                }
                // Both maps point at the same package object, so a price or counter changed
                // through one is seen through the other.
                ob.listWithId.set(pkg->id, pkg);
                ob.listWithSku.set(pkg->sku, pkg);
            }
        }
    }
    // pick falls back to "default" for unknown countries, so a catalogue without it is not
    // accepted.
    if (!catalogue.contains("default")) errors.push_back(file + ": no \"default\" catalogue");
    if (errors.size() != before) return std::nullopt;
    return catalogue;
}

Catalogue load() {
    auto* files = engine::Engine::current().service<engine::Files>();
    if (!files) return {};
    std::vector<std::string> errors;
    const std::string downloaded = files->dataPath() + kDownloadedFile;
    if (files->exists(downloaded)) {
        std::optional<std::string> text = files->read(downloaded);
        // Ten characters is the least that is worth parsing; a shorter file is passed over without
        // a message.
        if (text && text->size() > kShortestCatalogue) {
            if (std::optional<Catalogue> catalogue = parse(*text, "cf_ina_ga.txt", errors)) return *catalogue;
            // A downloaded catalogue that does not read gives way to the built-in one.
            for (const std::string& e : errors) engine::Log::warning("mysdk: IAP " + e);
            // These mistakes are already logged as warnings; left in the list, they would be
            // logged again as errors if the built-in text failed too.
            errors.clear();
        }
    }
    std::optional<std::string> builtIn = files->readResource(kResource);
    if (!builtIn) {
        engine::Log::error(std::string("content: ") + kResource + ": cannot be read");
        return {};
    }
    if (std::optional<Catalogue> catalogue = parse(*builtIn, std::string(kResource) + ".txt", errors))
        return *catalogue;
    for (const std::string& e : errors) engine::Log::error("content: " + e);
    return {};
}

// An exact key wins, then "default", then an empty country with no packages. The result is a copy,
// but its maps hold shared pointers, so the packages themselves are the same objects as in the
// catalogue.
InappCountryOb pick(const Catalogue& catalogue, const std::string& countryKey) {
    if (const InappCountryOb* country = catalogue.find(countryKey)) return *country;
    if (const InappCountryOb* fallback = catalogue.find("default")) return *fallback;
    return {};
}

}  // namespace inapp_catalogue
}  // namespace muster
