#pragma once
// The AdMob adapter's thirteen placement tables: how each is built from the ads configuration in
// force and from the build's own entry of its kind, and which kinds a new configuration changes.
// One row per kind says everything that differs between kinds (its table, its configuration
// value, its built-in entry, its log lines, its new-ids flag and its extra step); the steps
// themselves are written once. Main thread only.
//
// A build applies the configuration's entries replacing ids (known ids keep their state, ids that
// left the value stay behind the new ones), then the built-in entry adding only missing ids, then
// the kind's extra step. An entry that cannot be read is skipped alone, with the kind's failure
// line; the kind's other entries, its built-in entry and its extra step still apply.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "ads/core/AdIdsConfig.h"
#include "ads/core/AdsBase.h"
#include "ads/core/policy/ObjectAdsCf.h"

namespace muster {

class AdsAdmobMy;

// The kinds, in the order the tables are built.
enum class AdmobKind {
    OpenAd,
    Banner,
    BannerNative,
    NativeCollapse,
    BannerCollapse,
    Rect,
    Native,
    NativeFull,
    NativeIconFull,
    Full,
    FullRwInter,
    FullRwRw,
    Gift,
    Count
};
inline constexpr size_t kAdmobKinds = size_t(AdmobKind::Count);

// What a kind's build adds after its entries.
enum class AdmobExtraStep {
    None,
    BannerNativeMedia,  // the stored media switch to the plug-in
    NativeCollapse,     // the table's count; the click area, even after a failed build
    BannerCollapse,     // the collapsible native's exclusion grid
    NativeTwins,        // "_more" twins, then the table's count
    NativeFull,         // the "full_2_default" copy, the click area and the exclusion grid
    GiftList,           // every placement with its ids, to the log
};

struct AdmobKindRow {
    AdmobKind kind;
    std::variant<PlacementMap<AdPlacementFull> AdsBase::*, PlacementMap<AdPlacementBanner> AdsBase::*,
                 PlacementMap<AdPlacementNative> AdsBase::*>
        table;
    PolicyText ObjectAdsCf::*remote;
    AdIdsConfig::Admob builtIn;
    bool& (*newIds)(AdsAdmobMy&);  // the kind's new-ids flag; null: rebuilt at every new configuration
    const char* startLine;         // the configuration value follows
    const char* failureLine;       // the exception's text follows
    const char* rebuildLine;       // before a rebuild for a new configuration; null: none
    AdmobExtraStep extra;
};

// Builds a full-screen table as the interstitial kind's build does: the `remote` entries
// replacing ids, the `builtIn` entry adding only missing ones, then the "full_2_default" copy of
// "full_default" (made, or refreshed unless an entry names it). An entry whose high-priority
// index is no number is skipped alone, logged after `failureLine`. The low-floor adapter's build.
void buildFullTable(PlacementMap<AdPlacementFull>& table, std::string_view remote, std::string_view builtIn,
                    std::string_view failureLine);

// The thirteen rows, in build order.
const std::array<AdmobKindRow, kAdmobKinds>& admobKindRows();

class AdmobPlacements {
  public:
    explicit AdmobPlacements(AdsAdmobMy& owner) : owner_(owner) {}

    // Empties every table.
    void emptyAll();
    // Builds every kind, in order, from `config` (none: no configuration values).
    void buildAll(const ObjectAdsCf* config);
    // One kind's build step; nothing unless the adapter is network 0.
    void build(AdmobKind kind, const ObjectAdsCf* config);
    // A configuration received from remote configuration is in force: clears the new-ids flags,
    // sets those of the kinds whose values name a placement or an id the tables lack, and
    // rebuilds those kinds and the in-engine native table.
    void rebuildChanged(const ObjectAdsCf& config);
    // Whether the value names a placement longer than 2 characters that the table lacks, or an id
    // missing from a named placement the table has (an empty id part counts).
    template <class T>
    static bool namesSomethingNew(const PlacementMap<T>& table, std::string_view value);

  private:
    template <class T>
    void buildTable(const AdmobKindRow& row, PlacementMap<T>& table, const std::string& remote);
    void extraStep(const AdmobKindRow& row);

    AdsAdmobMy& owner_;
};

}  // namespace muster
