/*
 * Decides when a full-screen or banner ad may run, and drives the registered network adapters to
 * load and show it. An interstitial request passes the gates in showFull, begins fullRequest_, and
 * showFullCircle walks the policy's step codes until one adapter starts. The adapter's states come
 * back through fullShowCallback into onFullShowState, which drops answers of ended requests, and
 * endFullInterstitial settles clocks and counts before the caller hears the end. Loading runs a
 * similar walk, one step at a time, in loadFullCircle. The step lists derive from currConfig, so
 * whatever changes the policy has to rebuild them; awake has to come before start, which builds
 * them first.
 */
#include "ads/core/AdsHelper.h"
#include "ads/core/contract/AdNetworkIds.h"
#include "ads/core/full/FullLoadWalk.h"
#include "ads/core/orchestrator/StepWalk.h"
#include "foundation/LogEventApi.h"
#include "foundation/SdkUtil.h"
#include "platform/web/Web.h"

#include "ads/admob/AdsAdmobMy.h"
#include "ads/core/AdKeys.h"
#include "ads/core/AdsBase.h"
#include "ads/core/hooks/AdHooks.h"
#include "ads/core/hooks/TransitionBackdrop.h"
#include "ads/core/orchestrator/CampaignMatch.h"
#include "ads/core/removal/RemovalRules.h"
#include "ads/core/second/SecondAdRules.h"
#include "ads/networks/mytarget/AdsMyTarget.h"
#include "ads/networks/yandex/AdsMyYandex.h"
#include "app/SDKManager.h"
#include "app/ShellKeys.h"
#include "foundation/GameHelper.h"
#include "foundation/GameRes.h"
#include "foundation/PerEngine.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/time/Time.h"
#include "platform/ui/Screen.h"
#include "services/analytics/AdjustHelper.h"
#include "services/analytics/AnalyticCommonParam.h"
#include "services/analytics/AppsFlyerHelperScript.h"
#include "services/analytics/FIRhelper.h"

#include <fmt/format.h>

namespace muster {

namespace {
constexpr int kOpenAdNotConfigured = -1;
// Clocks here run in milliseconds, while the first-open time is stored as an int of seconds; a
// present-day millisecond time would overflow an int.
constexpr int64_t kMillisPerSecond = 1000;
// The built-in placement rules, a resource of the app.
constexpr std::string_view kBuiltInRules = "cfadsplacement";
// Campaign texts this short select no held policy.
constexpr size_t kMinCampaign = 4;
// The ironSource media source.
constexpr std::string_view kIronSource = "ir";
// The special condition's measure: sessions for type 0, play seconds otherwise.
constexpr int kSpecialBySessions = 0;
// The banner family of the policy's kind switches.
constexpr int kBannerFamily = 0;
// Pixels per dp at this many dots per inch.
constexpr float kDpBaseline = 160;

std::string yesNo(bool value) {
    return value ? "true" : "false";
}

// The session count or play time the special conditions measure; none without the controller.
std::optional<int> specialMeasure(int specialType) {
    // Without the controller there is no measure at all, which is passed on as nullopt and not as
    // 0, so the check can tell "unknown" from "no sessions yet".
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk) return std::nullopt;
    return specialType == kSpecialBySessions ? sdk->counSessionGame : sdk->totalTimePlayGame;
}
}  // namespace

// ---- creation and first frame ----

void AdsHelper::awake() {
    if (!Registration::claim(*this)) return;  // a second one, destroyed: it registers nothing
    // Registration comes before everything that looks adapters up: getAdsFromId and the list
    // builders, which start() runs, all read adapters_.
    adapters_.registerAdapters({.adsAdmob = adsAdmob,
                                .adsAdmobMy = adsAdmobMy,
                                .adsAdmobMyLower = adsAdmobMyLower,
                                .adsFb = adsFb,
                                .adsIron = adsIron,
                                .adsApplovinMax = adsApplovinMax,
                                .adsApplovinMaxMy = adsApplovinMaxMy,
                                .adsApplovinMaxLow = adsApplovinMaxLow,
                                .adsMyTarget = adsMyTarget,
                                .adsMyYandex = adsMyYandex,
                                .adsToponMe = adsToponMe});
    cfStatusRemoveAdsInterval = 1;
    auto& prefs = PlayerPrefsBase::Instance();
    // countTotalShowAds() returns a reference, so this assignment restores the running total and
    // the numbered total events go on from the last launch.
    countTotalShowAds() = prefs.get(ad_keys::kCountToShow);
    useNativeCollapse = prefs.get(ad_keys::kUseNativeCollapse);
    isNtclCloseWhenClick = prefs.get(ad_keys::kNativeCollapseCloseOnClick);
    formats_.load();
    // The default policy is built first and the stored values are then read over it.
    currConfig = ObjectAdsCf("default", "default");
    currConfig.loadFromPlayerPrefs();
    setIsAdsShowing(false);
    isShowFulled = false;
    startup_.isInitSuc = false;
    walk_.isWaitShowBanner = false;
    ntclCountShowing = 0;
    startup_.takeOpenTimes();
    listStepShowBNCircle.clear();
    listStepShowBNRe.clear();
    listStepShowNative.clear();
    // The day's allowance starts at the policy's full totals; start() then settles it through
    // checkTotalShowGiftFull, which also knows whether a new day has begun. At 0 left,
    // interstitial loads are refused.
    countFullShowOfDay = currConfig.fullTotalOfday;
    countGiftShowOfDay = currConfig.giftTotalOfday;
    if (isRemoveAds(0)) GameHelper::setRemoveAds4OpenAds(1);
    // Reached by the instance that claimed the registration, since the other one returned above;
    // start() tests this flag to stay idle on that other one.
    firstFrameDue_ = true;
}

void AdsHelper::start() {
    if (!firstFrameDue_) return;  // the second orchestrator does no first-frame work
    // Cleared at once, so a second call of start() does nothing.
    firstFrameDue_ = false;
    walk_.resetPositions();
    currConfig.checkDayActive();
    checkTotalShowGiftFull();
    // Runs before initAllLists, because a change of the special condition calls for rebuilt lists,
    // as checkChangeSpecialCon shows.
    checkSpecialCon(true);
    initAllLists();
    statusLogicIron = PlayerPrefsBase::Instance().get(ad_keys::kIronLogic);
    // The stored switch holds for installs from the ironSource media source; for the others it is
    // forced to 0, whatever was stored.
    if (!AppsFlyerHelperScript::checkSameSource(kIronSource)) statusLogicIron = 0;
    startup_.wrapperInitAds(*this);
    startRoutine(startup_.readinessTimer(*this));
    countTryCheckRemoveInterval = 0;
    checkRemoveAdsInterval();
    GameHelper::cfCheckAdErr(PlayerPrefsBase::Instance().get(ad_keys::kCheckAdErrors) == 1);
}

// ---- registry and start-up ----

AdsBase* AdsHelper::getAdsFromId(int type) const {
    return adapters_.getAdsFromId(type);
}

void AdsHelper::initAds() {
    startup_.initAds(*this);
}

void AdsHelper::onAdsInitSuc() {
    startup_.onAdsInitSuc(*this);
}

// ---- list builders ----

void AdsHelper::initAllLists() {
    initListBN();
    initListNative();
    initListFull();
    initListFull2();
    initListGift();
}

void AdsHelper::initListBN() {
    // The banner lists hold what the adapters can serve now, so they are made again from the
    // policy on each rebuild. The placement rules are merged into listAdCf here as well, which is
    // why a policy change that rebuilds the banner lists also refreshes the rules.
    listStepShowBNCircle = bannerRotation(adapters_, currConfig.bnStepShowCircle, adsAdmob);
    listStepShowBNRe = bannerAdapters(adapters_, currConfig.bnStepShowRe);
    // The new rotation can be shorter than the one the walk was in. Going from five entries to
    // two, for instance, a position of 4 would point past the end, so it is fitted to the new
    // size.
    walk_.banner.fitRotation(listStepShowBNCircle.size());
    const std::string stored = PlayerPrefsBase::Instance().get(ad_keys::kAdsPlacementRules);
    // No text means nothing to merge, and listAdCf keeps the rules it has.
    if (std::optional<std::string_view> rules = policy::placementRulesText(stored, builtInRules()))
        parserConfigAdsPlacement(std::string(*rules));
}

void AdsHelper::initListNative() {
    listStepShowNative = nativeAdapters(adapters_);
}

void AdsHelper::initListFull() {
    // Filtering works on currConfig's own lists, not on copies, so a later walk reads the filtered
    // steps straight from the policy.
    filterSteps(adapters_, FullScreenSteps::Interstitial, currConfig.fullStepShowCircle);
    // Added after the filter and before fitRotation, so the size the position is fitted to counts
    // the appended steps too.
    appendFallbackSteps(adapters_, currConfig.fullStepShowCircle);
    filterSteps(adapters_, FullScreenSteps::Interstitial, currConfig.fullStepShowRe);
    walk_.full.fitRotation(currConfig.fullStepShowCircle.size());
}

void AdsHelper::initListFull2() {
    // A second interstitial gets no appended fallback steps, so its lists can end up empty where
    // the first interstitial's would not.
    filterSteps(adapters_, FullScreenSteps::SecondInterstitial, currConfig.full2StepShowCircle);
    filterSteps(adapters_, FullScreenSteps::SecondInterstitial, currConfig.full2StepShowRe);
    walk_.full2.fitRotation(currConfig.full2StepShowCircle.size());
}

void AdsHelper::initListGift() {
    // Same order as for interstitials: filter, append, then fit the position to the final size.
    filterSteps(adapters_, FullScreenSteps::Rewarded, currConfig.giftStepShowCircle);
    appendFallbackSteps(adapters_, currConfig.giftStepShowCircle);
    filterSteps(adapters_, FullScreenSteps::Rewarded, currConfig.giftStepShowRe);
    walk_.gift.fitRotation(currConfig.giftStepShowCircle.size());
}

// ---- policy adoption ----

void AdsHelper::configWithRegion(bool iSFromFir) {
    // Saved before the special condition is checked, so what is stored is the policy as it was
    // received.
    currConfig.saveAllConfig();
    checkSpecialCon(true);
    initAllLists();
    if (iSFromFir)
        if (auto* admob = dynamic_cast<AdsAdmobMy*>(adsAdmobMy.get())) admob->checkFloorInitRemote();
    // The cast gives null both for an absent adapter and for one of another class, so a single
    // test covers both. The adapter's units are then set up again under the new policy.
    if (auto* target = dynamic_cast<AdsMyTarget*>(adsMyTarget.get())) {
        target->initBanner();
        target->initFull();
        target->initGift();
    }
    if (auto* yandex = dynamic_cast<AdsMyYandex*>(adsMyYandex.get())) {
        yandex->initBanner();
        yandex->initFull();
        yandex->initGift();
    }
    // A policy without an app-open setting leaves the device's app-open configuration as it was.
    if (currConfig.OpenAdShowat == kOpenAdNotConfigured) return;
    std::string id = PlayerPrefsBase::Instance().get(ad_keys::kOpenAdUnitId.readAs(OpenAdIdAndroid));
    if (GameHelper* device = GameHelper::Instance())
        device->configAppOpenAd(currConfig.OpenAdShowtype, currConfig.OpenAdShowat,
                                currConfig.OpenAdIsShowFirstOpen, currConfig.OpenAdDelTimeOpen, id);
    if (isDisableAds(kBannerFamily)) hideBanner(0, false);
}

void AdsHelper::clearInstance() {
    Registration::adopt(nullptr);
}

void AdsHelper::checkCampain(bool isCheck) {
    // False throws the held policies away unapplied; true applies those that fit the campaign.
    if (!isCheck) {
        dicRegionWait4Campain.reset();
        return;
    }
    // Moved out first: applying a policy may hold new ones in its place.
    std::optional<HeldPolicies> held = std::move(dicRegionWait4Campain);
    // Moving out of an optional leaves it engaged with a moved-from value, so it has to be emptied
    // by hand; otherwise the next call would find policies here that are no longer there.
    dicRegionWait4Campain.reset();
    checkWaitCampain(held ? &*held : nullptr);
}

void AdsHelper::checkWaitCampain(HeldPolicies* held) {
    if (!held || held->empty()) return;
    SDKManager* sdk = SDKManager::Instance();
    // Without the controller, or with a campaign text under four characters, nothing can match and
    // the held policies are dropped, not kept for later: "abc" clears them, "abcd" goes on.
    if (!sdk || sdk->mediaCampain.size() < kMinCampaign) {
        held->clear();
        return;
    }
    // Matching and the stored mediaCampain both use this lower-case form.
    const std::string campaign = engine::toLower(sdk->mediaCampain);
    const SameSource sameSource = [](std::string_view source) {
        return AppsFlyerHelperScript::checkSameSource(source);
    };
    for (const auto& [key, policy] : *held) {
        // One held policy may apply several times or, at 0, not at all. Policies are applied in
        // the container's order, so when two match, the later one is copied over the earlier.
        const int applications = campaignApplications(key, campaign, sameSource);
        for (int i = 0; i < applications; ++i) applyCampaignPolicy(campaign, policy);
    }
    held->clear();
}

void AdsHelper::applyCampaignPolicy(const std::string& campaign, const ObjectAdsCf& policy) {
    // The order matters: the campaign and the copied policy go into currConfig first, then they
    // are saved, and the lists are rebuilt last because they are derived from it.
    currConfig.mediaCampain = campaign;
    currConfig.coppyFromOther(&policy);
    currConfig.saveAllConfig();
    initListBN();
    initListFull();
    initListGift();
}

bool AdsHelper::checkSpecialCon(bool isForceNew) {
    return special_.check(currConfig, specialMeasure(currConfig.specialType), isForceNew);
}

void AdsHelper::checkChangeSpecialCon() {
    // Unforced check: the lists are rebuilt only when it reports a change, which spares the walks
    // a needless refit.
    if (checkSpecialCon(false)) initAllLists();
}

void AdsHelper::reinit() {
    engine::Engine::guarded("AdsHelper.reinit", [this] {
        // The result is ignored on purpose of the call: a reinit rebuilds the lists whether or not
        // the special condition changed, unlike checkChangeSpecialCon.
        checkSpecialCon(false);
        initAllLists();
    });
}

void AdsHelper::clearCurrAds(const std::string& placement) {
    // Both clear operations are pure virtual in AdsBase, so each registered adapter answers with
    // its own code and none falls back to an empty default.
    adapters_.forEach([&placement](int, AdsBase& adapter) {
        adapter.clearCurrFull(placement);
        adapter.clearCurrGift(placement);
    });
}

// ---- placement rules ----

void AdsHelper::parserConfigAdsPlacement(const std::string& data) {
    // Faulty rules text is logged and goes no further: the caller gets neither an exception nor a
    // result to test.
    if (std::optional<std::string> error = policy::mergePlacementRules(listAdCf, data))
        engine::Log::error("mysdk: ads helper parserConfigAdsPlacement ex=" + *error);
}

void AdsHelper::resetCfAdsPlacement() {
    policy::resetPlacementCounts(listAdCf);
}

const std::string& AdsHelper::builtInRules() {
    // Read once and kept. A missing file service or resource is kept as empty text too, so a
    // failed read is not tried again by later calls.
    if (!builtInRules_) {
        auto* files = engine::Engine::current().service<engine::Files>();
        std::optional<std::string> text = files ? files->readResource(kBuiltInRules) : std::nullopt;
        builtInRules_ = text.value_or(std::string());
    }
    return *builtInRules_;
}

int AdsHelper::isShowOpenAds(bool isShowFirst) const {
    auto& prefs = PlayerPrefsBase::Instance();
    // The answer is 0 for no show, 1 for a usual show, and for a first show the stored kind. A
    // show-at value of 3 with two launches so far gives 0; from the third launch on, the level
    // decides next.
    int showAt = prefs.get(ad_keys::kOpenAdShowAtOrNever);
    if (showAt <= 0) return 0;
    if (prefs.get(shell_keys::kLaunches) < showAt) return 0;
    if (GameRes::LevelCommon() < prefs.get(ad_keys::kOpenAdLevelForRule)) return 0;
    if (!isShowFirst) return 1;
    int firstKind = prefs.get(ad_keys::kOpenAdFirstOpenOrNone);
    // A kind of 0 or less means no ad at the first open, so negative stored values are folded into
    // 0.
    return firstKind > 0 ? firstKind : 0;
}

void AdsHelper::loadNative(std::string placement, bool stillShowWhenRmAd) {
    // Names are brought to the "nt_" form: "shop" becomes "nt_shop", while "nt_shop" stays as it
    // is. Testing rfind at position 0 looks at the start of the name alone.
    if (placement.rfind("nt_", 0) != 0) placement = "nt_" + placement;
    engine::ServiceReports::sdk("AdsHelper", "loadNative",
                                {{"placement", placement}, {"stillShowWhenRmAd", yesNo(stillShowWhenRmAd)}});
    // Bought-off ads stop the load unless the caller asks for this ad regardless.
    if (!stillShowWhenRmAd && isRemoveAds(0)) return;
    isNativeWanted = true;
    // Native ads come from the AdMob adapter (network 0); none is registered yet.
}

AdCfPlacement* AdsHelper::getCfAdsPlacement(const std::string& placement, int defaultFlag) {
    return policy::placementRule(listAdCf, placement, defaultFlag);
}

// ---- banners ----

void AdsHelper::onBnClCb(const std::string& placement, AD_State sate) {
    if (CB4BnCl().hasSubscribers()) CB4BnCl().raise(placement, sate);
}

float AdsHelper::getBannerSize(int bannersize) const {
    // Converts dp to pixels: 50 dp on a 320 dpi screen is 320 * 50 / 160 = 100 pixels.
    return engine::Screen::of(engine::Engine::current()).dpi() * float(bannersize) / kDpBaseline;
}

void AdsHelper::onGetBanner(int adType, const engine::UiRect& rect) {
    engine::Log::info(fmt::format("aaaaa=({}, {}, {}, {})", rect.x, rect.y, rect.w, rect.h));
    CBGetHighBanner().raise(adType, rect);
}

namespace {
// Both events sit in one object obtained through perEngine, and the two accessors below hand out
// references into it, so raisers and subscribers meet on the same events.
struct BannerEvents {
    StaticEvent<int, engine::UiRect> highBanner{"AdsHelper.CBGetHighBanner"};
    StaticEvent<std::string, AD_State> collapsibleNative{"AdsHelper.CB4BnCl"};
};
}  // namespace

StaticEvent<int, engine::UiRect>& AdsHelper::CBGetHighBanner() {
    return perEngine<BannerEvents>().highBanner;
}

StaticEvent<std::string, AD_State>& AdsHelper::CB4BnCl() {
    return perEngine<BannerEvents>().collapsibleNative;
}

void AdsHelper::freeNative(AdsNativeObject* /*nativeObj*/) {
    engine::ServiceReports::sdk("AdsHelper", "freeNative");
}

// ---- full-screen bookkeeping shared by every full-screen request ----

namespace {
int64_t deviceNow() {
    // Milliseconds. The show clocks are all set from this source, so they can be subtracted from
    // one another.
    return GameHelper::CurrentTimeMilisReal();
}
void hideBackdrop(const engine::Handle<engine::GameObject>& backdrop) {
    // The handle is asked each time, so a backdrop that no longer exists is simply passed over.
    if (engine::GameObject* bg = backdrop.get()) bg->setActive(false);
}
// The events of a second full-screen ad by its shown type.
const char* secondAdEvent(int typeShow) {
    switch (typeShow) {
        case 10:
            return "show_ads_full2_10";
        case 20:
            return "show_ads_full2_nt";
        case 21:
            return "show_ads_full2_open";
        case 60:
            return "show_ads_full2_nt6";
        case 61:
            return "show_ads_full2_open6";
        case 70:
        case 71:
            return "show_ads_full2_nt1";
        default:
            return nullptr;
    }
}
// The events of an interstitial turn's own formats, by their negated step code.
const char* ownFormatEvent(int typeShow) {
    // Codes arrive here negated by showFullCircle, which keeps them apart from network ids: step
    // 20 comes in as -20 and gives "show_ads_full_nt". An unlisted code gives null and no event.
    switch (typeShow) {
        case -20:
            return "show_ads_full_nt";
        case -21:
            return "show_ads_full_open";
        case -24:
            return "show_ads_full_rwinter0";
        case -25:
            return "show_ads_full_rwrw0";
        case -30:
            return "show_ads_full_rwrw3";
        case -60:
            return "show_ads_full_nt6";
        case -61:
            return "show_ads_full_open6";
        case -62:
            return "show_ads_full_rwrw6";
        case -70:
        case -71:
            return "show_ads_full_nt1";
        default:
            return nullptr;
    }
}
// Counts of full-screen ads that also go to attribution: 3, 5, 10, 15 and every tenth.
bool attributionMilestone(int count) {
    // The last test takes 20, 30, 40 and so on, while 12 or 25 match nothing. It would also accept
    // 0, but the caller counts up before asking.
    return count == 3 || count == 5 || count == 10 || count == 15 || count % 10 == 0;
}
}  // namespace

void AdsHelper::whenShowFullOk(bool isWaitAd, bool isShoww2, int typeShow, bool isSetTimeFull,
                               bool isFullImgReTime) {
    isShowFulled = true;
    setIsAdsShowing(true);
    // Zero marks the ad on screen as an interstitial; onclickCloseFullGift reads it to choose
    // which pending request to fail.
    typeFullGift = 0;
    showTransFullGift();
    const int64_t now = deviceNow();
    // False for a show with typeShowOnPlaying 2, which leaves the interval clocks alone and so
    // does not push back the next regular interstitial.
    if (isSetTimeFull) {
        tFullImgShow = now;
        // A show granted by the image timing restarts the image clock alone; the regular
        // interstitial interval runs on as if it had not happened.
        if (!isFullImgReTime) tFullShow = now;
        // Starts the 30 s during which fullScreenAdHolds refuses another full-screen request.
        tShowAdsCheckContinue = now;
    }
    // The overlay put up here is taken down when the ad reports AD_SHOW or when the request ends.
    if (isWaitAd)
        if (SDKManager* sdk = SDKManager::Instance()) sdk->showWait4ShowFull();
    if (isShoww2) {
        // A second ad restarts its clocks whatever isSetTimeFull says, and the return below keeps
        // it out of the total count and its events.
        tFullImgShow = tFull2Show = now;
        FIRhelper::logEvent("show_ads_full2");
        if (const char* event = secondAdEvent(typeShow)) FIRhelper::logEvent(event);
        return;
    }
    FIRhelper::logEvent("show_ads_total");
    FIRhelper::logEvent("show_ads_full");
    // Positive values are network ids: 3 logs "show_ads_full_3". Negative ones are step codes with
    // an event of their own. A 0 matches neither and adds nothing to the two events above.
    if (typeShow >= 1)
        FIRhelper::logEvent("show_ads_full_" + std::to_string(typeShow));
    else if (const char* event = ownFormatEvent(typeShow))
        FIRhelper::logEvent(event);
    logCountTotal();
}

// Runs the bookkeeping of a close. The clocks set when the ad appeared are set again here, so
// intervals are measured from the close and a long ad does not use up its own waiting time. With
// isCallCb false it stops after the clocks; endFullInterstitial uses it that way, because it ends
// the request itself.
void AdsHelper::onclickCloseFullGift(bool isCallCb, bool isFull, bool isFull2, bool isSetTimeFull,
                                     bool isfullImgrebytime) {
    hideBackdrop(bgFullGift);
    const int64_t now = deviceNow();
    if (isFull && isSetTimeFull) {
        tFullImgShow = now;
        if (!isfullImgrebytime) tFullShow = now;
        // For a second ad the regular clock moves as well, even if the image timing had just
        // spared it.
        if (isFull2) tFullShow = tFull2Show = now;
    } else if (!isFull) {
        // Closing a rewarded ad leaves both interstitial clocks untouched.
        tGiftShow = now;
        if (isFull2) tFull2Show = now;
    }
    if (!isCallCb) return;
    setIsAdsShowing(false);
    // Nonzero means that a rewarded ad was up, so the rewarded request is failed and the
    // interstitial one is not touched.
    if (typeFullGift != 0) {
        gift_.failPending();
    } else {
        // Counts the callback as answered, so waitCheckCbFullErr does not report it as missing
        // afterwards.
        isFullCallMissCB = true;
        if (SDKManager* sdk = SDKManager::Instance()) sdk->closeWaitShowFull();
        // The pending interstitial request ends here, once.
        fullRequest_.firstEnded = true;
        fullRequest_.forward(AD_State::AD_SHOW_FAIL, true);
    }
}

void AdsHelper::logCountTotal() {
    // A reference to the shared total, so the increment below changes the value that other readers
    // see; it is then stored for the next launch.
    int& count = countTotalShowAds();
    count += 1;
    PlayerPrefsBase::Instance().set(ad_keys::kCountToShow, count);
    // Padded to three digits, with larger counts written in full: 7 gives "show_ads_total_007" and
    // 1234 gives "show_ads_total_1234".
    const std::string event = fmt::format("show_ads_total_{:03d}", count);
    FIRhelper::logEvent(event);
    if (attributionMilestone(count)) AppsFlyerHelperScript::logEvent(event);
}
// ---- end of full-screen bookkeeping ----

// ---- interstitials ----

namespace {
constexpr int kInterstitialFamily = 1;
// A request that finds a full-screen ad on screen waits this long before it counts it as gone.
constexpr int64_t kOnScreenHoldMs = 30'000;
// The delays of a show: a little when a second ad goes with it, a second when the wait overlay
// is up; a native full-screen show takes them as its own delay and its delay in milliseconds.
constexpr float kShowDelayForSecond = 0.1f;
constexpr float kShowDelayForWait = 1.0f;
constexpr int kNativeDelayForSecondMs = 100;
// A native full-screen ad of the splash placement may be closed after this many seconds.
constexpr int kSplashNativeCloseSeconds = 3;
// The second ad that starts with the interstitial waits this long (native delay, seconds).
constexpr float kSecondWithFirstDelay = 2.0f;
// `full2TypeShow`: a second ad with the interstitial's start, or after its end; bit value 1 of
// `fullFlagFor2vscl` allows second ads with interstitials.
constexpr int kSecondWithStart = 1, kSecondWithStartBoth = 3;
constexpr int kSecondAfterEnd = 4, kSecondAfterEndBoth = 6;
constexpr int kSecondWithInterstitials = 1;
// `isNewlogFirtOpen`: the splash loads that walk, and those that load the native standby.
constexpr int kVariantPeriod = 20, kVariantLastNoWalk = 7;
constexpr int kVariantStandbyA = 4, kVariantStandbyB = 24;

// Requests under these two names skip the call-count gate, and on loading the session, level and
// first-open gates too.
bool isSplashName(const std::string& name) {
    return name == AdsBase::PLFullSplash || name == AdsBase::PLFullResume;
}

void closeWaitOverlay() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->closeWaitShowFull();
}

bool secondWithStart(const ObjectAdsCf& policy, bool isAllowShow2) {
    // Needs all three: the caller's leave, a with-start type of 1 or 3, and bit 1 of the flag. A
    // flag of 3 passes (3 & 1 = 1), a flag of 2 does not (2 & 1 = 0).
    return isAllowShow2 &&
           (policy.full2TypeShow == kSecondWithStart || policy.full2TypeShow == kSecondWithStartBoth) &&
           (policy.fullFlagFor2vscl & kSecondWithInterstitials) != 0;
}

bool secondAfterEnd(const ObjectAdsCf& policy, bool isAllowShow2) {
    // Types 4 and 6 do not overlap with the 1 and 3 of secondWithStart, so under one policy an
    // interstitial brings its second ad either at its start or after its end, not both.
    return isAllowShow2 &&
           (policy.full2TypeShow == kSecondAfterEnd || policy.full2TypeShow == kSecondAfterEndBoth) &&
           (policy.fullFlagFor2vscl & kSecondWithInterstitials) != 0;
}

bool deviceOffline() {
    // Without the web service the device counts as online, so no offline event is logged on a
    // guess.
    engine::Web* web = engine::Engine::current().service<engine::Web>();
    return web && web->reachability() == engine::Reachability::NotReachable;
}

}  // namespace

// Runs the gates in order, then begins a request and lets the adapters try. A gate that refuses
// returns false before begin(), so the request in progress and its callback stay as they were.
// Timing may refuse the show and still start a load, and a failed show starts one too, so that a
// later call finds an ad. True means that an ad started and cb will hear its states.
bool AdsHelper::showFull(std::string placement, int level, int countLose, int typeShowImg,
                         int typeShowOnPlaying, bool isWaitAd, bool isHideBtClose, bool ischecknumover,
                         AdCallBack cb, bool isCheckDeltaTime, bool isAllowShow2) {
    // Normalised first, because the splash test, the placement rule and the readiness checks below
    // use this form. Methods called later apply it again, so it must leave an already prefixed
    // name unchanged.
    placement = withFullPrefix(placement);
    if (isRemoveAds(0) || isNoAdsTime() || isRemoveAdsInterval() || isDisableAds(kInterstitialFamily))
        return false;
    // A show during play, marked by 1 or more, needs the policy's explicit leave.
    if (typeShowOnPlaying >= 1 && currConfig.fullShowPlaying != 1) return false;
    if (fullScreenAdHolds()) return false;
    const bool isSplash = isSplashName(placement);
    if (ischecknumover && !isSplash) {
        // With a threshold of 3 the first two calls are refused and the third goes on. If a later
        // gate refuses that one, the count stays at 3 and the next call passes here at once; it
        // returns to 0 after a successful show.
        ++deltaloverCountFull;  // kept even when the request is refused
        const std::optional<int> threshold = fullCallThreshold(currConfig, level, true);
        if (!threshold || deltaloverCountFull < *threshold) return false;
    }
    if (!lossRule_.pass(level, countLose, currConfig.fullDeltaLose)) return false;
    int formatType = typeShowImg;
    if (const AdCfPlacement* rule = getCfAdsPlacement(placement, -1)) {
        // A placement rule overrides the caller's format. A flagShow of 0 forbids the show, 1
        // gives format 0 and 4 gives format 3. No rule leaves typeShowImg in force.
        if (rule->flagShow < 1) return false;
        formatType = rule->flagShow - 1;
    }
    walk_.full.fitRotation(currConfig.fullStepShowCircle.size());
    const auto timing = FullTiming(checkShowFull(placement, isSplash, level, isCheckDeltaTime));
    // Too early to show but time to prepare: the load is started and the caller still gets false.
    if (timing == FullTiming::LoadOnly) {
        loadFull4ThisTurn(placement, isSplash, level, 0, ischecknumover, nullptr);
        return false;
    }
    if (timing != FullTiming::Show && timing != FullTiming::Image) return false;
    const bool isImage = timing == FullTiming::Image;
    if (isImage) {
        // A show granted by the image timing brings no second ad. The default image format fills
        // in where neither the caller nor the placement rule chose a positive one.
        isAllowShow2 = false;
        if (formatType <= 0) formatType = kImageFormatType;
    } else if (checkShowLogicFullRw(placement)) {
        // On a rewarded-format turn the policy's type replaces the format chosen above; the base
        // keeps these types in a range apart from the ordinary formats.
        formatType = currConfig.fullRwType + kRewardedFormatTypeBase;
    }
    FIRhelper::logEvent("show_ads_full_call");
    if (isSplash) FIRhelper::logEvent("show_ads_full_resume_call");

    // Has to precede showFullCircle: the callbacks made there carry fullRequest_.id, and answers
    // with another id are dropped.
    fullRequest_.begin(std::move(cb), {.placement = placement,
                                       .typeShowOnPlaying = typeShowOnPlaying,
                                       .isWaitAd = isWaitAd,
                                       .isHideBtClose = isHideBtClose,
                                       .ischecknumover = ischecknumover,
                                       .isAllowShow2 = isAllowShow2,
                                       .isReplaceimgtime = isImage});
    // Kept in a member because the close handler needs the level again when it starts a second ad.
    levelCurr4Full = level;
    const StepLevelShowfull* slvf = currConfig.GetStepLevelShowfull(level);
    // A forecast of the network; showFullCircle overwrites it with the one it actually tries.
    nameShowFullGift = fullWillShow(placement, slvf);
    // Whether a second ad is ready matters here and its name does not: a non-empty name gives the
    // first ad a short extra delay.
    const std::string secondName = full2WillShow(placement, level);
    // Counts the open ads of this request. It becomes 1 when the first starts and 2 when a second
    // joins; each end takes one off, and the caller hears the end when it reaches 0.
    statusAds2 = 0;
    const bool shown =
        showFullCircle(placement, formatType, slvf, typeShowOnPlaying, isWaitAd, ischecknumover, isAllowShow2,
                       isImage, !secondName.empty(), isHideBtClose);
    if (!shown) {
        if (deviceOffline()) FIRhelper::logEvent("show_ads_full_fail_not_con");
        // Marks the request as over and drops its callback, since the caller learns of the failure
        // from the return value; then an ad is loaded for a later call.
        fullRequest_.firstEnded = true;
        _cbFullShow = nullptr;
        loadFull4ThisTurn(placement, isSplash, level, 0, ischecknumover, nullptr);
        return false;
    }
    // From here an answer is owed: until an end sets this back to true, waitCheckCbFullErr will
    // report AD_SHOW_MISS_CB.
    isFullCallMissCB = false;
    // Reset after a real show alone, so refused or failed requests do not cost the player's
    // accumulated calls.
    deltaloverCountFull = 0;
    lossRule_.shown();
    AdjustHelper::LogEvent(AdjustEventName::AdsFull);
    AdjustHelper::LogEvent(AdjustEventName::AdsTotal);
    Myapi::LogEventApi::Instance().LogAds(Myapi::AdsTypeLog::Interstitial, placement);
    // Arms the check in waitStatusAdsShowErr; endFullInterstitial disarms it.
    statuschekAdsFullOpenErr = 1;
    ++statusAds2;
    if (secondWithStart(currConfig, isAllowShow2)) {
        // The second ad gets the request's own callback and the first ad's network name. It is
        // counted in statusAds2 only if it started, or else the request would wait for an end that
        // cannot come.
        if (showFull2(placement, levelCurr4Full, isHideBtClose, true, typeShowOnPlaying, isWaitAd,
                      ischecknumover, kSecondWithFirstDelay, nameShowFullGift, -1, true, _cbFullShow))
            ++statusAds2;
    } else {
        // Records why no second ad was tried: leave given, type 4 and flag 1 log
        // "check_full_2_f0True4_1".
        FIRhelper::logEvent4CheckErr(std::string("check_full_2_f0") + (isAllowShow2 ? "True" : "False") +
                                     std::to_string(currConfig.full2TypeShow) + "_" +
                                     std::to_string(currConfig.fullFlagFor2vscl));
    }
    auto& prefs = PlayerPrefsBase::Instance();
    // A count over all launches, apart from the day's allowance; it is reported and stored with
    // this show included.
    const int shownSoFar = prefs.get(ad_keys::kFullShownCount) + 1;
    if (AnalyticCommonParam* common = AnalyticCommonParam::Instance()) common->countShowAdsFull(shownSoFar);
    prefs.set(ad_keys::kFullShownCount, shownSoFar);
    checkLogVipAds();
    CBShowFullGift().raise(1);
    return true;
}

bool AdsHelper::fullScreenAdHolds() {
    // With a show clock at 10,000 ms, a request at 39,999 ms is held back and one at 40,000 ms
    // clears the flag and goes on. This keeps an ad whose close was never reported from blocking
    // full-screen ads for good.
    if (count4AdShowing < 1) return false;
    if (GameHelper::CurrentTimeMilisReal() - tShowAdsCheckContinue < kOnScreenHoldMs) return true;
    setIsAdsShowing(false);  // on screen for 30 s: counted as gone
    return false;
}

int64_t AdsHelper::sinceFirstOpen(int64_t now, int64_t factor) {
    // The time since first open in milliseconds, multiplied by the factor: 5,000 ms with factor 2
    // gives 10,000.
    const int64_t elapsed = factor * (now - timeOpenGame);
    // A device clock set back makes the result zero or negative. The first open is then moved to
    // now and stored, so later calls count from there, while this call still returns the old
    // non-positive value.
    if (elapsed <= 0) {
        timeOpenGame = now;
        PlayerPrefsBase::Instance().set(ad_keys::kFirstOpenSeconds, int(now / kMillisPerSecond));
    }
    return elapsed;
}

int AdsHelper::checkShowFull(std::string placement, bool isSplash, int level, bool isCheckDeltaTime) {
    placement = withFullPrefix(placement);
    // Read once, so the first-open time and the intervals in the inputs are judged at the same
    // moment.
    const int64_t now = GameHelper::CurrentTimeMilisReal();
    const SDKManager* sdk = SDKManager::Instance();
    // A splash request passes 0 for the time since first open and so does not reach
    // sinceFirstOpen, which could move the stored first open. Without the controller the sessions
    // count as 0.
    FullTimingInputs in{.isSplash = isSplash,
                        .level = level,
                        .isCheckDeltaTime = isCheckDeltaTime,
                        .now = now,
                        .sinceFirstOpen = isSplash ? 0 : sinceFirstOpen(now, 1),
                        .sessions = sdk ? sdk->counSessionGame : 0,
                        .tFullShow = tFullShow,
                        .tFullImgShow = tFullImgShow,
                        .leftToday = countFullShowOfDay,
                        .interval = fullDeltalTimeCurr};
    // Handed out as an int; the callers turn it back into a FullTiming.
    return int(fullTiming(currConfig, in));
}

bool AdsHelper::checkFullWillShow(std::string placement, bool isSplash, int level, bool isShowOnPlaying,
                                  bool ischecknumover) {
    // A forecast of showFull that starts no ad and does not count as a call. It does not ask the
    // loss rule, so a true here does not guarantee that the show will go through.
    placement = withFullPrefix(placement);
    if (isRemoveAds(0) || isNoAdsTime() || isDisableAds(kInterstitialFamily)) return false;
    if (isShowOnPlaying && currConfig.fullShowPlaying != 1) return false;
    if (fullScreenAdHolds()) return false;
    // The +1 stands for the call that would follow. With a threshold of 3 and two calls counted, 2
    // + 1 is not below 3 and the forecast passes, as the real call would. A missing threshold
    // reads as 0 and blocks nothing.
    if (ischecknumover && !isSplash &&
        deltaloverCountFull + 1 < fullCallThreshold(currConfig, level, false).value_or(0))
        return false;
    const auto timing = FullTiming(checkShowFull(placement, isSplash, level, true));
    return (timing == FullTiming::Show || timing == FullTiming::Image) && isFull4Show(placement, false, true);
}

bool AdsHelper::isFull4Show(std::string placement, bool /*isOpenAds*/, bool isAll) {
    placement = withFullPrefix(placement);
    const bool icon = currConfig.fullNtIsIc == 1;
    // Codes whose network has no registered adapter are passed over, as they are in the show walk.
    auto anyReady = [&](const std::vector<int>& codes) {
        for (int code : codes)
            if (AdsBase* adapter = getAdsFromId(code);
                adapter && fullCodeReady(*adapter, code, placement, icon, true))
                return true;
        return false;
    };
    if (anyReady(currConfig.fullStepShowCircle)) return true;
    // With isAll false the rotation alone decides, unless it is empty, in which case the fallback
    // list is asked after all.
    if (!currConfig.fullStepShowCircle.empty() && !isAll) return false;
    return anyReady(currConfig.fullStepShowRe);
}

bool AdsHelper::hasFullLoaded(std::string placement, bool incluseImg) {
    placement = withFullPrefix(placement);
    const bool icon = currConfig.fullNtIsIc == 1;
    for (const std::vector<int>* codes : {&currConfig.fullStepShowCircle, &currConfig.fullStepShowRe})
        for (int code : *codes) {
            // The low-floor AdMob step counts only on request, so a caller can ask whether
            // anything besides it is loaded.
            if (code == ad_network::kAdmobLowFloor && !incluseImg) continue;
            if (AdsBase* adapter = getAdsFromId(code);
                adapter && fullCodeReady(*adapter, code, placement, icon, true))
                return true;
        }
    return false;
}

std::string AdsHelper::fullWillShow(const std::string& placement, const StepLevelShowfull* slvf) {
    using namespace ad_network;
    // Asks with format 0, whatever format the real show will use, and takes the first ready step.
    const FullShowList list = fullShowList(0, currConfig, slvf, adapters_, walk_.full, fullRange_);
    for (int code : list.codes) {
        AdsBase* adapter = getAdsFromId(code);
        if (!adapter || !fullCodeReady(*adapter, code, placement, currConfig.fullNtIsIc == 1, false))
            continue;
        switch (code) {
            case kStepAdmobNative:
                // The AdMob native step answers with an empty name, the same answer as when
                // nothing is ready, so an empty result does not prove that no ad is loaded.
                return "";
            case kStepMaxMyNative:
                return "max";
            case kStepFacebookNative:
            case kStepFacebookNative2:
                return "fb";
            default:
                return adapter->getFullNetName();
        }
    }
    return "";
}

// Walks the step codes until one adapter starts its ad, then does the show's bookkeeping and
// stops. False means that no step started, including when the list is empty.
bool AdsHelper::showFullCircle(const std::string& placement, int typeShowImg, const StepLevelShowfull* slvf,
                               int typeShowOnPlaying, bool isWaitAd, bool /*ischecknumover*/,
                               bool /*isAllowShow2*/, bool isReplaceimgtime, bool isDelayShow,
                               bool isHideBtClose) {
    // Cleared for the length of the walk; whenShowFullOk sets it again once an ad has started.
    setIsAdsShowing(false);
    const FullShowList list = fullShowList(typeShowImg, currConfig, slvf, adapters_, walk_.full, fullRange_);
    if (list.codes.empty()) return false;
    // Both causes add up: with a second ad and the wait overlay the delay is 0.1 + 1.0 = 1.1 s. A
    // native show gets the same causes separately, as 1.0 s and 100 ms.
    const float delay = (isDelayShow ? kShowDelayForSecond : 0.0f) + (isWaitAd ? kShowDelayForWait : 0.0f);
    const float nativeDelay = isWaitAd ? kShowDelayForWait : 0.0f;
    const int nativeDelayMs = isDelayShow ? kNativeDelayForSecondMs : 0;
    const bool icon = currConfig.fullNtIsIc == 1;
    // Value 2 of typeShowOnPlaying leaves the interval clocks alone; the close handler applies the
    // same test, so both ends of a show agree.
    const bool setClocks = typeShowOnPlaying != 2;
    for (size_t i = 0; i < list.codes.size(); ++i) {
        // The position moves for every rotation step tried, ready or not, so the next request
        // starts after the step that was shown. With length 3 and position 1, two tries give 2 and
        // then 0. Fallback codes beyond rotationLength do not move it.
        if (int(i) < list.rotationLength && ++idxFullShowCircle >= list.rotationLength) idxFullShowCircle = 0;
        const int code = list.codes[i];
        AdsBase* adapter = getAdsFromId(code);
        if (!adapter || !fullCodeReady(*adapter, code, placement, icon, false)) continue;
        // Set before the show call, so a state reported from inside that call already finds the
        // right network name.
        nameShowFullGift = fullCodeNetName(*adapter, code);
        const FullShowOp op = fullShowOpOf(code);
        bool started = false;
        switch (op) {
            case FullShowOp::Plain:
                started = adapter->showFull(placement, delay, false, fullShowCallback(FullShowKind::Plain));
                break;
            case FullShowOp::Native: {
                // The splash placement uses the fixed closing time; other placements take the
                // stored setting.
                const int timeClose = placement == AdsBase::PLFullSplash
                                          ? kSplashNativeCloseSeconds
                                          : PlayerPrefsBase::Instance().get(ad_keys::kNativeFullCloseSeconds);
                AdCallBack cb = fullShowCallback(FullShowKind::Native);
                // The icon layout exists here for the AdMob native step alone; other native steps
                // use the ordinary native show even when the policy asks for icons.
                started =
                    code == ad_network::kStepAdmobNative && icon
                        ? adapter->showNativeIcFull(placement, nativeDelay, nativeDelayMs, isHideBtClose,
                                                    false, timeClose, true, std::move(cb))
                        : adapter->showNativeFull(placement, nativeDelay, nativeDelayMs, isHideBtClose, false,
                                                  timeClose, true, std::move(cb));
                break;
            }
            case FullShowOp::RewardedInter:
                started = adapter->showFullRwInter(placement, delay, false,
                                                   fullShowCallback(FullShowKind::RewardedFormat));
                break;
            case FullShowOp::RewardedFull:
                started = adapter->showFullRwRw(placement, delay, false,
                                                fullShowCallback(FullShowKind::RewardedFormat));
                break;
            case FullShowOp::Rewarded:
                // A rewarded ad can take an interstitial's turn. Its states go through the
                // interstitial callback, so it ends this request and not a rewarded one.
                started = adapter->showGift(placement, delay, fullShowCallback(FullShowKind::RewardedFormat));
                break;
        }
        // A loaded ad may still refuse to start, for example when it is already on screen; the
        // walk then goes on to the next code.
        if (!started) continue;
        if (op == FullShowOp::Plain) {
            // Arms the watch for a close that never comes. Native shows do not arm it, and
            // endFullInterstitial accordingly leaves the flag alone for them.
            statuschekAdsFullCloseErr = 1;
            subCountShowFull();
            // A plain interstitial is logged by its network id, the other formats further down by
            // their negated step code.
            whenShowFullOk(isWaitAd, false, adapter->adsType, setClocks, isReplaceimgtime);
        } else {
            if (op != FullShowOp::Native) {
                statuschekAdsFullCloseErr = 1;
                formats_.onShown();
            }
            subCountShowFull();
            whenShowFullOk(isWaitAd, false, -code, setClocks, isReplaceimgtime);
        }
        if (isSplashName(placement)) FIRhelper::logEvent("show_ads_full_resume");
        return true;
    }
    return false;
}

AdCallBack AdsHelper::fullShowCallback(FullShowKind kind) {
    // The callback holds a handle and the id by value, not a pointer to the request: the
    // orchestrator may be gone, or another request may have begun, by the time the network
    // answers.
    engine::Handle<AdsHelper> self(this);
    const uint64_t requestId = fullRequest_.id;
    return [self, requestId, kind](AD_State state) {
        if (AdsHelper* ads = self.get()) ads->onFullShowState(requestId, kind, state);
    };
}

void AdsHelper::onFullShowState(uint64_t requestId, FullShowKind kind, AD_State state) {
    // An answer for a request that has ended, or was replaced by a later one, is dropped: each
    // request ends once, and a late end would reach another request's caller.
    if (!fullRequest_.isCurrent(requestId)) return;
    switch (state) {
        case AD_State::AD_SHOW:
            // The ad now covers the screen itself, so the backdrop and the wait overlay can go;
            // the request stays open.
            hideBackdrop(bgFullGift);
            closeWaitOverlay();
            fullRequest_.forward(state, false);
            return;
        // A failed show and a close both end the request and share one path, so clocks and counts
        // are settled the same way.
        case AD_State::AD_SHOW_FAIL:
        case AD_State::AD_CLOSE:
            endFullInterstitial(kind, state);
            return;
        default:
            fullRequest_.forward(state, false);
            return;
    }
}

// Settles one ended ad of the request: it disarms the watches, restarts the clocks, starts a
// second ad if the policy wants one now, and tells the caller once no ad of the request is left.
void AdsHelper::endFullInterstitial(FullShowKind kind, AD_State state) {
    fullRequest_.firstEnded = true;
    isFullCallMissCB = true;
    statuschekAdsFullOpenErr = 0;
    if (kind != FullShowKind::Native) statuschekAdsFullCloseErr = 0;
    closeWaitOverlay();
    // A copy, so the values stay put whatever the calls below do to fullRequest_.
    const FullRequestArgs args = fullRequest_.args;
    onclickCloseFullGift(false, true, false, args.typeShowOnPlaying != 2, args.isReplaceimgtime);
    // Started before the count goes down. With one ad open, statusAds2 goes from 1 to 2 and back
    // to 1, so the method returns and the second ad ends the request. Without a second ad it goes
    // from 1 to 0 and the caller hears the end now.
    if (secondAfterEnd(currConfig, args.isAllowShow2) &&
        showFull2(args.placement, levelCurr4Full, args.isHideBtClose, true, args.typeShowOnPlaying,
                  args.isWaitAd, args.ischecknumover, 0, "", 0, true, _cbFullShow))
        ++statusAds2;
    if (--statusAds2 > 0) return;  // a second ad of the request is open and will end it
    // Brings the count back to 0 if an end arrived that had not been counted as a start.
    statusAds2 = 0;
    // Cleared before the caller is told, so a callback that asks for another full-screen ad is not
    // refused because of this one.
    setIsAdsShowing(false);
    fullRequest_.forward(state, true);
}

void AdsHelper::setTimeShowFull() {
    // Restarts the regular and the image interval together, as if an interstitial had just been
    // shown.
    tFullShow = tFullImgShow = GameHelper::CurrentTimeMilisReal();
}

void AdsHelper::onApplicationPause(bool paused) {
    closeWatch_.onApplicationPause(paused);
}

// Passing the request's own id to isCurrent asks just whether it is still open. takeMissedClose
// runs first, so the missed close is used up even if the request has already ended.
void AdsHelper::waitStatusAdsCloseErr() {
    // The close that never came ends the request as its own close would: clocks, counts and the
    // caller's end, once; the adapter's own close, should it still come, is then dropped.
    if (closeWatch_.takeMissedClose() && fullRequest_.isCurrent(fullRequest_.id))
        endFullInterstitial(FullShowKind::Plain, AD_State::AD_CLOSE);
}

void AdsHelper::waitCheckCbFullErr() {
    if (isFullCallMissCB) return;
    // Set before the report, so it goes out once for each show. The request is not ended by it,
    // and a real close can still follow.
    isFullCallMissCB = true;
    fullRequest_.forward(AD_State::AD_SHOW_MISS_CB, false);
}

void AdsHelper::waitStatusAdsShowErr() {
    if (statuschekAdsFullOpenErr != 1) return;
    // Disarmed first, so a repeated check does nothing until another show arms it.
    statuschekAdsFullOpenErr = 0;
    waitCheckCbFullErr();
}

void AdsHelper::loadFull4ThisTurn(std::string placement, bool isSplash, int level, int typeImg,
                                  bool ischecknumover, AdCallBack cb) {
    placement = withFullPrefix(placement);
    // Before the ads are initialised the call ends silently: cb hears nothing, not even a failure.
    if (!isinitCall) return;
    // A new load replaces the caller of the previous one, who will not be answered any more.
    _cbFullLoad = nullptr;
    // Answers the callback of this call, so it can be used only until cb is moved into _cbFullLoad
    // below.
    auto refuse = [&cb] { answerOnce(cb, AD_State::AD_LOAD_FAIL); };
    if (isRemoveAds(0) || isNoAdsTime() || isDisableAds(kInterstitialFamily)) return refuse();
    if (ischecknumover && !isSplash &&
        deltaloverCountFull + 1 < fullCallThreshold(currConfig, level, false).value_or(0))
        return refuse();
    // Time counts double for loading, so loads may begin at half the policy's start time: with a
    // fullTimeStart of 60,000, after 30,000 ms.
    const int64_t doubled = sinceFirstOpen(GameHelper::CurrentTimeMilisReal(), 2);
    if (!isSplash) {
        const SDKManager* sdk = SDKManager::Instance();
        const int sessions = sdk ? sdk->counSessionGame : 0;
        if (sessions < currConfig.fullSessionStart || level < currConfig.fullLevelStart ||
            doubled < currConfig.fullTimeStart)
            return refuse();
    }
    // The day's allowance binds splash loads too, unlike the gates just above.
    if (countFullShowOfDay <= 0) return refuse();
    _cbFullLoad = std::move(cb);
    if (currConfig.fullStepShowCircle.empty() && currConfig.fullStepShowRe.empty()) initListFull();
    // Starts a fresh walk; loadFullCircle then takes one step from it at a time.
    beginLoadWalk(walk_.full, currConfig.fullStepShowCircle, currConfig.fullStepShowRe);
    const bool icon = currConfig.fullNtIsIc == 1;
    AdsBase* admob = adsAdmobMy.get();
    auto loadNativeStandby = [&] {
        // No callback is passed: a standby ad is found later by the readiness checks, and its
        // result does not affect what the caller hears.
        if (icon)
            admob->loadNativeIcFull(placement, nullptr);
        else
            admob->loadNativeFull(placement, nullptr);
    };
    bool extraLoad = false;
    // typeImg is read as bits: 1 loads the native standby, 2 the lower AdMob adapter, 3 both. Any
    // positive value stops after these loads and starts no walk.
    if ((typeImg & 1) && admob) {
        loadNativeStandby();
        extraLoad = true;
    }
    if (((typeImg & 2) || isSplash) && adsAdmobMyLower.get()) {
        adsAdmobMyLower.get()->loadFull(placement, nullptr);
        extraLoad = true;
    }
    if (typeImg > 0) return;
    const int n = isNewlogFirtOpen;
    const bool splashName = placement == AdsBase::PLFullSplash;
    // True for variants 1, 2 and 8 to 19, and for the same places in each later group of 20: 21
    // passes (21 % 20 = 1), while 5 and 20 do not. It restricts the splash placement alone; other
    // names always walk.
    const bool splashWalks = n >= 0 && (n % kVariantPeriod > kVariantLastNoWalk || n % kVariantPeriod == 1 ||
                                        n % kVariantPeriod == 2);
    if (!splashName || splashWalks) {
        loadFullCircle(placement, isSplash, level);
        checkLoadLogicFullRw(placement);
    }
    if (level >= currConfig.full2LevelStart &&
        (currConfig.full2TypeShow == kSecondWithStart || currConfig.full2TypeShow == kSecondWithStartBoth)) {
        // Narrower than the test for the walk: variant 21 walks but loads no second ad on the
        // splash, since n itself has to be below 20 here.
        const bool splashSecond =
            n >= 0 && n < kVariantPeriod && (n == 1 || n == 2 || n > kVariantLastNoWalk);
        if (!splashName || splashSecond) {
            loadFull2(placement, level, nullptr);
            // A second ad is on its way, so the native standby further down is not needed.
            return;
        }
    }
    // The AdMob adapter's native full-screen ad stands by.
    if (admob && (!extraLoad || (splashName && (n == kVariantStandbyA || n == kVariantStandbyB))))
        loadNativeStandby();
}

void AdsHelper::loadFullCircle(const std::string& placement, bool isSplash, int lv) {
    const StepLevelShowfull* range = currConfig.GetStepLevelShowfull(lv);
    // A level range replaces the general lists only when it has a rotation of its own, and then
    // both lists come from it; the two sources are not mixed.
    const bool fromRange = range && !range->fullStepShowCircle.empty();
    const std::vector<int>& circle = fromRange ? range->fullStepShowCircle : currConfig.fullStepShowCircle;
    const std::vector<int>& fallback = fromRange ? range->fullStepShowRe : currConfig.fullStepShowRe;
    // Starts one load and returns. When that step fails, its callback calls this method again, and
    // the position kept in walk_.full makes it go on with the next step. Codes without an adapter
    // are skipped in the same pass.
    while (std::optional<int> code = nextLoadCode(walk_.full, circle, fallback)) {
        if (AdsBase* adapter = getAdsFromId(*code)) {
            loadFullCode(*adapter, *code, placement, currConfig.fullNtIsIc == 1,
                         fullLoadStepCallback(placement, isSplash, lv));
            return;
        }
    }
    // Reached when every step has been used up; this is the one failure the caller hears, however
    // many steps failed before.
    answerOnce(_cbFullLoad, AD_State::AD_LOAD_FAIL);
}

AdCallBack AdsHelper::fullLoadStepCallback(const std::string& placement, bool isSplash, int lv) {
    engine::Handle<AdsHelper> self(this);
    return [self, placement, isSplash, lv](AD_State state) {
        AdsHelper* ads = self.get();
        if (!ads) return;
        // Success ends the walk. Any other state counts as a failed step and moves on to the next,
        // so single failures stay hidden from the caller.
        if (state == AD_State::AD_LOAD_OK)
            answerOnce(ads->_cbFullLoad, AD_State::AD_LOAD_OK);
        else
            ads->loadFullCircle(placement, isSplash, lv);
    };
}

// ---- end of interstitials ----

// ---- second and rewarded ads ----

int AdsHelper::showGift(const std::string& placement, int level, bool waitForAd,
                        std::function<void(int)> callback, bool hideClose, bool isShow2,
                        bool autoCloseOnClick) {
    AdCallBack cb;
    // Wrapped only when the caller gave a function. Wrapping an empty one would make a callback
    // that looks usable and throws std::bad_function_call when it is called.
    if (callback) cb = [callback = std::move(callback)](AD_State s) { callback(int(s)); };
    return gift_.showGift({.placement = placement,
                           .isShowWait = waitForAd,
                           .isHideBtClose = hideClose,
                           .isAllowShow2 = isShow2,
                           .isautoClosentfullwhenClick = autoCloseOnClick},
                          level, std::move(cb));
}

void AdsHelper::loadGift4ThisTurn(std::string placement, int lv, AdCallBack cb) {
    giftLoads_.loadGift4ThisTurn(placement, lv, std::move(cb));
}

bool AdsHelper::showFull2(const std::string& placement, int level, bool isHideBtClose, bool isFull,
                          int typeShowOnPlaying, bool isWaitAd, bool ischecknumover, float timeDelay,
                          const std::string& netFG, int /*stateShowAfter*/, bool isautoClosentfullwhenClick,
                          AdCallBack __cb) {
    return second_.showFull2({.placement = placement,
                              .level = level,
                              .isHideBtClose = isHideBtClose,
                              .isFull = isFull,
                              .typeShowOnPlaying = typeShowOnPlaying,
                              .isWaitAd = isWaitAd,
                              .ischecknumover = ischecknumover,
                              .timeDelay = timeDelay,
                              .netFG = netFG,
                              .isautoClosentfullwhenClick = isautoClosentfullwhenClick},
                             std::move(__cb));
}

bool AdsHelper::checkAdShowIsSame(const std::string& namefg1, const std::string& fullgiftadnet) {
    return second::checkAdShowIsSame(namefg1, fullgiftadnet);
}
// ---- end of second and rewarded ads ----

// ---- removal, hooks and counters ----
void AdsHelper::update() {
    removal_.step(engine::Time::deltaTime());
}

bool AdsHelper::isRemoveAds(int flagCheckGift) {
    AdsHelper* live = Instance();
    // Goes through Instance() and passes null when there is none, so the question can be asked
    // without a live orchestrator.
    return AdRemoval::isRemoveAds(live ? &live->removal_ : nullptr, flagCheckGift);
}

void AdsHelper::setRemoveAds(int flag, int timeRemoveHours, int timeBuy) {
    AdsHelper* live = Instance();
    // The grant is evaluated first, so it is made even without a live orchestrator; taking banners
    // down needs both a successful grant and a live one.
    if (!AdRemoval::grant(live ? &live->removal_ : nullptr, flag, timeRemoveHours, timeBuy) || !live) return;
    // The banner and banner-native ads (twice over, as the grant always has), the collapsible
    // banner kept for later, and the rectangle banner.
    live->hideBanner(0, false);
    live->hideBanner(0, false);
    live->hideBannerCollapse(false);
    live->hideBannerRect();
}

void AdsHelper::ResetAdsTime() {
    removal_.ResetAdsTime();
}
void AdsHelper::resetAdsSub() {
    AdRemoval::resetAdsSub();
}
int64_t AdsHelper::timePurchaseRemoveAdWithTime() {
    return AdRemoval::timePurchaseRemoveAdWithTime();
}
bool AdsHelper::isDisableAds(int flag) const {
    return removal::familySwitchedOff(currConfig.maskAdsStatus, flag);
}
bool AdsHelper::isNoAdsTime() const {
    return AdRemoval::isNoAdsTime();
}
void AdsHelper::setStartTimeNoAds() {
    AdRemoval::setStartTimeNoAds();
}
void AdsHelper::removeAdsWithTimeInterval(int timeIntervalInHour, std::function<void(bool)> result) {
    removal_.removeAdsWithTimeInterval(timeIntervalInHour, std::move(result));
}
void AdsHelper::checkRemoveAdsInterval() {
    removal_.checkRemoveAdsInterval();
}
bool AdsHelper::isRemoveAdsInterval() const {
    return removal_.isRemoveAdsInterval();
}

void AdsHelper::onAdLoad(const std::string& placement, const std::string& adFormat,
                         const std::string& adUnitId, const std::string& mediation) {
    AdHooks::onAdLoad(placement, adFormat, adUnitId, mediation);
}
void AdsHelper::onAdLoadResult(const std::string& placement, const std::string& adFormat,
                               const std::string& adUnitId, const std::string& mediation,
                               const std::string& adNetwork, bool loadResult) {
    AdHooks::onAdLoadResult(placement, adFormat, adUnitId, mediation, adNetwork, loadResult);
}
void AdsHelper::onAdShowStart(const std::string& placement, const std::string& adFormat,
                              const std::string& mediation, const std::string& adUnitId) {
    AdHooks::onAdShowStart(placement, adFormat, mediation, adUnitId);
}
void AdsHelper::onAdShowEnd(const std::string& placement, const std::string& adFormat,
                            const std::string& mediation, const std::string& adNetwork,
                            const std::string& adUnitId, bool isShow, const std::string& resion) {
    AdHooks::onAdShowEnd(placement, adFormat, mediation, adNetwork, adUnitId, isShow, resion);
}
void AdsHelper::onAdClick(const std::string& placement, const std::string& adFormat,
                          const std::string& mediation, const std::string& adNetwork,
                          const std::string& adUnitId) {
    AdHooks::onAdClick(placement, adFormat, mediation, adNetwork, adUnitId);
}
void AdsHelper::onAdImpresstion(const std::string& placement, const std::string& adUnitId,
                                const std::string& adFormat, const std::string& mediation,
                                const std::string& adNetwork, float revalue, int64_t originMicro) {
    AdHooks::onAdImpresstion(placement, adUnitId, adFormat, mediation, adNetwork, revalue, originMicro);
}

void AdsHelper::setIsAdsShowing(bool isshow) {
    counters_.setIsAdsShowing(isshow);
}
void AdsHelper::checkTotalShowGiftFull() {
    const SDKManager* sdk = SDKManager::Instance();
    // The policy's daily totals go in together with the new-day flag; without the controller the
    // day counts as unchanged.
    counters_.checkTotalShowGiftFull(currConfig.fullTotalOfday, currConfig.giftTotalOfday,
                                     sdk && sdk->flagNewDay);
    // loadFull4ThisTurn reads this variant to decide what a splash load does, so it has to be in
    // place before the first one.
    isNewlogFirtOpen = PlayerPrefsBase::Instance().get(ad_keys::kFirstOpenVariant);
}
void AdsHelper::subCountShowFull() {
    counters_.subCountShowFull();
}
void AdsHelper::subCountShowGift() {
    counters_.subCountShowGift();
}
void AdsHelper::checkLogVipAds() {
    AdCounters::checkLogVipAds();
}
void AdsHelper::showTransFullGift() {
    // The namespace is spelled out because the member of the same name hides the free function;
    // without it the call would look up the member itself.
    muster::showTransFullGift(bgFullGift);
}

namespace {
struct FullScreenShownEvent {
    StaticEvent<int> event{"AdsHelper.CBShowFullGift"};
};
}  // namespace

StaticEvent<int>& AdsHelper::CBShowFullGift() {
    return perEngine<FullScreenShownEvent>().event;
}

namespace {
struct TotalShown {
    int count = 0;
};
}  // namespace

int& AdsHelper::countTotalShowAds() {
    // Returned by reference on purpose: awake() assigns the stored total through it and
    // logCountTotal() counts it up.
    return perEngine<TotalShown>().count;
}

}  // namespace muster
