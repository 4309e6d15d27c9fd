#pragma once
// The analytics component, the one analytics entry point of the app. Every event goes to the
// engine's analytics channel when it is logged, and to the outside analytics service: at once
// once the service has started, before that from a wait list that the service start sends in
// order. The component starts the outside services (analytics, push messaging, the remote
// configuration fetch) once the platform reports their dependencies available, asks for the
// notification permission, keeps the country's revenue tier, switches ads off for one country,
// and reports paid ad impressions. The work sits in collaborators beside it: the wait list
// (FirEventQueue), push (FirPush), the permission (NotificationPermission), the tier and the
// country gate (CountryTier), revenue reporting (revenue/) and the fetch's completion
// (remote_config/RemoteActivation).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/MyAdNativeOrient.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"
#include "services/analytics/FirEventQueue.h"
#include "services/analytics/FirPush.h"
#include "services/analytics/revenue/AdRevenueReporter.h"
#include "services/analytics/revenue/RevenueStatics.h"
#include "services/remote_config/RemoteActivation.h"

namespace muster {

struct PromoGameOb;

class FIRhelper : public engine::Component {
  public:
    static FIRhelper* Instance() { return Registration::get(); }

    // ---- events ----
    // Sends the event to the outside service (or keeps it in the wait list until the service
    // starts), then to the engine's channel. Parameter values reach the service as texts.
    static void logEvent(std::string_view name);
    static void logEvent(std::string_view name, const engine::AnalyticsParams& dicParams);
    // A diagnostic event: only while the diagnostics flag is 101, and never to the engine's channel.
    static void logEvent4CheckErr(std::string_view name);
    // Sets a user property of the outside service once it has started; before, nothing happens.
    static void setUserProperty(std::string_view name, std::string_view value);
    // The events waiting for the analytics service.
    static const std::vector<QueueLogFir>& listWaitLog() { return FirEventQueue::current().listWaitLog; }
    static size_t waitingEvents() { return listWaitLog().size(); }
    // Sends "fir_KEY_N", N the started second of `dt` milliseconds (1 to 9; 10 above 9 s).
    static void logTime4Firebase(std::string_view key, int64_t dt);
    // The bucket of a duration in milliseconds: 1 up to 1000 ms (and for 0 or less), ... 10 above 9000.
    static int timingBucket(int64_t dt);

    // ---- country ----
    // Sets the revenue tier of the country: 0 for the first group (an empty code counts as in
    // it), 1 for the second, else 2; and the tier's revenue chunk unless remote configuration set one.
    static void checkGroupTier(std::string_view countrycode);
    static int IdxTier() { return RevenueStatics::IdxTier; }
    // Checks the country 30 s later: for "cn" the ads orchestrator's place is cleared.
    void checkcounty();
    void checkCoty();
    void checkand() {}
    void callUpdateGcm() {}

    // ---- push ----
    void SetActivePushNotificationsForUser(bool active) { push_.SetActivePushNotificationsForUser(active); }
    const std::string& gcm_id = push_.gcm_id;

    // ---- ad revenue ----
    // Paid impressions from the adapters: AdMob values in billionths of `currencyCode`, the
    // others in US dollars.
    static void logEventAdsPaidAdmob(std::string placement, std::string adformat, std::string adSource,
                                     std::string adunitId, int64_t vaMicros, int64_t originMicros,
                                     std::string currencyCode);
    static void logEventAdsPaidIron(std::string placement, std::string adformat, std::string adSource,
                                    std::string adunitId, double revenue, std::string countrycode);
    static void logEventAdsPaidMax(std::string placement, std::string adformat, std::string adSource,
                                   std::string adunitId, double revenue, std::string adUnitIdentifier,
                                   std::string countrycode);
    static void logEventAdsPaid(const engine::AnalyticsParams& params, double ltv, float newValue) {
        AdRevenueReporter::logEventAdsPaid(params, ltv, newValue);
    }
    static void logEventTroasAdrevenue(double ltv) { AdRevenueReporter::logEventTroasAdrevenue(ltv); }
    static void logCustomTcpa(float prev, float curr) { AdRevenueReporter::logCustomTcpa(prev, curr); }
    // The analytics names of an ad-kind code and of a mediation's source text.
    static std::string getAdformatAdmob(int code);
    static std::string getAdsourceAdmob(std::optional<std::string_view> source);
    static std::string getAdsourceIron(std::optional<std::string_view> source);
    static std::string getAdsourceMax(std::optional<std::string_view> source) {
        return getAdsourceIron(source);
    }
    static std::string getAdsourceFb(std::optional<std::string_view> source);
    // The threshold lists in ten-thousandths of a dollar ("1000,40,10").
    static void parThresholdTroas(std::string_view text);
    static void parThresholdTop(std::string_view text);
    // A divisor of 0 or below is ignored with a log line.
    static void setAdmobRevenewDivide(int64_t divisor) {
        RevenueStatics::setAdmobRevenewDivide(divisor, "remote");
    }
    // The revenue statics, as the settings and remote configuration set them.
    static inline const int64_t& AdmobRevenewDivide = RevenueStatics::AdmobRevenewDivide;
    static inline int& isLogAdmobRevenueAppsFlyer = RevenueStatics::isLogAdmobRevenueAppsFlyer;
    static inline int& isLogAdmobRevenueAppsFlyerinMe = RevenueStatics::isLogAdmobRevenueAppsFlyerinMe;
    static inline int& perPostAdVa = RevenueStatics::perPostAdVa;
    static inline float& perPostAdsNtSplash = RevenueStatics::perPostAdsNtSplash;
    static inline float& perPostAdsNtFull2 = RevenueStatics::perPostAdsNtFull2;
    static inline float& ValueDailyAdRevenew = RevenueStatics::ValueDailyAdRevenew;
    static inline std::array<float, 3>& TroasTier = RevenueStatics::TroasTier;
    static inline std::array<float, 5>& AdTopThreshold = RevenueStatics::AdTopThreshold;
    // Runs a report's delayed step after `delay` game seconds.
    void startRevenueStep(RevenueStep step, double delay);

    // ---- remote configuration (services/remote_config/) ----
    // The fetch task completed: activates and parses the fetched values (RemoteActivation.h).
    void fetchRemote();
    // The parse of every remote section, under its one guard.
    void parserConfig() { RemoteActivation::parserConfig(); }
    // The services layer's flat keys (a step of the parse).
    void parserCfGame();
    // Raised after each parse.
    static StaticEvent<>& CBGetconfig() { return RemoteActivation::CBGetconfig(); }
    // A remote value by key once a parse has started and the key is present; else the default.
    static std::string FirConfigGet(std::string_view key, const std::string& defaultValue);
    static int64_t FirConfigGet(std::string_view key, int64_t defaultValue);
    static double FirConfigGet(std::string_view key, double defaultValue);
    // Downloads the purchase catalogue once from the address in "mem_link_inapp".
    void getListSkuApp();

    // ---- cross-promotion ----
    // The selection over the stored promotion list (see services/promotion/PromoSelection.h);
    // picks start the download of the games' first pictures. No list is stored until remote
    // configuration brings one, so until then every answer is none.
    static std::vector<std::shared_ptr<PromoGameOb>> getListGamePromo(int num);
    static std::shared_ptr<PromoGameOb> getGamePromo();
    static std::shared_ptr<PromoGameOb> nextGamePromo();
    static std::shared_ptr<PromoGameOb> getGameHasIcon();
    // A promo tile was tapped: stores the click, reports "click_promo" and the attribution
    // click, picks the button's game again when it was the current one (or none was), and opens
    // the game's link (when longer than 10 characters) or else its store page.
    static void onClickPromoGame(const std::shared_ptr<PromoGameOb>& game);
    // The promotion card of a native-ad slot with no ad: its own pick among the games with the
    // orientation's picture, and its own clicks ("click_promont").
    using MyAdNativeOrient = muster::MyAdNativeOrient;
    static std::shared_ptr<PromoGameOb> getGame4Native(MyAdNativeOrient orient);
    static std::shared_ptr<PromoGameOb> nextPromo4Native();
    static void onclickNativePromo(const std::shared_ptr<PromoGameOb>& game);
    // Drops the button's and panel's clicks older than a day (at creation).
    static void checkOvertimePromoClick();

    // ---- the promotion, update and more-games steps of the remote parse ----
    // Each takes its remote section's text ("cf_game_promo_android", "cf_game_update_android",
    // "cf_more_game_android"); an empty text is an absent section and does nothing. A malformed
    // one throws RemoteValueError (services/remote_config/RemoteValues.h), ending the parse.
    static void parserPromo(std::string_view remote);
    static void parserUpdateGame(std::string_view remote);
    static void parserMoregame(std::string_view remote);
    // Shows the update popup when an update prompt is due (first frame and each parse).
    static void checkUpdate();

    // 0 until the analytics service has started, then 1.
    int statusInitFir = 0;
    bool isAnalyticsReady() const { return statusInitFir == 1; }
    // 101 switches the diagnostic events on.
    static inline int flagLog4CheckErr = 0;
    // 1 once fetched remote values are being applied; 0 from the first frame.
    static inline int isFetchConfig = 0;
    // UTC milliseconds at creation and at the service start.
    int64_t t4tLoadrm = 0;
    int64_t tStartFetch = 0;
    // Held for callers.
    std::string playerName;
    int idxOther = 0;

    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    using Registration = engine::RegisteredInstance<FIRhelper, engine::SecondInstance::DestroyComponent>;
    void InitializeFirebase();
    static engine::Routine revenueStep(RevenueStep step, double delay);

    FirPush push_;
};

}  // namespace muster
