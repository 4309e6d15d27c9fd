/*
 * Walks two tables of rows, one for the services layer and one for the game, and moves the remote
 * values that are present into the stored settings. handle drives both: for a row it calls read,
 * which fetches the value in the row's form, then writes the setting, then runs the row's action
 * on the running component. A failure leaves as an exception, so rows already handled keep their
 * effect and later ones are not reached. Actions differ in how they take a missing component: some
 * skip it, some log it, some throw.
 */
#include "services/remote_config/FlatRemoteKeys.h"

#include <variant>

#include <fmt/format.h>

#include "ads/admob/AdsAdmobMy.h"
#include "ads/core/AdKeys.h"
#include "ads/core/AdsHelper.h"
#include "ads/ingame/AdAudioHelper.h"
#include "ads/ingame/AdCanvasHelper.h"
#include "ads/networks/off/AdsAFbMy.h"
#include "app/SDKManager.h"
#include "app/ShellKeys.h"
#include "app/SplashLoadingCtr.h"
#include "foundation/FoundationKeys.h"
#include "foundation/GameHelper.h"
#include "foundation/GameKeys.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/core/Log.h"
#include "platform/firebase/RemoteConfig.h"
#include "services/ServiceKeys.h"
#include "services/analytics/FIRhelper.h"
#include "services/event_log/LogVorlith.h"
#include "services/remote_config/RemoteValues.h"

namespace muster {

using engine::Json;

namespace {
namespace ak = ad_keys;
namespace fk = foundation_keys;
namespace gk = game_keys;
namespace sh = shell_keys;
namespace sk = service_keys;

// The form decides which alternative of Value read fills, and asInt or asText later takes that
// same one out. A row's form must therefore match its setting: Int with an IntKey, Text with a
// TextKey. A mismatch compiles, but std::get throws std::bad_variant_access when the row is
// handled.
enum class Form { Int, Text, Double, Json };
using Value = std::variant<int, std::string, double, Json>;
using Setting = std::variant<std::monostate, IntKey, TextKey>;
// What a row does at once, after its setting was written.
using Then = void (*)(const Value& value);

// A component the row needs without a presence test: absent, it ends the parse.
template <class T>
T& required(T* component, std::string_view row, std::string_view what) {
    // The row's setting has been written by the time this throws, so the new value is kept even
    // though the parse ends.
    if (!component) throw RemoteValueError(fmt::format("{}: {} is absent", row, what));
    return *component;
}

const PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}
int asInt(const Value& v) {
    return std::get<int>(v);
}
const std::string& asText(const Value& v) {
    return std::get<std::string>(v);
}

// The AdMob adapter's own setters run only when its slot holds that adapter (until it is wired, a
// sandbox adapter may stand in the slot); an empty slot ends the parse.
AdsAdmobMy* admobOf(AdsHelper& ads, std::string_view row) {
    AdsBase* slot = ads.adsAdmobMy.get();
    // Two different outcomes for the callers: an empty slot throws, while another adapter in the
    // slot gives null from the cast below. The result must be tested before use.
    if (!slot) throw RemoteValueError(fmt::format("{}: the AdMob adapter is absent", row));
    return dynamic_cast<AdsAdmobMy*>(slot);
}

// The orchestrator's fields of rows 31 and 33: with ads off for the country there is none; the
// setting is written all the same and the parse goes on.
AdsHelper* orchestratorFor(std::string_view row) {
    // Rows that call AdsHelper::Instance() themselves pass over a missing orchestrator without a
    // log line; the two that come through here leave a trace.
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads) engine::Log::info(fmt::format("mysdk: fir {}: no ads orchestrator, only stored", row));
    return ads;
}

// Rows 44 and 45: a percentage as a factor, kept between 0 and 100.
float clampedFactor(double percent) {
    // The limits apply to the factor, not to the percentage: 25 gives 0.25, 150 gives 1.5 and
    // passes unchanged, -5 gives 0, and 20000 gives 200, which is cut to 100.
    float f = float(percent) / 100;
    if (f > 100) f = 100;
    if (f < 0) f = 0;
    return f;
}

// Row 48: the 6x5 default pictures as "img[;link]" joined by "#" (a link of 5 characters or fewer
// is left out).
void billboardDefaults(const Value& v) {
    // The link must be longer than this. Entries "a.png" with link "page12" and "b.png" with link
    // "none" give "a.png;page12#b.png": six characters are kept, four are dropped.
    constexpr size_t kShortestLink = 5;
    const Json& json = std::get<Json>(v);
    // Without a "6x5" member the stored text stays as it was, but the manager is still told to
    // configure its defaults below.
    if (const Json* list = remote_values::member(json, "6x5")) {
        const Json::List* entries = remote_values::toList(*list, "adcanvas_df_v1_android.6x5");
        // The text is built in full before it is stored, so an entry that throws halfway leaves
        // the earlier setting whole. When entries is null the loop is skipped and an empty text
        // replaces the setting.
        std::string text;
        if (entries)
            for (size_t i = 0; i < entries->size(); ++i) {
                const Json& entry = (*entries)[i];
                const std::string where = fmt::format("adcanvas_df_v1_android.6x5[{}]", i);
                const Json* object = remote_values::toObject(entry, where);
                if (!object) throw RemoteValueError(where + " must be an object but is null");
                const std::string img =
                    remote_values::toText(remote_values::required(*object, "img"), where + ".img")
                        .value_or("");
                const std::string link =
                    remote_values::toText(remote_values::required(*object, "link"), where + ".link")
                        .value_or("");
                // The separator depends on the position, not on what was written before, so an
                // entry with an empty picture still keeps its place in the list.
                if (i > 0) text += '#';
                text += img;
                if (link.size() > kShortestLink) text += ";" + link;
            }
        engine::Log::info("mysdk: fir adcanvas get cf5=" + text);
        prefs().set(ak::kBillboardDefaults, text);
    }
    // Used without a null test: this runs only from a row marked billboard, which handle skips
    // when there is no manager. The call comes after the write, so the new text is already in the
    // settings.
    AdCanvasHelper::Instance()->configDefault();
}

// One table line. The fields are filled by position, so their order here is the order in which the
// tables write them. With an empty setting handle stores nothing, and the action does whatever is
// to be done with the value.
struct Row {
    std::string_view remote;  // empty: the setting's own name
    Form form;
    Setting setting;
    Then then = nullptr;
    bool billboard = false;  // read only while the billboard manager exists

    // A row without a setting must give its remote name: with both left out, the last line finds
    // no TextKey and throws std::bad_variant_access.
    std::string_view key() const {
        if (!remote.empty()) return remote;
        if (const auto* i = std::get_if<IntKey>(&setting)) return i->name;
        return std::get<TextKey>(setting).name;
    }
};

// Fills the action's place in a row that has none but still has to set the billboard flag after
// it.
constexpr Then kNone = nullptr;

// clang-format off
const Row kServiceRows[] = {
    {"level_show_request_IDFA_iOS", Form::Int, {}, [](const Value& v) {
         // The test is on another stored setting, not on the value that arrived: unless that
         // setting is above 0, the value is dropped, since this row has no setting for handle to
         // write.
         if (prefs().get(fk::kIdfaRequestLevelRemote) > 0) prefs().set(fk::kIdfaRequestLevel, asInt(v));
     }},
    {{}, Form::Int, sk::kLvKtro},
    {"cf_log_vorlith", Form::Int, {}, [](const Value& v) { LogVorlith::CF_EnableLogVorlith(asInt(v) == 1); }},
    {{}, Form::Text, ak::kAdsPlacementRules, [](const Value& v) {
         if (AdsHelper* ads = AdsHelper::Instance()) ads->parserConfigAdsPlacement(asText(v));
     }},
    {{}, Form::Int, sk::kIdfaOsVersion},
    {{}, Form::Int, sk::kIdfaGameVersion},
    {"LvShowRate", Form::Text, sh::kRatePlan},
    {{}, Form::Int, sh::kOfflineLaunches},
    {{}, Form::Int, sh::kOfflineLevel},
    {{}, Form::Int, sk::kTrathaiXadu, [](const Value& v) {
         engine::Log::info(fmt::format("mysdk: fir cf_trathai_xadu={}", asInt(v)));
     }},
    {{}, Form::Int, ak::kBillboardCmp},
    {{}, Form::Int, ak::kBillboardEnable},
    {{}, Form::Int, ak::kBillboardDefaultShown},
    {{}, Form::Int, ak::kBillboardClickMask},
    {{}, Form::Int, ak::kAudioEnable},
    {{}, Form::Int, ak::kAudioCmp},
    {{}, Form::Int, ak::kAudioInterval},
    {{}, Form::Int, ak::kAudioAfterFull},
    {"cf_flag_mylog", Form::Int, fk::kLogOn},
    {"cf_url_mylog", Form::Text, fk::kLogUrl},
    {{}, Form::Int, sh::kUnloadWhenLowMemory},
    {{}, Form::Int, sk::kValidateAttribution},
    {"cf_per_post_adva", Form::Int, sk::kPostPercent, [](const Value& v) { FIRhelper::perPostAdVa = asInt(v); }},
    {{}, Form::Int, sh::kSplashSeconds, [](const Value& v) {
         // Without the start-up controller this throws, and the rows below are not read in this
         // pass.
         required(SDKManager::Instance(), sh::kSplashSeconds.name, "the start-up controller").updateTimeSplash(asInt(v));
     }},
    {{}, Form::Int, sh::kShowFirstOpen},
    {{}, Form::Int, ak::kAudioMobShows, [](const Value& v) {
         // The running manager gets its own copy; when there is none, the value is just stored.
         if (AdAudioHelper* audio = AdAudioHelper::Instance()) audio->CfCountShowAudioMob = asInt(v);
     }},
    {{}, Form::Int, ak::kNativeFullCloseSeconds},
    {{}, Form::Int, ak::kSecondNativeCloseSeconds},
    {{}, Form::Int, sh::kGateMask},
    {{}, Form::Int, sk::kPostPercentPurchases},
    {{}, Form::Int, ak::kUseNativeCollapse, [](const Value& v) {
         if (AdsHelper* ads = orchestratorFor(ak::kUseNativeCollapse.name)) ads->useNativeCollapse = asInt(v);
     }},
    {{}, Form::Int, ak::kBannerNativeRefresh},
    {"cf_ntcl_closeclick", Form::Int, ak::kNativeCollapseCloseOnClick, [](const Value& v) {
         if (AdsHelper* ads = orchestratorFor("cf_ntcl_closeclick")) ads->isNtclCloseWhenClick = asInt(v);
     }},
    {{}, Form::Int, sh::kLastSecondChanceLaunch},
    {{}, Form::Text, ak::kNativeFullFbExclude, [](const Value& v) {
         AdsHelper* ads = AdsHelper::Instance();
         if (!ads) return;
         // An empty slot is passed over here, unlike in the rows that use admobOf, so the second
         // adapter below still gets its turn.
         if (ads->adsAdmobMy)
             if (auto* admob = dynamic_cast<AdsAdmobMy*>(ads->adsAdmobMy.get())) admob->setCfNtFullFbExcluse(asText(v));
         // dynamic_cast of a null pointer gives null, so an empty slot needs no test of its own.
         if (auto* fb = dynamic_cast<AdsAFbMy*>(ads->adsFb.get())) fb->setCfNtFullFbExcluse(asText(v));
     }},
    {{}, Form::Text, ak::kNativeCollapseFbExclude, [](const Value& v) {
         AdsHelper* ads = AdsHelper::Instance();
         if (ads && ads->adsAdmobMy)
             if (auto* admob = dynamic_cast<AdsAdmobMy*>(ads->adsAdmobMy.get())) admob->setCfNtClFbExcluse(asText(v));
     }},
    {{}, Form::Int, ak::kBannerNativeMedia, [](const Value& v) {
         AdsHelper* ads = AdsHelper::Instance();
         if (ads && ads->adsAdmobMy)
             if (auto* admob = dynamic_cast<AdsAdmobMy*>(ads->adsAdmobMy.get())) admob->setTypeBnnt(asInt(v));
     }},
    {{}, Form::Int, ak::kCheckAdErrors, [](const Value& v) { GameHelper::cfCheckAdErr(asInt(v) == 1); }},
    {{}, Form::Int, sk::kCheckErrFlag, [](const Value& v) { FIRhelper::flagLog4CheckErr = asInt(v); }},
    {{}, Form::Int, sk::kChunkThreshold, [](const Value& v) {
         // The cast comes before the division because whole-number division would turn 500 into 0
         // instead of 0.05. The setting keeps the undivided 500; only the running value is scaled.
         FIRhelper::ValueDailyAdRevenew = float(asInt(v)) / 10000;
     }},
    {{}, Form::Text, sk::kTierThresholds, [](const Value& v) { FIRhelper::parThresholdTroas(asText(v)); }},
    {{}, Form::Text, sk::kMilestoneThresholds, [](const Value& v) { FIRhelper::parThresholdTop(asText(v)); }},
    {"cf_splash_vn", Form::Int, {}, [](const Value& v) { SplashLoadingCtr::CFShowSplashVN(asInt(v)); }},
    {sk::kPostNativeSplash.name, Form::Double, {}, [](const Value& v) {
         // Setting has no alternative for a double, so this row leaves it empty and the action
         // stores the value itself. What is stored is the limited factor, not the percentage: 25
         // arrives and 0.25 is kept.
         FIRhelper::perPostAdsNtSplash = clampedFactor(std::get<double>(v));
         prefs().set(sk::kPostNativeSplash, FIRhelper::perPostAdsNtSplash);
     }},
    {sk::kPostNativeFull2.name, Form::Double, {}, [](const Value& v) {
         FIRhelper::perPostAdsNtFull2 = clampedFactor(std::get<double>(v));
         prefs().set(sk::kPostNativeFull2, FIRhelper::perPostAdsNtFull2);
     }},
    {"cf_ntcl_flic", Form::Text, ak::kNativeCollapseClick, [](const Value& v) {
         AdsHelper* ads = AdsHelper::Instance();
         if (!ads) return;
         // Null here means that another adapter holds the slot: the text stays stored and no
         // setter runs.
         if (AdsAdmobMy* admob = admobOf(*ads, "cf_ntcl_flic")) admob->setCfNtCl(asText(v));
     }},
    {{}, Form::Text, ak::kAdmobTargeting, [](const Value& v) {
         AdsHelper* ads = AdsHelper::Instance();
         if (!ads) return;
         if (AdsAdmobMy* admob = admobOf(*ads, ak::kAdmobTargeting.name)) admob->targetTing(asText(v));
     }},
    {"adcanvas_df_v1_android", Form::Json, {}, billboardDefaults, true},
    {"adcanvas_cf_list_show_and", Form::Text, ak::kBillboardNetworks, [](const Value& v) {
         // No null test is needed as long as the row ends in true; without that flag this would
         // dereference null when the manager is absent.
         AdCanvasHelper::Instance()->initListAdcanvas(asText(v));
     }, true},
    {"adcanvas_cf_listvideo_and", Form::Text, ak::kBillboardVideoNetworks, [](const Value& v) {
         AdCanvasHelper::Instance()->initListVideo(asText(v));
     }, true},
    {{}, Form::Int, ak::kBillboardLoadOtherGoogle, kNone, true},
    {{}, Form::Text, ak::kAudioNetworks, [](const Value& v) {
         // Throws when the manager is absent, after the list was stored. As the last row of its
         // table it cuts off no other service row; a row added below it would be lost in that
         // case.
         required(AdAudioHelper::Instance(), ak::kAudioNetworks.name, "the audio-ad manager").initListAdAu(asText(v));
     }},
};

const Row kGameRows[] = {
    {"cf_level_playmusic", Form::Int, gk::kMusicLevel},
    {"cf_level_decent", Form::Int, gk::kChooseDecent},
    {{}, Form::Int, gk::kShowBuilding},
    {{}, Form::Int, gk::kShowHalfSpeed},
    {{}, Form::Text, gk::kPowerBarSpeed},
    {{}, Form::Int, gk::kShowXmas},
    {{}, Form::Int, gk::kShowStockButton},
    {{}, Form::Int, gk::kShowRankingButton},
    {{}, Form::Int, gk::kShowMissionButton},
    {{}, Form::Int, gk::kShowSpinButton},
    {{}, Form::Int, gk::kShowTrollMode},
    {{}, Form::Int, gk::kChooseLanguage},
    {{}, Form::Int, gk::kChooseAge},
    {{}, Form::Text, gk::kChannelLink},
    {{}, Form::Int, gk::kLoading},
    {{}, Form::Int, gk::kNativeInSettings},
    {{}, Form::Int, gk::kNativeInLuckySpin},
};
// clang-format on

std::optional<Value> read(const RemoteReads& remote, const Row& row) {
    // An empty result means that the key is absent, which is not an error.
    const std::string_view key = row.key();
    switch (row.form) {
        case Form::Int:
            if (auto v = remote.integer(key)) return Value(*v);
            return std::nullopt;
        case Form::Text:
            if (auto v = remote.text(key)) return Value(std::move(*v));
            return std::nullopt;
        case Form::Double:
            if (auto v = remote.real(key)) return Value(*v);
            return std::nullopt;
        case Form::Json:
            if (auto json = remote.object(key)) return Value(std::move(*json));
            return std::nullopt;
    }
    return std::nullopt;
}

void handle(const RemoteReads& remote, std::span<const Row> rows) {
    // Looked up once, so one pass treats its billboard rows alike.
    const bool billboards = AdCanvasHelper::Instance() != nullptr;
    for (const Row& row : rows) {
        // Skipped before the read: without the manager the row's value is neither stored nor
        // checked, so a malformed one cannot end the parse.
        if (row.billboard && !billboards) continue;
        std::optional<Value> value = read(remote, row);
        if (!value) continue;
        // An empty setting matches neither branch, and the value goes straight to the action.
        if (const auto* key = std::get_if<IntKey>(&row.setting))
            prefs().set(*key, asInt(*value));
        else if (const auto* key = std::get_if<TextKey>(&row.setting))
            prefs().set(*key, asText(*value));
        // Runs after the write, so code called from here that reads the setting back sees the new
        // value.
        if (row.then) row.then(*value);
    }
}
}  // namespace

namespace flat_remote_keys {
void parserCfGame(const RemoteReads& remote) {
    handle(remote, kServiceRows);
}
// Taken from the array itself, so the count follows when rows are added or removed.
size_t servicesRowCount() {
    return std::size(kServiceRows);
}
size_t gameRowCount() {
    return std::size(kGameRows);
}
}  // namespace flat_remote_keys

void FIRParserOtherConfig::parserInGameConfig() {
    // Wraps the platform's current remote values and leaves the work to the overload below.
    parserInGameConfig(RemoteReads(engine::RemoteConfig::currentOrNull()));
}

void FIRParserOtherConfig::parserInGameConfig(const RemoteReads& remote) {
    // No game row has an action or the billboard flag, so this pass does nothing but store; the
    // new values take effect when the settings are next read.
    handle(remote, kGameRows);
}

}  // namespace muster
