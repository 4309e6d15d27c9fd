/*
 * Applies the ads sections of a remote-configuration parse to the policy in force, the ad
 * adapters, the stored preferences and a few static settings. The section readers call back into
 * this code, which decides whether an entry fits the device and where each value goes; policy keys
 * reach their fields through tables indexed by row number. The per-country section also weighs the
 * campaign and, while attribution data is awaited, holds copies of its entries. Values are written
 * as they are read, so an exception leaves the earlier ones in place.
 */
#include "services/remote_config/RemoteSections.h"

#include <fmt/format.h>

#include "ads/admob/AdsAdmobMy.h"
#include "ads/admob/AdsAdmobMyLow.h"
#include "ads/core/AdKeys.h"
#include "ads/core/AdsBase.h"
#include "ads/core/AdsHelper.h"
#include "ads/ingame/billboard/networks/GoogleHelper.h"
#include "ads/networks/off/AdsAFbMy.h"
#include "ads/networks/off/AdsMaxMy.h"
#include "app/SDKManager.h"
#include "foundation/GameHelper.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/core/Log.h"
#include "services/ServiceKeys.h"
#include "services/analytics/AppsFlyerHelperScript.h"
#include "services/analytics/FIRhelper.h"
#include "services/event_log/LogEventManager.h"
#include "services/remote_config/PolicySectionKeys.h"
#include "services/remote_config/RemoteValues.h"
#include "services/remote_config/SectionReaders.h"

namespace muster::remote_sections {

using engine::Json;

namespace {
namespace skeys = service_keys;
namespace akeys = ad_keys;

const PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}

// The policy the sections write: the orchestrator's policy in force, or with no orchestrator a
// detached one that nothing reads.
ObjectAdsCf& policyInForce() {
    // Callers get a reference to the live policy, not a copy, so each assignment through it takes
    // effect at once. The detached policy is static and therefore keeps its values from one parse
    // to the next.
    if (AdsHelper* ads = AdsHelper::Instance()) return ads->currConfig;
    static ObjectAdsCf detached;
    return detached;
}

std::string countryCode() {
    GameHelper* device = GameHelper::Instance();
    return device ? device->countryCode : std::string();
}

const char* boolName(bool value) {
    return value ? "True" : "False";
}

// ---- applying a policy row ----

using Applier = void (*)(ObjectAdsCf& policy, const PolicyValue& value);

// The three accessors rely on the row's macro matching the kind of value the reader passes for
// that row; std::get throws on a mismatch, which ends the parse.
int asInt(const PolicyValue& v) {
    return std::get<int>(v);
}
const PolicyText& asText(const PolicyValue& v) {
    return std::get<PolicyText>(v);
}
const Json* asObject(const PolicyValue& v) {
    return std::get<const Json*>(v);
}

void stepShowNative(ObjectAdsCf& policy, const PolicyText& text) {
    policy.parSerStepNative(text);
}

// The second interstitial's native full-screen click areas, for AdMob (and the in-house MAX
// adapter) and for the Facebook adapter; each is stored whatever the adapters.
void nativeFullClick(ObjectAdsCf&, const PolicyText& text) {
    // An absent text is stored as the four letters "null", and the adapters below receive that
    // same string.
    const std::string value = text.value_or("null");
    prefs().set(akeys::kNativeFullClick, value);
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads) return;
    // The preference is already written when this throws. A present adapter of another type is no
    // error: the cast gives null and the call is skipped.
    if (!ads->adsAdmobMy) throw RemoteValueError("cf_ntfull_click: the AdMob adapter is absent");
    if (auto* admob = dynamic_cast<AdsAdmobMy*>(ads->adsAdmobMy.get())) admob->setCfNtFull(value);
    // dynamic_cast of a null pointer gives null, so a missing MAX adapter is passed over, unlike a
    // missing AdMob one.
    if (auto* maxMy = dynamic_cast<AdsMaxMy*>(ads->adsApplovinMaxMy.get())) maxMy->setCfNtFull(value);
}

void nativeFullClickFb(ObjectAdsCf&, const PolicyText& text) {
    const std::string value = text.value_or("null");
    prefs().set(skeys::kFbNativeFullClick, value);
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads) return;
    // Here a missing adapter is tolerated; the stored preference is then the only effect.
    if (auto* fb = dynamic_cast<AdsAFbMy*>(ads->adsFb.get())) fb->setCfNtFull(value);
}

// Each macro expands to a captureless lambda with a trailing comma, that is, one element of the
// tables below. The key argument is unused here but must stay, because the key lists pass it.
#define APPLY_INT(key, field) [](ObjectAdsCf& p, const PolicyValue& v) { p.field = asInt(v); },
#define APPLY_MS(key, field) APPLY_INT(key, field)
// The field is assigned first and the parser then works on the stored text, so the raw text stays
// in the policy beside whatever the parser derives.
#define APPLY_TEXT(key, field, parser)         \
    [](ObjectAdsCf& p, const PolicyValue& v) { \
        p.field = asText(v);                   \
        p.parser(p.field);                     \
    },
#define APPLY_TEXT_CALL(key, call) [](ObjectAdsCf& p, const PolicyValue& v) { call(p, asText(v)); },
#define APPLY_INTERVAL(key, field, isFull)            \
    [](ObjectAdsCf& p, const PolicyValue& v) {        \
        p.field = asText(v);                          \
        p.parserIntervalnumoverShow(p.field, isFull); \
    },
#define APPLY_OBJECT(key, parser) [](ObjectAdsCf& p, const PolicyValue& v) { p.parser(asObject(v)); },
// The row number handed to an applier is an index into its table, so a table must keep the order
// of its key list. Expanding the list itself guarantees this: a key added there gets its applier
// in the same position.
constexpr Applier kRegionAppliers[] = {MUSTER_REGION_POLICY_KEYS(
    APPLY_INT, APPLY_MS, APPLY_TEXT, APPLY_TEXT_CALL, APPLY_INTERVAL, APPLY_OBJECT)};
constexpr Applier kRegion2Appliers[] = {MUSTER_REGION2_POLICY_KEYS(
    APPLY_INT, APPLY_MS, APPLY_TEXT, APPLY_TEXT_CALL, APPLY_INTERVAL, APPLY_OBJECT)};
#undef APPLY_INT
#undef APPLY_MS
#undef APPLY_TEXT
#undef APPLY_TEXT_CALL
#undef APPLY_INTERVAL
#undef APPLY_OBJECT

// ---- the policy per country and campaign ----

class RegionApplier final : public RegionSink {
  public:
    // Picks where the entry's values will go. "default", a country match or a campaign match
    // selects the policy in force; a campaign match is tested even after a country match. An entry
    // matching none of these is skipped once attribution data is here, and otherwise is read into
    // a fresh copy that endEntry can hold. State from the previous entry is cleared first, or an
    // old match would leak into this one.
    RegionEntryPlan beginEntry(const std::string& selector) override {
        selector_ = selector;
        target_ = nullptr;
        fresh_.reset();
        campaignPart_.reset();
        matched_ = false;
        ObjectAdsCf& curr = policyInForce();
        if (selector == "default") {
            target_ = &curr;
            matched_ = true;
            engine::Log::info("mysdk: fir parserConfig ads curr cf country1=" + selector);
        } else if (!code_.empty() && selectorHasCountry(selector, code_)) {
            target_ = &curr;
            curr.countrycode = code_;
            matched_ = true;
            engine::Log::info("mysdk: fir parserConfig ads curr cf country2=" + selector +
                              " GameHelper_countryCode=" + code_);
        }
        if (campaign_) {
            campaignPart_ = campaignPart(selector, *campaign_, [](std::string_view code) {
                return AppsFlyerHelperScript::checkSameSource(code);
            });
            if (campaignPart_) matched_ = true;
        }
        // This comes after the country test and leaves the country code as that test left it; only
        // the campaign is recorded in addition.
        if (campaignPart_) {
            target_ = &curr;
            curr.mediaCampain = *campaign_;
            engine::Log::info("mysdk: fir parserConfig ads curr cf country3=" + selector +
                              " campar=" + *campaignPart_);
        }
        if (!target_) {
            // With attribution data present the campaign is settled, so an entry that does not
            // match now has no later use.
            if (hasData_) return {.skip = true};
            fresh_.emplace("default", "default");
            // The copy starts from the policy in force at this moment, including what earlier
            // matching entries of the section wrote, so the order of entries affects what is held.
            fresh_->coppyFromOther(&curr);
            target_ = &*fresh_;
            engine::Log::info("mysdk: fir parserConfig ads curr cf country4=" + selector + " obads=null");
        }
        engine::Log::info(
            fmt::format("mysdk: fir parserConfig ads willrcvCf={} country={} sdk_campain={} campar={} "
                        "obads.countrycode={}",
                        boolName(matched_), selector, target_->mediaCampain, target_->mediaCampain,
                        target_->countrycode));
        // Entries that are merely held do not set this, so a section without a match asks for no
        // re-apply.
        if (matched_) applied = true;
        return {.matched = matched_, .isDefault = selector == "default"};
    }

    // The write lands in the policy in force or in the fresh copy, as beginEntry decided. It needs
    // a preceding beginEntry that did not skip, since target_ is null otherwise, and a row within
    // the table, as the index is not checked.
    void policyValue(size_t row, const PolicyValue& value) override { kRegionAppliers[row](*target_, value); }

    // Two keys are told apart here: whatever is not kOpenNewLogicRemote is handled as the
    // kIronLogic value.
    void matchedValue(std::string_view key, int value) override {
        if (key == skeys::kOpenNewLogicRemote.name) {
            // Stored under the name given here and under the one its reader reads.
            prefs().set(skeys::kOpenNewLogicRemote, value);
            prefs().set(akeys::kFirstOpenVariant, value);
            if (AdsHelper* ads = AdsHelper::Instance()) ads->isNewlogFirtOpen = value;
        } else {
            // The value counts only when the source check passes. With value 2 and a failed check,
            // 0 is stored and handed to the orchestrator, replacing an earlier setting.
            const int kept = AppsFlyerHelperScript::checkSameSource("ir") ? value : 0;
            prefs().set(akeys::kIronLogic, kept);
            if (AdsHelper* ads = AdsHelper::Instance()) ads->statusLogicIron = kept;
        }
    }

    // Each value is written twice: to the static setting for the running session and to the
    // preferences. The last branch takes any key not named above it.
    void defaultValue(std::string_view key, int value) override {
        if (key == skeys::kAdmobToAttribution.name) {
            FIRhelper::isLogAdmobRevenueAppsFlyer = value;
            prefs().set(skeys::kAdmobToAttribution, value);
        } else if (key == skeys::kAdmobToAttributionViaIron.name) {
            FIRhelper::isLogAdmobRevenueAppsFlyerinMe = value;
            prefs().set(skeys::kAdmobToAttributionViaIron, value);
        } else {
            prefs().set(skeys::kAdmobDivide, value);
            FIRhelper::setAdmobRevenewDivide(int64_t(value));
        }
    }

    bool endEntry() override {
        AdsHelper* ads = AdsHelper::Instance();
        // With attribution data nothing is held. The answer is false after a campaign match and
        // true after a country or default match.
        if (hasData_) return !campaignPart_;
        if (!ads) return true;
        // The holding map is created by the first entry other than "default". While no map exists,
        // a "default" entry is not held: in the order default, US only US is held, in the order
        // US, default both are.
        if (!ads->dicRegionWait4Campain && selector_ != "default") ads->dicRegionWait4Campain.emplace();
        if (ads->dicRegionWait4Campain) {
            // A copy: a matched entry's target is the policy in force itself.
            ObjectAdsCf held = fresh_ ? std::move(*fresh_) : *target_;
            // A fresh copy is moved out here, which leaves target_ pointing at an emptied object;
            // beginEntry must reset both before the next value is written.
            ads->dicRegionWait4Campain->set(selector_, std::move(held));
        }
        return true;
    }

    bool applied = false;

  private:
    // Country, campaign and attribution state are read once, at construction, so all entries of a
    // section are judged by the same facts.
    std::string code_ = countryCode();
    // No SDKManager gives no campaign and skips the campaign test; an empty campaign string still
    // goes through it.
    std::optional<std::string> campaign_ =
        SDKManager::Instance() ? std::optional<std::string>(SDKManager::Instance()->mediaCampain)
                               : std::nullopt;
    bool hasData_ = AppsFlyerHelperScript::Instance() && AppsFlyerHelperScript::Instance()->isGetData;
    std::string selector_;
    // Points at the policy in force or into fresh_, so it is valid only for the current entry, and
    // a copied applier would still point into the original.
    ObjectAdsCf* target_ = nullptr;
    std::optional<ObjectAdsCf> fresh_;
    std::optional<std::string> campaignPart_;
    bool matched_ = false;
};

// Whether an entry of a per-country section applies: "default", or its selector holds the
// country code (an empty code is in every selector); a fitting country entry sets the code.
bool countryFits(const std::string& selector, const std::string& code) {
    if (selector == "default") return true;
    // This test also writes to the policy. With an empty code a country entry passes and
    // countrycode becomes empty, whereas "default" leaves countrycode as it was.
    if (!selectorHasCountry(selector, code)) return false;
    policyInForce().countrycode = code;
    return true;
}
}  // namespace

void mediaSources(const RemoteReads& remote) {
    std::optional<std::string> text = remote.text("map_media_source");
    if (!text) return;
    AppsFlyerHelperScript* attribution = AppsFlyerHelperScript::Instance();
    // Checked only once the key is known to be present, so without the key a missing attribution
    // component does not end the parse.
    if (!attribution) throw RemoteValueError("map_media_source: the attribution component is absent");
    attribution->mapNewMediaSource(*text);
}

bool adsRegion(const RemoteReads& remote) {
    std::optional<Json> section = remote.object("ads_region_android");
    if (!section) return false;
    RegionApplier applier;
    readRegionSection(*section, applier);
    return applier.applied;
}

bool adsRegion2(const RemoteReads& remote) {
    std::optional<Json> section = remote.object("ads_region2_android");
    if (!section) return false;
    const std::string code = countryCode();
    bool applied = false;
    readRegion2Section(
        *section,
        [&](const std::string& selector) {
            if (!countryFits(selector, code)) return false;
            engine::Log::info("mysdk: fir parserfull2 country=" + selector);
            applied = true;
            // True tells the reader that the entry applies; its values then reach the lambda
            // below, which looks the policy up anew for each one.
            return true;
        },
        [](size_t row, const PolicyValue& value) { kRegion2Appliers[row](policyInForce(), value); });
    return applied;
}

bool defaultIds(const RemoteReads& remote) {
    std::optional<Json> section = remote.object("admob_defaultid_android");
    if (!section) return false;
    bool applied = false;
    AdsHelper* ads = AdsHelper::Instance();
    // Null means either that there is no orchestrator or that this adapter is missing; the first
    // callback below separates the two cases.
    auto adapter = [ads](IdNetwork network) -> AdsBase* {
        if (!ads) return nullptr;
        switch (network) {
            case IdNetwork::Admob:
                return ads->adsAdmobMy.get();
            case IdNetwork::Applovin:
                return ads->adsApplovinMax.get();
            case IdNetwork::Iron:
                return ads->adsIron.get();
        }
        return nullptr;
    };
    // Indexed by the numeric value of IdNetwork, so the names must follow the order of that enum.
    constexpr const char* kNames[] = {"admob", "applovin", "iron"};
    readDefaultIds(
        *section,
        [&](IdNetwork network) {
            applied = true;
            // Without an orchestrator missing adapters are expected: adapter ids are then dropped,
            // while ids kept in preferences are still stored. With an orchestrator a missing
            // adapter ends the parse.
            if (ads && !adapter(network))
                throw RemoteValueError(
                    fmt::format("admob_defaultid_android.{}: the adapter is absent", kNames[int(network)]));
        },
        [&](IdNetwork network, IdSlot slot, const std::string& id) {
            AdsBase* to = adapter(network);
            switch (slot) {
                case IdSlot::Banner:
                    if (to) to->setBannerId(id);
                    break;
                case IdSlot::Open:
                    // Open-ad ids go to preferences under a key chosen by network, with Iron as
                    // the remaining case, and do not pass through the adapter.
                    prefs().set(network == IdNetwork::Admob      ? akeys::kOpenAdUnitId
                                : network == IdNetwork::Applovin ? skeys::kMaxOpenAdId
                                                                 : skeys::kIronOpenAdId,
                                id);
                    break;
                case IdSlot::FullImg:
                    prefs().set(skeys::kAdmobFullImageId, id);
                    break;
                case IdSlot::Full:
                    if (to) to->setFullId(id);
                    break;
                case IdSlot::Gift:
                    if (to) to->setGiftId(id);
                    break;
            }
        });
    return applied;
}

bool idsPlacement(const RemoteReads& remote) {
    std::optional<Json> section = remote.object("cf_ids_placement");
    if (!section) return false;
    using Field = PolicyText ObjectAdsCf::*;
    struct KindField {
        std::string_view kind;
        Field field;
    };
    // These kinds differ only in the policy field they fill, so one loop over member pointers
    // serves them all; a kind that needs more than an assignment is handled after the loop.
    static constexpr KindField kFields[] = {
        {"cf_openad", &ObjectAdsCf::adCfPlacementOpen},
        {"cf_banner", &ObjectAdsCf::adCfPlacementBanner},
        {"cf_native_bn", &ObjectAdsCf::adCfPlacementBnNt},
        {"cf_native_cl", &ObjectAdsCf::adCfPlacementNattiveCl},
        {"cf_banner_collapse", &ObjectAdsCf::adCfPlacementCollapse},
        {"cf_banner_rect", &ObjectAdsCf::adCfPlacementRect},
        {"cf_native", &ObjectAdsCf::adCfPlacementNative},
        {"cf_nativefull", &ObjectAdsCf::adCfPlacementNtFull},
        {"cf_nativeicfull", &ObjectAdsCf::adCfPlacementNtIcFull},
        {"cf_full", &ObjectAdsCf::adCfPlacementFull},
        {"cf_fullRwInter", &ObjectAdsCf::adCfPlacementFullRwInter},
        {"cf_fullRwRw", &ObjectAdsCf::adCfPlacementFullRwRw},
        {"cf_gift", &ObjectAdsCf::adCfPlacementGift},
    };
    bool applied = false;
    readIdsPlacement(*section, [&](const std::string& kind, const KindPlacements& placements) {
        // Set before the kind is looked up, so a kind that matches nothing below still asks for a
        // re-apply.
        applied = true;
        for (const KindField& f : kFields)
            if (f.kind == kind) {
                policyInForce().*f.field = placements.entries;
                return;
            }
        if (kind == "cf_full_img") {
            prefs().set(skeys::kLowFloorPlacements, placements.entries);
            // The list is already stored, so an absent or different low-floor adapter only misses
            // the immediate update.
            if (AdsHelper* ads = AdsHelper::Instance(); ads && ads->adsAdmobMyLower) {
                if (auto* low = dynamic_cast<AdsAdmobMyLow*>(ads->adsAdmobMyLower.get()))
                    low->initIdLow(placements.entries);
            }
        } else if (kind == "cf_immersive") {
            // Stored under the name given here and under the one the in-game ads read.
            prefs().set(skeys::kImmersiveIdsRemote, placements.lastList);
            prefs().set(skeys::kImmersiveIds, placements.lastList);
            if (GoogleHelper* google = GoogleHelper::Instance()) google->initListIds(placements.lastList);
        }
    });
    return applied;
}

bool floors(const RemoteReads& remote) {
    using Field = PolicyText ObjectAdsCf::*;
    struct Network {
        std::string_view section;
        std::string_view logName;
        Field banner, full, gift;
    };
    static constexpr Network kNetworks[] = {
        {"mytarget_ad_placement", "mytarget", &ObjectAdsCf::mytargetStepFloorECPMBanner,
         &ObjectAdsCf::mytargetStepFloorECPMFull, &ObjectAdsCf::mytargetStepFloorECPMGift},
        {"yandex_ad_placement", "yandex", &ObjectAdsCf::yandexStepFloorECPMBanner,
         &ObjectAdsCf::yandexStepFloorECPMFull, &ObjectAdsCf::yandexStepFloorECPMGift},
    };
    const std::string code = countryCode();
    bool applied = false;
    // The networks are independent: a missing section moves on to the next, and a match in either
    // one sets the shared flag.
    for (const Network& n : kNetworks) {
        std::optional<Json> section = remote.object(n.section);
        if (!section) continue;
        readFloorSection(
            *section,
            [&](const std::string& selector) {
                if (!countryFits(selector, code)) return false;
                engine::Log::info(
                    fmt::format("mysdk: fir parserConfig {} ecpm floor country={}", n.logName, selector));
                applied = true;
                return true;
            },
            [&](FloorKind kind, const std::optional<std::string>& text) {
                const Field field = kind == FloorKind::Banner ? n.banner
                                    : kind == FloorKind::Full ? n.full
                                                              : n.gift;
                // An entry without a text clears the field, so no floor text from an earlier entry
                // or parse remains.
                policyInForce().*field = text;
            });
    }
    return applied;
}

void abTestKeys(const RemoteReads& remote) {
    // Runs before ABTestKeys is read below, so a list changed by this call is used in the same
    // parse.
    if (std::optional<std::string> text = remote.text(skeys::kLogAbTestKey.name))
        LogEventManager::SetABTestKey(*text);
    if (!LogEventManager::ABTestKeys) return;
    // A listed key with no remote value keeps the string stored for it before.
    for (const std::string& name : *LogEventManager::ABTestKeys)
        if (std::optional<std::string> value = remote.text(name))
            PlayerPrefsBase::Instance().setString(name, *value);
}

}  // namespace muster::remote_sections
