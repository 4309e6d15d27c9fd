/*
 * Turns the JSON table of ad-unit ids into ";"-joined texts and builds AdMob's default placement
 * entries from them. load reads the resource, passes its text to parse, logs what went wrong and
 * leaves the result with the engine, where shipped finds it; until load has run, shipped has no
 * ids to give. parse goes on after most mistakes, so that one run reports many, and drops the
 * whole table if it noted one. The partner keys take another way: each call reads them from the
 * app's configuration.
 */
#include "ads/core/AdIdsConfig.h"

#include "foundation/PerEngine.h"
#include "platform/core/Log.h"
#include "platform/device/AppKeys.h"
#include "platform/device/AppValues.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"

namespace muster {

namespace {

using Admob = AdIdsConfig::Admob;
using Floor = AdIdsConfig::Floor;

constexpr std::string_view kAdmobMark = "ca-app-pub";
// The placement-entry grammar's separators, which no id may hold.
constexpr std::string_view kSeparators = ",;#";
// Ids in one floor list, and also the number of rows each network has in kFloorRows: parse uses it
// for both.
constexpr size_t kFloorLength = 3;
constexpr size_t kIronLength = 3;  // ironSource's ids per kind

// The engine's copy of the table it loaded.
struct ShippedTable {
    AdIdsConfig table;
};

struct AdmobRow {
    const char* member;
    const char* placements;  // the default placement entry's names
    // An exact count, not a maximum: idList refuses a list with fewer or more.
    size_t ids;
};
// In the order of AdIdsConfig::Admob. Native's default adds a second entry without ids.
constexpr std::array<AdmobRow, size_t(Admob::Count)> kAdmobRows = {{
    {"app_open", "openad_default", 1},
    {"banner", "bn_default", 1},
    {"collapse", "cl_default", 1},
    {"rect", "rect_splash", 1},
    {"banner_native", "bn_default", 1},
    {"native_collapse", "cl_default", 1},
    {"native", "nt_default", 1},
    {"native_full", "full_default", 1},
    {"native_icon_full", "full_default", 1},
    {"full_image", "full_default", 1},
    {"full", "full_default", 1},
    {"full_rewarded_inter", "full_default", 2},
    {"full_rewarded", "full_default", 2},
    {"gift", "gift_default", 1},
}};
// The leading "#" parts it from the entry before. With the id X the whole text is
// "nt_default,-1,X#nt_chooseAge;nt_chooseLanguage,-1,", whose last part stays empty.
constexpr std::string_view kNativeNoIdsEntry = "#nt_chooseAge;nt_chooseLanguage,-1,";

struct FloorRow {
    const char* network;
    const char* member;
};
// In the order of AdIdsConfig::Floor: parse fills floors_ by row number and floor() reads it by
// enum value. A network's rows stay together, three each.
constexpr std::array<FloorRow, size_t(Floor::Count)> kFloorRows = {{
    {"mytarget", "banner"},
    {"mytarget", "full"},
    {"mytarget", "gift"},
    {"yandex", "banner"},
    {"yandex", "full"},
    {"yandex", "gift"},
}};

struct UnitRow {
    const char* network;
    const char* member;
};
// In the order of AdIdsConfig::Unit, which indexes units_. Rows of one network stay neighbours, or
// parse would report its absence more than once.
constexpr std::array<UnitRow, size_t(AdIdsConfig::Unit::Count)> kUnitRows = {{
    {"ironsource", "banner"},
    {"ironsource", "full"},
    {"ironsource", "gift"},
}};

// One id as the entry grammar can carry it; `what` names it in a mistake.
bool soundId(const engine::TableReader& r, const std::string& id, const std::string& what) {
    if (id.empty()) return r.fail(what + " is empty"), false;
    // Entries are cut at these characters, so an id "a;b" would later pass for two ids.
    if (id.find_first_of(kSeparators) != std::string::npos)
        return r.fail(what + " \"" + id + "\" holds one of \",;#\""), false;
    return true;
}

// The list member `key` of exactly `count` ids, ";"-joined; AdMob's must carry its mark.
std::string idList(const engine::TableReader& r, const char* key, size_t count, bool admob) {
    const engine::Json::List& list = r.list(key);
    if (!r[key].isList()) return {};  // missing or of another kind: already noted
    if (list.size() != count) {
        r.fail(std::string("\"") + key + "\" needs " + std::to_string(count) + " ids, not " +
               std::to_string(list.size()));
        return {};
    }
    std::string joined;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string what = std::string("\"") + key + "\" id " + std::to_string(i);
        if (!list[i].isText()) {
            r.fail(what + " is not a text");
            continue;
        }
        const std::string id = list[i].text();
        if (!soundId(r, id, what)) continue;
        // The mark may stand anywhere in the id, not just at its start.
        if (admob && id.find(kAdmobMark) == std::string::npos)
            r.fail(what + " \"" + id + "\" is no AdMob id (it lacks \"ca-app-pub\")");
        // The index decides the separator: three ids give "a;b;c". A rejected id may leave a gap
        // in the text, but its mistake makes parse drop the table anyway.
        joined += (i ? ";" : "") + id;
    }
    return joined;
}

}  // namespace

AdIdsConfig AdIdsConfig::parse(std::string_view text, const std::string& file, engine::TableErrors& errors) {
    AdIdsConfig table;
    // The caller's list may already hold mistakes of other tables; only those added from here on
    // count against this one.
    const size_t before = errors.size();
    std::optional<engine::Json> doc = engine::readTableText(text, file, errors);
    if (!doc) return table;
    const engine::TableReader top(*doc, file, errors);
    const engine::TableReader plugin = top.entry(top["plugin"], file + ": plugin");
    if (!plugin.isObject()) {
        plugin.fail("not an object");
    } else {
        table.pluginOpenAd_ = plugin.text("app_open");
        // Only a text is checked here, and no AdMob mark is asked of this id.
        if (plugin["app_open"].isText()) soundId(plugin, table.pluginOpenAd_, "\"app_open\"");
    }
    const engine::TableReader admob = top.entry(top["admob"], file + ": admob");
    if (!admob.isObject()) {
        admob.fail("not an object");
    } else {
        for (size_t k = 0; k < kAdmobRows.size(); ++k)
            table.admobIds_[k] = idList(admob, kAdmobRows[k].member, kAdmobRows[k].ids, true);
        table.admobImmersive_ = idList(admob, "immersive", 1, true);
    }
    for (size_t f = 0; f < kFloorRows.size(); ++f) {
        const engine::TableReader network =
            top.entry(top[kFloorRows[f].network], file + ": " + kFloorRows[f].network);
        if (!network.isObject()) {
            // A network's three rows read the same object, so its absence is reported at rows 0
            // and 3 only.
            if (f % kFloorLength == 0) network.fail("not an object");
            continue;
        }
        table.floors_[f] = idList(network, kFloorRows[f].member, kFloorLength, false);
    }
    for (size_t u = 0; u < kUnitRows.size(); ++u) {
        const engine::TableReader network =
            top.entry(top[kUnitRows[u].network], file + ": " + kUnitRows[u].network);
        if (!network.isObject()) {
            // Reports a network once, at the first of its rows, by comparing with the row before.
            if (u == 0 || std::string_view(kUnitRows[u - 1].network) != kUnitRows[u].network)
                network.fail("not an object");
            continue;
        }
        table.units_[u] = idList(network, kUnitRows[u].member, kIronLength, false);
    }
    // All or nothing: one bad id also discards the good ones, so no caller works with a
    // half-filled table.
    if (errors.size() != before) return AdIdsConfig();
    return table;
}

AdIdsConfig AdIdsConfig::load(engine::Engine& engine, engine::TableErrors& errors) {
    const size_t before = errors.size();
    std::optional<std::string> text;
    // With no files service the text stays unset and is reported just like a file that cannot be
    // read.
    if (auto* files = engine.service<engine::Files>()) text = files->readResource(kAdIdsFile);
    AdIdsConfig table;
    if (!text)
        errors.push_back(std::string(kAdIdsFile) + ": cannot be read");
    else
        table = parse(*text, kAdIdsFile, errors);
    // Starts at this load's first mistake, so that earlier ones are not logged again.
    for (size_t i = before; i < errors.size(); ++i) engine::Log::error("content: " + errors[i]);
    // Stored after a failed load too: the table without ids then replaces the one loaded before.
    engine.serviceOrMake<ShippedTable>().table = table;
    return table;
}

const AdIdsConfig& AdIdsConfig::shipped() {
    return perEngine<ShippedTable>().table;
}

std::string AdIdsConfig::AdvertyApiKey() {
    return engine::AppKeys::read(kBillboardKeyMember);
}

std::string AdIdsConfig::IronSourceAppKey() {
    return engine::AppKeys::read(kIronSourceKeyMember);
}

std::string AdIdsConfig::OdeeoAppkey() {
    return engine::AppKeys::read(kAudioKeyMember);
}

std::string AdIdsConfig::OdeeoPlacementId() {
    // May be called with no engine running; the answer is then an empty text.
    engine::Engine* engine = engine::Engine::currentOrNull();
    return engine ? engine::AppValues::of(*engine).get(kAudioPlacementMember) : std::string();
}

// A kind with the ids A and B gives "full_default,-1,A;B"; in a table without ids the part after
// the last comma is empty. The kind must be below Count, as it indexes both arrays unchecked.
std::string AdIdsConfig::entry(Admob kind) const {
    const AdmobRow& row = kAdmobRows[size_t(kind)];
    std::string text = std::string(row.placements) + ",-1," + admobIds_[size_t(kind)];
    if (kind == Admob::Native) text += kNativeNoIdsEntry;
    return text;
}

}  // namespace muster
