/*
 * Runs the analytics component from creation to service start and forwards the remaining work to
 * collaborators. awake restores the stored revenue settings and empties the wait list; start
 * schedules the country check and asks for the dependency check, whose positive answer leads to
 * InitializeFirebase. That method sets statusInitFir, starts the remote fetch and flushes the wait
 * list. The static event methods consult the same flag to choose between sending and queueing. The
 * revenue numbers sit in RevenueStatics, while the promotion, update and more-games methods pass
 * straight through.
 */
#include "services/analytics/FIRhelper.h"

#include <fmt/format.h>

#include "foundation/PlayerPrefsBase.h"
#include "foundation/SdkUtil.h"
#include "foundation/device/StoreLinks.h"
#include "foundation/web/DownLoadUtil.h"
#include "platform/analytics/Attribution.h"
#include "platform/core/Log.h"
#include "platform/core/Teardown.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/firebase/AnalyticsService.h"
#include "platform/firebase/FirebaseApp.h"
#include "platform/firebase/RemoteConfig.h"
#include "platform/scene/GameObject.h"
#include "services/ServiceKeys.h"
#include "services/analytics/CountryTier.h"
#include "services/analytics/NotificationPermission.h"
#include "services/analytics/revenue/AdRevenueNames.h"
#include "services/analytics/revenue/RevenueThresholds.h"
#include "services/promotion/MoreGamesConfig.h"
#include "services/promotion/PromoSelection.h"
#include "services/promotion/UpdatePrompt.h"
#include "services/remote_config/FlatRemoteKeys.h"
#include "services/remote_config/RemoteReads.h"

namespace muster {

namespace {
namespace keys = service_keys;

constexpr double kCountryCheckDelay = 30;  // game seconds
constexpr int kCheckErrOn = 101;
constexpr int64_t kBucketMillis = 1000;
constexpr int kLastBucket = 10;

// The bool exists only so that its initialiser registers the reset. These two statics outlive a
// component, so without it an old 101 or 1 would stay in force until awake and start set them
// again.
[[maybe_unused]] const bool kResets = engine::Teardown::add([] {
    FIRhelper::flagLog4CheckErr = 0;
    FIRhelper::isFetchConfig = 0;
});

// The static event methods can be called before awake or after onDestroy, when there is no
// instance to ask, so a missing component counts as not ready.
bool serviceReady() {
    FIRhelper* helper = FIRhelper::Instance();
    return helper && helper->isAnalyticsReady();
}

engine::AnalyticsService* service() {
    return engine::AnalyticsService::currentOrNull();
}

// Without a service object the event is dropped, not put on the wait list.
void sendNow(std::string_view name, const engine::AnalyticsParams& params) {
    if (engine::AnalyticsService* to = service()) FirEventQueue::sendAsText(*to, name, params);
}
}  // namespace

void FIRhelper::awake() {
    if (!Registration::claim(*this)) return;  // a second one, destroyed
    push_.load();
    const PlayerPrefsBase& prefs = PlayerPrefsBase::Instance();
    RevenueStatics::isLogAdmobRevenueAppsFlyer = prefs.get(keys::kAdmobToAttribution);
    RevenueStatics::isLogAdmobRevenueAppsFlyerinMe = prefs.get(keys::kAdmobToAttributionViaIron);
    RevenueStatics::perPostAdsNtSplash = prefs.get(keys::kPostNativeSplash);
    RevenueStatics::perPostAdsNtFull2 = prefs.get(keys::kPostNativeFull2);
    flagLog4CheckErr = prefs.get(keys::kCheckErrFlag);
    RevenueStatics::setAdmobRevenewDivide(prefs.get(keys::kAdmobDivide), "settings");
    // The setting holds whole ten-thousandths: 1000 becomes 0.1. The cast comes first, as an
    // integer division would turn 1000 into 0.
    RevenueStatics::ValueDailyAdRevenew = float(prefs.get(keys::kChunkThreshold)) / 10000;
    parThresholdTroas(prefs.get(keys::kTierThresholds));
    parThresholdTop(prefs.get(keys::kMilestoneThresholds));
    // Goes straight to the engine's channel, past logEvent, so it never enters the wait list; the
    // outside service gets its own login event in InitializeFirebase.
    engine::Analytics::send("Login", {{"Login", 1.0}});
    // Events from before the component existed are not kept.
    FirEventQueue::current().clear();
    // Start of the interval that InitializeFirebase reports as the init time.
    t4tLoadrm = SdkUtil::CurrentTimeMilis();
    checkOvertimePromoClick();
}

void FIRhelper::start() {
    // A duplicate that lost the claim in awake must not schedule checks or start the service a
    // second time.
    if (Instance() != this) return;
    engine::Log::info("mysdk: fir Start 0");
    invoke([this] { checkand(); }, kCountryCheckDelay);
    invoke([this] { checkCoty(); }, kCountryCheckDelay);
    // Reset before the dependency check is requested, because its callback leads to statusInitFir
    // becoming 1; a reset placed after the request could undo that and send events back to the
    // wait list.
    statusInitFir = 0;
    isFetchConfig = 0;
    RevenueStatics::perPostAdVa = PlayerPrefsBase::Instance().get(keys::kPostPercent);
    checkUpdate();
    if (engine::FirebaseApp* app = engine::FirebaseApp::currentOrNull()) {
        // The answer may arrive after the component is gone, so the callback holds a handle and
        // tests it instead of capturing this.
        engine::Handle<FIRhelper> self(this);
        app->checkAndFixDependencies([self](engine::DependencyStatus status) {
            if (!self) return;
            if (status == engine::DependencyStatus::Available) {
                self->InitializeFirebase();
            } else {
                // With any other status statusInitFir stays 0, so events passed to logEvent go on
                // collecting in the wait list, while the engine's channel still gets them.
                engine::Log::info(std::string("mysdk: fir Could not resolve all Firebase dependencies: ") +
                                  std::string(engine::dependencyStatusName(status)));
            }
        });
    }
    requestPermissionNoti();
}

void FIRhelper::InitializeFirebase() {
    engine::Log::info("mysdk: fir InitializeFirebase");
    // Set first, so that the timing event below goes directly to the service. It is therefore sent
    // ahead of the events still waiting, which are flushed last.
    statusInitFir = 1;
    push_.startListening();
    SetActivePushNotificationsForUser(PlayerPrefsBase::Instance().get(keys::kPushEnabled) == 1);
    tStartFetch = SdkUtil::CurrentTimeMilis();
    // The time from awake to here: 2300 ms gives "fir_init_3".
    logTime4Firebase("init", tStartFetch - t4tLoadrm);
    if (engine::RemoteConfig* remote = engine::RemoteConfig::currentOrNull()) {
        engine::Handle<FIRhelper> self(this);
        remote->fetch(0, [self](bool completed) {
            if (!self) return;
            if (completed)
                self->fetchRemote();
            else
                engine::Log::info("mysdk: fir FetchAsync Retrieval hasn't finished");
        });
    }
    if (engine::AnalyticsService* to = service()) to->logEvent(engine::AnalyticsService::kEventLogin);
    // logEvent stopped queueing when statusInitFir became 1, so while this component lives nothing
    // joins the list after this flush.
    FirEventQueue::current().flush(service());
}

void FIRhelper::fetchRemote() {
    engine::Handle<FIRhelper> self(this);
    // Both lambdas look at the handle when they are called, not now, so they tell whether the
    // component still exists at that moment; once it is gone the times are default ones.
    RemoteActivation::fetchRemote([self] { return bool(self); },
                                  [self] {
                                      return self
                                                 ? RemoteActivation::Times{self->t4tLoadrm, self->tStartFetch}
                                                 : RemoteActivation::Times{};
                                  });
}

void FIRhelper::parserCfGame() {
    flat_remote_keys::parserCfGame(RemoteReads(engine::RemoteConfig::currentOrNull()));
}

namespace {
// The remote value's text, once a parse has started and the key is present.
std::optional<engine::RemoteValue> fetchedValue(std::string_view key) {
    engine::RemoteConfig* remote = engine::RemoteConfig::currentOrNull();
    // Until a parse has started the callers get their defaults, even if the remote object already
    // exists. An empty text counts as an absent key, so a key set to empty yields the default too.
    if (FIRhelper::isFetchConfig != 1 || !remote) return std::nullopt;
    engine::RemoteValue value = remote->value(key);
    if (value.text().empty()) return std::nullopt;
    return value;
}
}  // namespace

std::string FIRhelper::FirConfigGet(std::string_view key, const std::string& defaultValue) {
    std::optional<engine::RemoteValue> value = fetchedValue(key);
    return value ? value->text() : defaultValue;
}

int64_t FIRhelper::FirConfigGet(std::string_view key, int64_t defaultValue) {
    std::optional<engine::RemoteValue> value = fetchedValue(key);
    // Two fallbacks meet here: no usable remote value, and a value that has no whole-number
    // reading.
    return value ? value->asLong().value_or(defaultValue) : defaultValue;
}

double FIRhelper::FirConfigGet(std::string_view key, double defaultValue) {
    std::optional<engine::RemoteValue> value = fetchedValue(key);
    return value ? value->asDouble().value_or(defaultValue) : defaultValue;
}

void FIRhelper::getListSkuApp() {
    constexpr size_t kShortestLink = 9;
    static constexpr std::string_view kDownloaded = "105";
    constexpr size_t kStateLength = 3;
    const std::string link = PlayerPrefsBase::Instance().get(keys::kCatalogueLink);
    // The stored text is a three-character state followed by the address. State 105 marks a
    // finished download, and the length test also keeps the substr below within range.
    if (link.size() <= kShortestLink || link.starts_with(kDownloaded)) return;
    engine::Engine* running = engine::Engine::currentOrNull();
    engine::Files* files = running ? running->service<engine::Files>() : nullptr;
    if (!files) return;
    const std::string folder = files->dataPath() + "/files/";
    if (!files->isDirectory(folder)) files->makeDirectory(folder);
    const std::string url = link.substr(kStateLength);
    // The callback captures only the address, so it does not depend on the component still
    // existing. The state becomes 105 on result 1 alone; after another result the stored text is
    // left as it was and a later call tries again.
    DownLoadUtil::downloadText(url, folder + "cf_ina_ga.txt", [url](int result) {
        if (result == 1)
            PlayerPrefsBase::Instance().set(keys::kCatalogueLink, std::string(kDownloaded) + url);
    });
}

void FIRhelper::onDestroy() {
    // A duplicate being destroyed must leave the live component's push listening and registration
    // alone.
    if (Instance() != this) return;
    push_.stopListening();
    Registration::release(*this);
}

void FIRhelper::logEvent(std::string_view name) {
    logEvent(name, {});
}

void FIRhelper::logEvent(std::string_view name, const engine::AnalyticsParams& dicParams) {
    // The queue gets its own copies, because the name is a view and the parameters a reference,
    // and neither need outlive this call.
    if (serviceReady())
        sendNow(name, dicParams);
    else
        FirEventQueue::current().push({std::string(name), dicParams});
    engine::Analytics::send(name, dicParams);
}

void FIRhelper::logEvent4CheckErr(std::string_view name) {
    // The flag is tested before queueing, so an event logged while it is off is lost even if the
    // flag is switched on before the service starts.
    if (flagLog4CheckErr != kCheckErrOn) return;
    if (serviceReady())
        sendNow(name, {});
    else
        FirEventQueue::current().push({std::string(name), {}});
}

void FIRhelper::setUserProperty(std::string_view name, std::string_view value) {
    if (!serviceReady()) return;
    if (engine::AnalyticsService* to = service()) to->setUserProperty(name, value);
}

int FIRhelper::timingBucket(int64_t dt) {
    if (dt <= 0) return 1;
    // Rounds up to the started second: 1000 gives 1, 1001 gives 2, 9000 gives 9 and 9001 gives 10.
    // The cap is applied before narrowing to int, so a long duration is not truncated.
    const int64_t started = (dt + kBucketMillis - 1) / kBucketMillis;
    return started >= kLastBucket ? kLastBucket : int(started);
}

void FIRhelper::logTime4Firebase(std::string_view key, int64_t dt) {
    logEvent(fmt::format("fir_{}_{}", key, timingBucket(dt)));
}

void FIRhelper::checkGroupTier(std::string_view countrycode) {
    // The qualifier is needed: unqualified, the name would resolve to this member and recurse
    // without end.
    muster::checkGroupTier(countrycode);
}

void FIRhelper::checkcounty() {
    // Each call schedules one more check, and the country is read when the delay ends, not now.
    invoke([this] { checkCoty(); }, kCountryCheckDelay);
}

void FIRhelper::checkCoty() {
    switchAdsOffForCountry();
}

void FIRhelper::logEventAdsPaidAdmob(std::string placement, std::string adformat, std::string adSource,
                                     std::string adunitId, int64_t vaMicros, int64_t originMicros,
                                     std::string currencyCode) {
    // The fields are filled by position and the four leading strings share a type, so swapping two
    // of them would compile and mislabel the report.
    AdRevenueReporter::reportAdmob({std::move(placement), std::move(adformat), std::move(adSource),
                                    std::move(adunitId), vaMicros, originMicros, std::move(currencyCode)});
}

void FIRhelper::logEventAdsPaidIron(std::string placement, std::string adformat, std::string adSource,
                                    std::string adunitId, double revenue, std::string countrycode) {
    // The sixth field stays empty, because this entry point receives no ad unit identifier;
    // logEventAdsPaidMax passes one in that place.
    AdRevenueReporter::reportIron({std::move(placement),
                                   std::move(adformat),
                                   std::move(adSource),
                                   std::move(adunitId),
                                   revenue,
                                   {},
                                   std::move(countrycode)});
}

void FIRhelper::logEventAdsPaidMax(std::string placement, std::string adformat, std::string adSource,
                                   std::string adunitId, double revenue, std::string adUnitIdentifier,
                                   std::string countrycode) {
    AdRevenueReporter::reportMax({std::move(placement), std::move(adformat), std::move(adSource),
                                  std::move(adunitId), revenue, std::move(adUnitIdentifier),
                                  std::move(countrycode)});
}

std::string FIRhelper::getAdformatAdmob(int code) {
    return adFormatName(code);
}

std::string FIRhelper::getAdsourceAdmob(std::optional<std::string_view> source) {
    return adSourceName(source, AdSourceRules::Admob);
}

std::string FIRhelper::getAdsourceIron(std::optional<std::string_view> source) {
    return adSourceName(source, AdSourceRules::IronMax);
}

std::string FIRhelper::getAdsourceFb(std::optional<std::string_view> source) {
    return adSourceName(source, AdSourceRules::Fb);
}

void FIRhelper::parThresholdTroas(std::string_view text) {
    // The log line appears only when the parse reports a complete list for the array, so its
    // absence is the only sign here of a partial one.
    if (parseThresholds(text, RevenueStatics::TroasTier).complete)
        engine::Log::info("mysdk: fir parThresholdGroup data=" + std::string(text));
}

void FIRhelper::parThresholdTop(std::string_view text) {
    if (parseThresholds(text, RevenueStatics::AdTopThreshold).complete)
        engine::Log::info("mysdk: fir parThresholdTop data=" + std::string(text));
}

void FIRhelper::startRevenueStep(RevenueStep step, double delay) {
    startRoutine(revenueStep(std::move(step), delay));
}

// The step is a by-value parameter so that the coroutine owns it during the wait; a reference
// would dangle once startRevenueStep returns.
engine::Routine FIRhelper::revenueStep(RevenueStep step, double delay) {
    co_await engine::seconds(delay);  // game time: the step waits behind an ad
    AdRevenueReporter::runStep(step);
}

// The selection is looked up on each call and not cached, so these static methods work without a
// FIRhelper instance.
std::vector<std::shared_ptr<PromoGameOb>> FIRhelper::getListGamePromo(int num) {
    return PromoSelection::current().getListGamePromo(num);
}

std::shared_ptr<PromoGameOb> FIRhelper::getGamePromo() {
    return PromoSelection::current().getGamePromo();
}

std::shared_ptr<PromoGameOb> FIRhelper::nextGamePromo() {
    return PromoSelection::current().nextGamePromo();
}

std::shared_ptr<PromoGameOb> FIRhelper::getGameHasIcon() {
    return PromoSelection::current().getGameHasIcon();
}

void FIRhelper::onClickPromoGame(const std::shared_ptr<PromoGameOb>& game) {
    PromoSelection::current().onClickPromoGame(game);
}

std::shared_ptr<PromoGameOb> FIRhelper::getGame4Native(MyAdNativeOrient orient) {
    // An orientation other than Horizontal is treated as Vertical.
    return PromoSelection::current().getGame4Native(orient == MyAdNativeOrient::Horizontal
                                                        ? PromoSelection::Orient::Horizontal
                                                        : PromoSelection::Orient::Vertical);
}

std::shared_ptr<PromoGameOb> FIRhelper::nextPromo4Native() {
    return PromoSelection::current().nextPromo4Native();
}

void FIRhelper::onclickNativePromo(const std::shared_ptr<PromoGameOb>& game) {
    PromoSelection::current().onclickNativePromo(game);
}

void FIRhelper::checkOvertimePromoClick() {
    PromoSelection::current().checkOvertimePromoClick();
}

void FIRhelper::parserPromo(std::string_view remote) {
    PromoSelection::current().parserPromo(remote);
}

void FIRhelper::parserUpdateGame(std::string_view remote) {
    update_prompt::parserUpdateGame(remote);
}

void FIRhelper::parserMoregame(std::string_view remote) {
    more_games_config::parserMoregame(remote);
}

// start calls this before requesting the dependency check, so an update prompt that is already due
// does not wait for the remote fetch.
void FIRhelper::checkUpdate() {
    update_prompt::checkUpdate();
}

}  // namespace muster
