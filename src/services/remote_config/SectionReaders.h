#pragma once
// The readers of the JSON sections of remote configuration, as pure functions: each walks its
// section in the order of the text, checks every value's form, and hands what it read to its
// caller in that order, so that the caller's effects happen in the order the sections give and
// stop at the first malformed value (which raises RemoteValueError). They decide nothing about
// countries or campaigns: the caller answers, entry by entry, whether an entry applies.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/text/Json.h"

namespace muster {

// ---- the ad-policy sections ----

enum class PolicyForm { Int, IntMs, Text, TextCall, Interval, Object };

struct PolicyKeyRow {
    std::string_view key;
    PolicyForm form;
};

// One value read: an integer (milliseconds already for IntMs), a text that may be null, or an
// object that may be null.
using PolicyValue = std::variant<int, std::optional<std::string>, const engine::Json*>;

std::span<const PolicyKeyRow> regionPolicyKeys();
std::span<const PolicyKeyRow> region2PolicyKeys();

// Reads the keys of one entry present in `rows`, in the rows' order; `apply` gets the row's
// index and its value.
void readPolicyKeys(const engine::Json& entry, std::span<const PolicyKeyRow> rows, std::string_view where,
                    const std::function<void(size_t row, const PolicyValue& value)>& apply);

// What the caller decided for an entry of the per-country and per-campaign section.
struct RegionEntryPlan {
    bool skip = false;     // it has no target: its keys are not read
    bool matched = false;  // its country or campaign fits
    bool isDefault = false;
};

// The per-country and per-campaign ad policy ("ads_region_android"), entry by entry.
class RegionSink {
  public:
    virtual ~RegionSink() = default;
    // Chooses the entry's target (and logs it).
    virtual RegionEntryPlan beginEntry(const std::string& selector) = 0;
    virtual void policyValue(size_t row, const PolicyValue& value) = 0;
    // The keys with side effects, for matched entries and for the "default" entry.
    virtual void matchedValue(std::string_view key, int value) = 0;
    virtual void defaultValue(std::string_view key, int value) = 0;
    // Ends the entry; false stops the walk.
    virtual bool endEntry() = 0;
};

// The side-effect keys of matched entries and of the "default" entry, in their order.
std::span<const std::string_view> regionMatchedKeys();
std::span<const std::string_view> regionDefaultKeys();

void readRegionSection(const engine::Json& section, RegionSink& sink);

// The second-interstitial policy ("ads_region2_android"): every entry that `fits` applies.
void readRegion2Section(const engine::Json& section, const std::function<bool(const std::string&)>& fits,
                        const std::function<void(size_t row, const PolicyValue& value)>& apply);

// ---- ad-unit ids ----

enum class IdNetwork { Admob, Applovin, Iron };
enum class IdSlot { Banner, Open, FullImg, Full, Gift };

// The default ids per network ("admob_defaultid_android"): for each of the three known network
// members, each id key's slot by the first substring test that fits ("cf_banner", "cf_open",
// "cf_full_img" for AdMob alone, "cf_full", "cf_gift"); other keys and members are skipped.
// `network` is called once per known member, before its ids.
void readDefaultIds(const engine::Json& section, const std::function<void(IdNetwork)>& network,
                    const std::function<void(IdNetwork, IdSlot, const std::string& id)>& id);

// The placement entries of one ad kind ("cf_ids_placement"): "name,idx,list" joined by "#", idx
// being "idx_high_priority" or -1; and the last placement's list.
struct KindPlacements {
    std::string entries;
    std::string lastList;
};
KindPlacements placementEntries(const engine::Json& placements, std::string_view where);
void readIdsPlacement(const engine::Json& section,
                      const std::function<void(const std::string& kind, const KindPlacements&)>& kind);

// ---- floor steps ----

enum class FloorKind { Banner, Full, Gift };

// The myTarget or Yandex floor steps: every fitting entry's present kinds, a null text as null.
void readFloorSection(const engine::Json& section, const std::function<bool(const std::string&)>& fits,
                      const std::function<void(FloorKind, const std::optional<std::string>&)>& floor);

// ---- selectors ----

// Whether a selector names the country: it contains the code (an empty code is in every one).
bool selectorHasCountry(std::string_view selector, std::string_view code);
// The first ","-separated part of the selector that fits the campaign, as written: its lower-case
// "_" pieces give the prefix p1, or p1_p2 unless p2 is "any"; it fits when the campaign (as given)
// starts with prefix + "_" or the prefix is "cany", and a third piece must also name the media
// source (`sameSource`).
std::optional<std::string> campaignPart(std::string_view selector, std::string_view campaign,
                                        const std::function<bool(std::string_view)>& sameSource);

}  // namespace muster
