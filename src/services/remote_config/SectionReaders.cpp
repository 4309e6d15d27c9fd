/*
 * Turns the parsed JSON sections of remote settings into calls on the caller's functions or sink,
 * keeping no state between calls. Each section reader first requires an object, then walks its
 * members, checks their form and passes on what applies. Values go out as they are read, so those
 * delivered before a malformed one have already taken effect when the error is raised. The key
 * tables are built at compile time, and a key's position in its table is the row number the caller
 * receives. The selector helpers at the end hold no link to the readers; a caller can use them to
 * answer whether an entry fits.
 */
#include "services/remote_config/SectionReaders.h"

#include <array>

#include <fmt/format.h>

#include "ads/core/AdKeys.h"
#include "platform/text/LetterCase.h"
#include "platform/text/Strings.h"
#include "services/ServiceKeys.h"
#include "services/remote_config/PolicySectionKeys.h"
#include "services/remote_config/RemoteValues.h"

namespace muster {

using engine::Json;

namespace {
namespace keys = service_keys;

constexpr int kMillisPerSecond = 1000;
constexpr int kNoHighPriority = -1;

// Each macro keeps a list item's key and its form and drops the other arguments, so the key lists
// can name fields and parsers that mean nothing here.
#define ROW_INT(key, field) PolicyKeyRow{key, PolicyForm::Int},
#define ROW_MS(key, field) PolicyKeyRow{key, PolicyForm::IntMs},
#define ROW_TEXT(key, field, parser) PolicyKeyRow{key, PolicyForm::Text},
#define ROW_TEXT_CALL(key, call) PolicyKeyRow{key, PolicyForm::TextCall},
#define ROW_INTERVAL(key, field, isFull) PolicyKeyRow{key, PolicyForm::Interval},
#define ROW_OBJECT(key, parser) PolicyKeyRow{key, PolicyForm::Object},
// The list order matters twice: it is the order in which an entry's keys are read, and it gives
// each key the row number passed to the caller.
constexpr PolicyKeyRow kRegionRows[] = {
    MUSTER_REGION_POLICY_KEYS(ROW_INT, ROW_MS, ROW_TEXT, ROW_TEXT_CALL, ROW_INTERVAL, ROW_OBJECT)};
constexpr PolicyKeyRow kRegion2Rows[] = {
    MUSTER_REGION2_POLICY_KEYS(ROW_INT, ROW_MS, ROW_TEXT, ROW_TEXT_CALL, ROW_INTERVAL, ROW_OBJECT)};
#undef ROW_INT
#undef ROW_MS
#undef ROW_TEXT
#undef ROW_TEXT_CALL
#undef ROW_INTERVAL
#undef ROW_OBJECT

constexpr std::string_view kLogicIron = "cf_logic_iron";
constexpr std::array<std::string_view, 2> kMatchedKeys{keys::kOpenNewLogicRemote.name, kLogicIron};
constexpr std::array<std::string_view, 3> kDefaultKeys{
    keys::kAdmobToAttribution.name, keys::kAdmobToAttributionViaIron.name, keys::kAdmobDivide.name};

// A member of an entry: none when absent; else its reading, which raises on a wrong form.
std::optional<int> memberInt(const Json& entry, std::string_view name, std::string_view where) {
    const Json* value = remote_values::member(entry, name);
    if (!value) return std::nullopt;
    return remote_values::toInt(*value, fmt::format("{}.{}", where, name));
}

// The two optionals differ in meaning: an empty outer one says the member is absent, an empty
// inner one says it is present with a null text.
std::optional<std::optional<std::string>> memberText(const Json& entry, std::string_view name,
                                                     std::string_view where) {
    const Json* value = remote_values::member(entry, name);
    if (!value) return std::nullopt;
    return remote_values::toText(*value, fmt::format("{}.{}", where, name));
}

std::optional<const Json*> memberObject(const Json& entry, std::string_view name, std::string_view where) {
    const Json* value = remote_values::member(entry, name);
    if (!value) return std::nullopt;
    return remote_values::toObject(*value, fmt::format("{}.{}", where, name));
}

// The reference points into `section`, which must outlive the walk over it.
const Json::Dict& sectionObject(const Json& section, std::string_view name) {
    const Json::Dict* dict = section.asDict();
    if (!dict) throw RemoteValueError(fmt::format("{} must be an object", name));
    return *dict;
}

// Hands back the same reference once its form is checked; the selector and the dumped value go
// into the error so that the bad entry can be found.
const Json& entryObject(const std::string& selector, const Json& value, std::string_view section) {
    if (!value.isDict())
        throw RemoteValueError(
            fmt::format("{}.{}: the entry {} is not an object", section, selector, value.dump()));
    return value;
}

// The key must be present in the entry: the optionals are dereferenced unchecked, and
// readPolicyKeys guarantees this with its `contains` test.
PolicyValue readValue(const Json& entry, const PolicyKeyRow& row, const std::string& where) {
    switch (row.form) {
        case PolicyForm::Int:
            return *memberInt(entry, row.key, where);
        // For example 30 becomes 30000, while 2147484 gives 2147484000, past the largest int, and
        // comes out as -2147483296.
        case PolicyForm::IntMs:
            // Wraps as the 32-bit field would rather than overflowing.
            return int(uint32_t(*memberInt(entry, row.key, where)) * uint32_t(kMillisPerSecond));
        // These three forms are read alike; whoever receives the value tells them apart by the
        // form stored in the row.
        case PolicyForm::Text:
        case PolicyForm::TextCall:
        case PolicyForm::Interval:
            return *memberText(entry, row.key, where);
        case PolicyForm::Object:
            return *memberObject(entry, row.key, where);
    }
    // Reached only by a form outside the enum, since every named form returns above.
    return 0;
}
}  // namespace

// The span views a constant table, so it stays valid for the whole run, and its indexes match the
// row numbers given to the sink.
std::span<const PolicyKeyRow> regionPolicyKeys() {
    return kRegionRows;
}

std::span<const PolicyKeyRow> region2PolicyKeys() {
    return kRegion2Rows;
}

std::span<const std::string_view> regionMatchedKeys() {
    return kMatchedKeys;
}

std::span<const std::string_view> regionDefaultKeys() {
    return kDefaultKeys;
}

// Follows the table, not the text of the entry, so the same keys always arrive in the same
// sequence. Keys of the entry that have no row are ignored without an error.
void readPolicyKeys(const Json& entry, std::span<const PolicyKeyRow> rows, std::string_view where,
                    const std::function<void(size_t row, const PolicyValue& value)>& apply) {
    const std::string at(where);
    for (size_t i = 0; i < rows.size(); ++i)
        if (entry.contains(rows[i].key)) apply(i, readValue(entry, rows[i], at));
}

// For each entry the sink sees beginEntry, the policy values, the matched values, the default
// values and then endEntry. The entry's form is checked before beginEntry, so a non-object raises
// even where the sink would have skipped it.
void readRegionSection(const Json& section, RegionSink& sink) {
    constexpr std::string_view name = "ads_region_android";
    for (const auto& [selector, value] : sectionObject(section, name)) {
        const Json& entry = entryObject(selector, value, name);
        const std::string where = fmt::format("{}.{}", name, selector);
        const RegionEntryPlan plan = sink.beginEntry(selector);
        // A skipped entry gets no endEntry call, so a sink must not count on the two calls being
        // paired.
        if (plan.skip) continue;
        readPolicyKeys(entry, kRegionRows, where,
                       [&](size_t row, const PolicyValue& v) { sink.policyValue(row, v); });
        if (plan.matched)
            for (std::string_view key : kMatchedKeys)
                if (std::optional<int> v = memberInt(entry, key, where)) sink.matchedValue(key, *v);
        // Tested apart from `matched`: an entry with both flags delivers both groups, the matched
        // one first.
        if (plan.isDefault)
            for (std::string_view key : kDefaultKeys)
                if (std::optional<int> v = memberInt(entry, key, where)) sink.defaultValue(key, *v);
        // Entries after the stop are not looked at, so a malformed one among them raises nothing.
        if (!sink.endEntry()) break;
    }
}

void readRegion2Section(const Json& section, const std::function<bool(const std::string&)>& fits,
                        const std::function<void(size_t row, const PolicyValue& value)>& apply) {
    constexpr std::string_view name = "ads_region2_android";
    for (const auto& [selector, value] : sectionObject(section, name)) {
        const Json& entry = entryObject(selector, value, name);
        // The walk goes on after a fitting entry; when several fit, `apply` gets the rows of each
        // in turn, and the later entry has the last word on a shared key if the caller overwrites.
        if (!fits(selector)) continue;
        readPolicyKeys(entry, kRegion2Rows, fmt::format("{}.{}", name, selector), apply);
    }
}

void readDefaultIds(const Json& section, const std::function<void(IdNetwork)>& network,
                    const std::function<void(IdNetwork, IdSlot, const std::string& id)>& id) {
    constexpr std::string_view name = "admob_defaultid_android";
    struct Member {
        std::string_view name;
        IdNetwork network;
    };
    constexpr Member kMembers[] = {
        {"admob", IdNetwork::Admob}, {"applovin", IdNetwork::Applovin}, {"iron", IdNetwork::Iron}};
    for (const auto& [member, value] : sectionObject(section, name)) {
        const Member* known = nullptr;
        for (const Member& m : kMembers)
            if (m.name == member) known = &m;
        // Unknown members are passed over before their form is checked, so they may hold a value
        // of any kind.
        if (!known) continue;
        const Json& ids = entryObject(member, value, name);
        // Called even when the member holds no ids, which lets the caller act on the network's
        // mere presence.
        network(known->network);
        // The text check comes before the slot is chosen, so a non-text value raises even under a
        // key that matches no slot.
        for (const auto& [key, text] : *ids.asDict()) {
            if (!text.isText())
                throw RemoteValueError(
                    fmt::format("{}.{}.{}: {} is not a text", name, member, key, text.dump()));
            // The order of the tests decides: a key such as "cf_full_img_1" also contains
            // "cf_full", so FullImg must be tried first. For the other two networks that same key
            // falls through to Full.
            std::optional<IdSlot> slot;
            if (engine::contains(key, "cf_banner"))
                slot = IdSlot::Banner;
            else if (engine::contains(key, "cf_open"))
                slot = IdSlot::Open;
            else if (known->network == IdNetwork::Admob && engine::contains(key, "cf_full_img"))
                slot = IdSlot::FullImg;
            else if (engine::contains(key, "cf_full"))
                slot = IdSlot::Full;
            else if (engine::contains(key, "cf_gift"))
                slot = IdSlot::Gift;
            if (slot) id(known->network, *slot, text.text());
        }
    }
}

// Example: "home" with list "a,b" and no index, then "shop" with index 2 and list "c", give
// entries "home,-1,a,b#shop,2,c" and lastList "c". An empty object leaves both strings empty.
KindPlacements placementEntries(const Json& placements, std::string_view where) {
    if (!placements.isDict())
        throw RemoteValueError(
            fmt::format("{}: {} is not an object of placements", where, placements.dump()));
    KindPlacements out;
    for (const auto& [placement, value] : *placements.asDict()) {
        const std::string at = fmt::format("{}.{}", where, placement);
        if (!value.isDict()) throw RemoteValueError(fmt::format("{}: {} is not an object", at, value.dump()));
        const int idx = memberInt(value, "idx_high_priority", at).value_or(kNoHighPriority);
        std::optional<std::optional<std::string>> list = memberText(value, "list", at);
        // An absent list and a null one are both errors here, unlike the index, which has a
        // fallback.
        if (!list || !*list)
            throw RemoteValueError(fmt::format("{}: the placement has no \"list\" text", at));
        if (!out.entries.empty()) out.entries += '#';
        out.entries += placement + "," + std::to_string(idx) + "," + **list;
        out.lastList = **list;
    }
    return out;
}

// A kind is handed over only after all its placements were read, so a bad placement withholds its
// whole kind, while the kinds before it have already been delivered.
void readIdsPlacement(const Json& section,
                      const std::function<void(const std::string& kind, const KindPlacements&)>& kind) {
    constexpr std::string_view name = "cf_ids_placement";
    for (const auto& [key, value] : sectionObject(section, name))
        kind(key, placementEntries(value, fmt::format("{}.{}", name, key)));
}

void readFloorSection(const Json& section, const std::function<bool(const std::string&)>& fits,
                      const std::function<void(FloorKind, const std::optional<std::string>&)>& floor) {
    // Serves only as the label in error messages, because one reader handles more than one
    // section.
    constexpr std::string_view name = "floor section";
    struct Kind {
        std::string_view key;
        FloorKind kind;
    };
    constexpr Kind kKinds[] = {
        {"cf_banner", FloorKind::Banner}, {"cf_full", FloorKind::Full}, {"cf_gift", FloorKind::Gift}};
    for (const auto& [selector, value] : sectionObject(section, name)) {
        const Json& entry = entryObject(selector, value, name);
        if (!fits(selector)) continue;
        const std::string where = fmt::format("{}.{}", name, selector);
        // Keys are matched exactly and in table order. An absent kind causes no call; a null text
        // does cause one, with an empty optional.
        for (const Kind& k : kKinds)
            if (std::optional<std::optional<std::string>> text = memberText(entry, k.key, where))
                floor(k.kind, *text);
    }
}

bool selectorHasCountry(std::string_view selector, std::string_view code) {
    return engine::contains(selector, code);
}

// Example: the part "Summer_Sale_fb" yields the prefix "summer_sale", fits the campaign
// "summer_sale_01" if `sameSource` accepts "fb", and is returned as "Summer_Sale_fb".
std::optional<std::string> campaignPart(std::string_view selector, std::string_view campaign,
                                        const std::function<bool(std::string_view)>& sameSource) {
    for (const std::string& part : engine::split(selector, ',', engine::SplitMode::DropEmpty)) {
        const std::vector<std::string> pieces = engine::split(engine::lowerCaseUtf8(part), '_');
        std::string prefix = pieces[0];
        // With "any" as second piece the prefix stays at the first one: "summer_any" fits whatever
        // starts with "summer_".
        if (pieces.size() >= 2 && pieces[1] != "any") prefix += "_" + pieces[1];
        // The added "_" makes the prefix end on a whole piece, so "summer" does not fit
        // "summertime_1".
        const bool fits = engine::startsWith(campaign, prefix + "_") || prefix == "cany";
        if (!fits) continue;
        // Without a `sameSource` function, a part that names a source never fits; the search then
        // moves on to the next part.
        if (pieces.size() >= 3 && !(sameSource && sameSource(pieces[2]))) continue;
        return part;
    }
    return std::nullopt;
}

}  // namespace muster
