/*
 * Fills the AdMob adapter's placement tables from two texts, the configuration's value and the
 * build's own entry, by walking one constant row per kind. Control runs from buildAll or
 * rebuildChanged to build, which picks the row and catches what a table's build throws, then to
 * buildTable, which applies the entries, adds derived copies and sends stored settings on. The
 * tables and the new-ids flags belong to the adapter; no state is kept here between calls. A build
 * does not empty its table first, so a rebuild works on the placements and ids already there.
 */
#include "ads/admob/setup/AdmobPlacements.h"

#include <exception>
#include <memory>
#include <vector>

#include "ads/admob/AdsAdmobMy.h"
#include "ads/core/AdKeys.h"
#include "ads/core/contract/PlacementEntry.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/core/Log.h"
#include "platform/text/Strings.h"

namespace muster {

namespace {

using Admob = AdIdsConfig::Admob;
using Extra = AdmobExtraStep;
using O = ObjectAdsCf;
using A = AdsAdmobMy;
using B = AdsBase;

// Also the mark by which addNativeTwins tells a twin from an original: a placement configured with
// this ending gets no twin of its own.
constexpr std::string_view kTwinSuffix = "_more";

// The rows must stand in the order of AdmobKind, because build finds a row by using the kind as
// its index. A kind added to the enum without a row here still compiles, and leaves a last row of
// null pointers.
const std::array<AdmobKindRow, kAdmobKinds> kRows{{
    {AdmobKind::OpenAd, &B::dicPLOpenAd, &O::adCfPlacementOpen, Admob::OpenAd,
     [](A& a) -> bool& { return a.openadisnew; }, "mysdk: ads full admobmy init adCfPlacementOpen=",
     "mysdk: ads full openad admobmy initopenad ex=", "mysdk: ads admob rcv new open", Extra::None},
    {AdmobKind::Banner, &B::dicPLBanner, &O::adCfPlacementBanner, Admob::Banner,
     [](A& a) -> bool& { return a.bnnmisnew; }, "mysdk: ads bn admobmy adCfPlacementBanner=",
     "mysdk: ads bn admobmy initBanner ex=", "mysdk: ads admob rcv new bn", Extra::None},
    {AdmobKind::BannerNative, &B::dicPLBnNt, &O::adCfPlacementBnNt, Admob::BannerNative,
     [](A& a) -> bool& { return a.bnntisnew; }, "mysdk: ads bnnt admobmy adCfPlacementBnNt=",
     "mysdk: ads bnnt admobmy initBnNt ex=", "mysdk: ads admob rcv new bnnt", Extra::BannerNativeMedia},
    {AdmobKind::NativeCollapse, &B::dicPLNativeCl, &O::adCfPlacementNattiveCl, Admob::NativeCollapse,
     [](A& a) -> bool& { return a.bnntclisnew; }, "mysdk: ads ntcl admobmy init stepFloorECPMNativeCl=",
     "mysdk: ads ntcl admobmy initNativeCl ex=", "mysdk: ads admob rcv new ntcl", Extra::NativeCollapse},
    {AdmobKind::BannerCollapse, &B::dicPLCl, &O::adCfPlacementCollapse, Admob::Collapse,
     [](A& a) -> bool& { return a.bnclisnew; }, "mysdk: ads bncl admobmy adCfPlacementCollapse=",
     "mysdk: ads bncl admobmy initBanner collapse ex=", "mysdk: ads admob rcv new open cl",
     Extra::BannerCollapse},
    {AdmobKind::Rect, &B::dicPLRect, &O::adCfPlacementRect, Admob::Rect,
     [](A& a) -> bool& { return a.bnrectisnew; }, "mysdk: ads rect admobmy adCfPlacementRect=",
     "mysdk: ads rect admobmy initBanner Rect ex=", "mysdk: ads admob rcv new rect", Extra::None},
    {AdmobKind::Native, &B::dicPLNative, &O::adCfPlacementNative, Admob::Native, nullptr,
     "mysdk: ads native admobmy init stepFloorECPMNative=", "mysdk: ads native admobmy initBanner ex=",
     nullptr, Extra::NativeTwins},
    {AdmobKind::NativeFull, &B::dicPLNtFull, &O::adCfPlacementNtFull, Admob::NativeFull,
     [](A& a) -> bool& { return a.nativefullisnew; }, "mysdk: ads full nt admobmy init adCfPlacementNtFull=",
     "mysdk: ads full nt admobmy initNativeFull ex=", "mysdk: ads admob rcv new ntfull", Extra::NativeFull},
    {AdmobKind::NativeIconFull, &B::dicPLNtIcFull, &O::adCfPlacementNtIcFull, Admob::NativeIconFull,
     [](A& a) -> bool& { return a.nativeicfullisnew; },
     "mysdk: ads full nt admobmy init adCfPlacementNtIcFull=",
     "mysdk: ads full nt admobmy initNativeFull ex=", "mysdk: ads admob rcv new nticfull", Extra::NativeFull},
    {AdmobKind::Full, &B::dicPLFull, &O::adCfPlacementFull, Admob::FullAll,
     [](A& a) -> bool& { return a.fullisnew; }, "mysdk: ads full admobmy init adCfPlacementFull=",
     "mysdk: ads full admobmy initFull ex=", "mysdk: ads admob rcv new full", Extra::None},
    {AdmobKind::FullRwInter, &B::dicPLFullRwInter, &O::adCfPlacementFullRwInter, Admob::FullRwInter,
     [](A& a) -> bool& { return a.fullRwInterisnew; },
     "mysdk: ads full admobmy init adCfPlacementFullRwInter=", "mysdk: ads full admobmy initFullRwInter ex=",
     "mysdk: ads admob rcv new full Rw Inter", Extra::None},
    {AdmobKind::FullRwRw, &B::dicPLFullRwRw, &O::adCfPlacementFullRwRw, Admob::FullRwRw,
     [](A& a) -> bool& { return a.fullRwRwisnew; }, "mysdk: ads full admobmy init adCfPlacementFullRwRw=",
     "mysdk: ads full admobmy initFullRwRw ex=", "mysdk: ads admob rcv new full Rw Rw", Extra::None},
    {AdmobKind::Gift, &B::dicPLGift, &O::adCfPlacementGift, Admob::Gift,
     [](A& a) -> bool& { return a.giftisnew; }, "mysdk: ads gift admobmy init adCfPlacementGift=",
     "mysdk: ads gift admobmy initGift ex=", "mysdk: ads admob rcv new gift", Extra::GiftList},
}};

const PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}

// A missing configuration and an unset value both come out as empty text, which the builds take as
// nothing to apply and rebuildChanged as nothing new.
std::string remoteOf(const AdmobKindRow& row, const ObjectAdsCf* config) {
    if (!config) return {};
    return (config->*row.remote).value_or("");
}

// Applies one entry; one whose high-priority index is no number is skipped whole, with the
// kind's failure line, before any of its names is touched.
template <class T>
void applyEntry(std::string_view failureLine, PlacementMap<T>& table, std::string_view entry, bool replace) {
    std::optional<PlacementEntryFields> fields = splitPlacementEntry(entry);
    if (!fields) return;
    try {
        // The number read is dropped: the call is made for its exception, so that addAdPlacement
        // starts only on an entry whose index can be read.
        readHighPriority(fields->highPriority, entry);
    } catch (const PlacementEntryError& e) {
        engine::Log::error(std::string(failureLine) + e.what());
        return;
    }
    AdsBase::addAdPlacement(table, entry, replace);
}

// Entries are joined by '#' and applied from left to right. An unreadable index stops only its own
// entry; any other exception ends the loop and, in a kind's build, reaches the catch in build.
template <class T>
void applyEntries(std::string_view failureLine, PlacementMap<T>& table, std::string_view value,
                  bool replace) {
    for (const std::string& entry : engine::split(value, '#')) applyEntry(failureLine, table, entry, replace);
}

// Makes `copy` a fresh copy of `source` named `name`, keeping the state of the ids it already
// knew and its own other ids after the source's.
template <class T>
size_t refreshCopy(T& copy, const T& source, const std::string& name) {
    // Moved out before coppyFrom runs, since the list is then taken to hold the source's units.
    // With source ids a, b and former ids b, c the result is a, b, c, where b has its former state
    // back and the return value is 1, for c.
    std::vector<AdECPMItem> former = std::move(copy.adECPM.list);
    copy.coppyFrom(source);
    copy.placement = name;
    std::vector<AdECPMItem>& units = copy.adECPM.list;
    // Fixed before the loop, so that former ids appended below are neither searched as if they
    // were the source's nor left out of the count returned.
    const size_t fromSource = units.size();
    for (AdECPMItem& old : former) {
        bool known = false;
        for (size_t i = 0; i < fromSource; ++i)
            if (units[i].adsId == old.adsId) {
                units[i].coppyFrom(old);
                known = true;
                break;
            }
        if (!known) units.push_back(std::move(old));
    }
    return units.size() - fromSource;
}

// `copy` under `name` in the table: made from `source` when absent, else refreshed from it.
// Returns the number of the copy's own ids kept after the source's.
template <class T>
size_t copyInto(PlacementMap<T>& table, const T& source, const std::string& name) {
    if (auto* existing = table.find(name)) return refreshCopy(**existing, source, name);
    auto copy = std::make_unique<T>();
    copy->coppyFrom(source);
    // Named after the copy, so that the record carries its own name whatever coppyFrom wrote.
    copy->placement = name;
    table.set(name, std::move(copy));
    return 0;
}

// Gives each native placement a second record with the same ids under its name plus the suffix. A
// twin that is already in the table is refreshed, so its own ids stay behind those of the
// original.
void addNativeTwins(PlacementMap<AdPlacementNative>& table) {
    // Collected first because copyInto may add to the table, which must not change while it is
    // being walked. With "a", "a_more" and "b" in the table, the originals are "a" and "b";
    // "a_more" is refreshed and "b_more" is made.
    std::vector<AdPlacementNative*> originals;
    for (const auto& [name, record] : table)
        if (!engine::endsWith(name, kTwinSuffix)) originals.push_back(record.get());
    for (AdPlacementNative* original : originals)
        copyInto(table, *original, std::string(original->placement) + std::string(kTwinSuffix));
}

// Returns the number of ids of the copy kept after those of "full_default".
size_t addSecondFullCopy(PlacementMap<AdPlacementFull>& table, bool entryNamesIt) {
    auto* full = table.find(placement_names::kFullDefault);
    if (!full) return 0;
    // Points at the record and not at its place in the table, so adding the copy cannot pull the
    // source away with the slot.
    AdPlacementFull* source = full->get();
    const std::string name(placement_names::kFull2Default);
    // Both conditions are needed. A copy that an entry names keeps the ids that entry gave it, but
    // when the entry was skipped as unreadable the table has no such placement, and it is still
    // made from the source.
    if (table.find(name) && entryNamesIt) return 0;
    return copyInto(table, *source, name);
}

}  // namespace

void buildFullTable(PlacementMap<AdPlacementFull>& table, std::string_view remote, std::string_view builtIn,
                    std::string_view failureLine) {
    if (!remote.empty()) applyEntries(failureLine, table, remote, true);
    applyEntries(failureLine, table, builtIn, false);
    const std::string_view second = placement_names::kFull2Default;
    // Whether an entry names the copy is a plain text search over both values, done after both
    // were applied, so that the source already has its final ids when it is copied.
    const size_t kept = addSecondFullCopy(table, remote.find(second) != std::string_view::npos ||
                                                     builtIn.find(second) != std::string_view::npos);
    if (kept > 0) engine::Log::info("ads full admobmy init pl=2.count=" + std::to_string(kept));
}

const std::array<AdmobKindRow, kAdmobKinds>& admobKindRows() {
    return kRows;
}

void AdmobPlacements::emptyAll() {
    // The variant holds one of three member-pointer types, so the visitor is generic and reaches
    // each table through the adapter.
    for (const AdmobKindRow& row : kRows)
        std::visit([this](auto member) { (owner_.*member).clear(); }, row.table);
}

void AdmobPlacements::buildAll(const ObjectAdsCf* config) {
    for (const AdmobKindRow& row : kRows) build(row.kind, config);
}

// Runs one row against the adapter's table. Its catch keeps a failing kind from stopping the kinds
// after it in buildAll; entries applied before the failure stay in the table, while the rest of
// that kind's build is skipped.
void AdmobPlacements::build(AdmobKind kind, const ObjectAdsCf* config) {
    if (owner_.adsType != 0) return;
    const AdmobKindRow& row = kRows[size_t(kind)];
    const std::string remote = remoteOf(row, config);
    try {
        std::visit([&](auto member) { buildTable(row, owner_.*member, remote); }, row.table);
    } catch (const std::exception& e) {
        engine::Log::error(std::string(row.failureLine) + e.what());
    }
    // The collapsible native's click area goes to the plug-in even when its table failed.
    if (row.extra == Extra::NativeCollapse) owner_.setCfNtCl(prefs().get(ad_keys::kNativeCollapseClick));
}

template <class T>
void AdmobPlacements::buildTable(const AdmobKindRow& row, PlacementMap<T>& table, const std::string& remote) {
    engine::Log::info(std::string(row.startLine) + remote);
    if (!remote.empty()) applyEntries(row.failureLine, table, remote, true);
    const std::string builtIn = AdIdsConfig::shipped().entry(row.builtIn);
    applyEntries(row.failureLine, table, builtIn, false);
    // The test on the type is made at compile time because addNativeTwins accepts native tables
    // only; the test on the row then picks the one native kind that has twins.
    if constexpr (std::is_same_v<T, AdPlacementNative>) {
        if (row.extra == Extra::NativeTwins) addNativeTwins(table);
    }
    if constexpr (std::is_same_v<T, AdPlacementFull>) {
        if (row.extra == Extra::NativeFull) {
            // The same text search as in buildFullTable, here for the two native full-screen
            // kinds, with the number of kept ids left unused.
            const std::string_view second = placement_names::kFull2Default;
            addSecondFullCopy(
                table, remote.find(second) != std::string::npos || builtIn.find(second) != std::string::npos);
        }
        if (row.extra == Extra::GiftList)
            for (const auto& [name, record] : table) {
                std::string line = "mysdk: ads gift admobmy init pl=" + name + ";";
                for (const AdECPMItem& unit : record->adECPM.list) line += unit.adsId + ",";
                engine::Log::info(line);
            }
    }
    if (row.extra == Extra::NativeCollapse)
        engine::Log::info("mysdk: ads ntcl admobmy init dicPLNativeCl=" + std::to_string(table.size()));
    // Counted after the twins were added: three placements without twins are logged as 6.
    if (row.extra == Extra::NativeTwins)
        engine::Log::info("mysdk: ads native admobmy init dicPLNative=" + std::to_string(table.size()));
    // Comes last, so an exception from the entries or copies above also skips these settings.
    extraStep(row);
}

// Reads the stored settings afresh at each build and hands them to the adapter. The steps that do
// nothing here are done in buildTable or build.
void AdmobPlacements::extraStep(const AdmobKindRow& row) {
    switch (row.extra) {
        case Extra::BannerNativeMedia:
            owner_.setTypeBnnt(prefs().get(ad_keys::kBannerNativeMedia));
            break;
        case Extra::BannerCollapse:
            // The collapsible native's grid travels with the collapsible banner's build, so
            // rebuilding the native kind alone does not send it again.
            owner_.setCfNtClFbExcluse(prefs().get(ad_keys::kNativeCollapseFbExclude));
            break;
        case Extra::NativeFull:
            // Two rows carry this step, so a full build sends both settings twice.
            owner_.setCfNtFull(prefs().get(ad_keys::kNativeFullClick));
            owner_.setCfNtFullFbExcluse(prefs().get(ad_keys::kNativeFullFbExclude));
            break;
        case Extra::None:
        case Extra::NativeCollapse:
        case Extra::NativeTwins:
        case Extra::GiftList:
            break;
    }
}

// Looks for additions only. If the table has placement p with ids x and y, a value giving p the
// ids x;z returns true because of z, while one giving it just x returns false, as would the same
// ids in another order.
template <class T>
bool AdmobPlacements::namesSomethingNew(const PlacementMap<T>& table, std::string_view value) {
    for (const std::string& entry : engine::split(value, '#')) {
        std::optional<PlacementEntryFields> fields = splitPlacementEntry(entry);
        if (!fields) continue;
        const std::vector<std::string> ids = engine::split(fields->ids, ';');
        for (const std::string& name : fields->names) {
            const auto* record = table.find(name);
            if (!record) return true;
            for (const std::string& id : ids)
                if (!(*record)->adECPM.isContainAdId(id)) return true;
        }
    }
    return false;
}

// Works in three passes: clear the flags, compare, rebuild. A kind must be compared before it is
// built, since its build adds the very names and ids the comparison looks for.
void AdmobPlacements::rebuildChanged(const ObjectAdsCf& config) {
    for (const AdmobKindRow& row : kRows)
        if (row.newIds) row.newIds(owner_) = false;
    for (const AdmobKindRow& row : kRows) {
        if (!row.newIds) continue;
        const std::string remote = remoteOf(row, &config);
        // A kind without a value keeps its flag cleared, so its table is left as it is.
        if (remote.empty()) continue;
        if (std::visit([&](auto member) { return namesSomethingNew(owner_.*member, remote); }, row.table))
            row.newIds(owner_) = true;
    }
    for (const AdmobKindRow& row : kRows) {
        // A row without a flag passes this test, so the in-engine native table is rebuilt even
        // when its value is empty.
        if (row.newIds && !row.newIds(owner_)) continue;
        if (row.rebuildLine) engine::Log::info(row.rebuildLine);
        build(row.kind, &config);
    }
}

// The template's body is in this source file, so other files can link only to the instantiations
// made here, one for each record type a row's table can have.
template bool AdmobPlacements::namesSomethingNew(const PlacementMap<AdPlacementFull>&, std::string_view);
template bool AdmobPlacements::namesSomethingNew(const PlacementMap<AdPlacementBanner>&, std::string_view);
template bool AdmobPlacements::namesSomethingNew(const PlacementMap<AdPlacementNative>&, std::string_view);

}  // namespace muster
