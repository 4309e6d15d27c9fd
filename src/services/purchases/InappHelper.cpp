/*
 * Serves the packages of the player's country and hands out rewards for timed packs. awake loads
 * the catalogue, and the getters then look packages up by id, answering 0, false or null for an
 * unknown one. Daily packs go through checkTime4FakeSub, which obtains the server time, and then
 * checkFakeSub, which ends or rewards each pack by server day. Subscription rewards arrive from
 * HandleSub and are passed on as events. Prices can be saved to a file and laid over the
 * catalogue's again.
 */
#include "services/purchases/InappHelper.h"

#include <fmt/format.h>

#include "app/SDKManager.h"
#include "foundation/DateTime.h"
#include "foundation/FoundationKeys.h"
#include "foundation/GameHelper.h"
#include "foundation/PerEngine.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/web/ApiManager.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/text/Json.h"
#include "services/ServiceKeys.h"
#include "services/purchases/CountryCodeUtil.h"
#include "services/purchases/HandleSub.h"

namespace muster {

namespace {
namespace keys = service_keys;

constexpr int kServerTimeTries = 4;
constexpr double kServerTimeRetrySeconds = 60;
constexpr int64_t kMillisPerMinute = 60'000;
constexpr int kDaysPerYear = 365;

// Held through perEngine, so subscribers belong to one engine and are not shared with another.
struct RewardEvents {
    StaticEvent<std::string, int> sub{"InappHelper.SubCallback"};
    StaticEvent<std::string, int> daily{"InappHelper.FakeSubDailyCallback"};
};

const PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}
}  // namespace

StaticEvent<std::string, int>& InappHelper::SubCallback() {
    return perEngine<RewardEvents>().sub;
}

StaticEvent<std::string, int>& InappHelper::FakeSubDailyCallback() {
    return perEngine<RewardEvents>().daily;
}

void InappHelper::awake() {
    // Stops before loading, so a refused instance does no catalogue work.
    if (!Registration::claim(*this)) return;  // a second one, destroyed
    loadCatalogue();
}

void InappHelper::loadCatalogue() {
    listAll = inapp_catalogue::load();
    // The stored code is turned into a catalogue key first: "VN" is looked up as "vn", and so is
    // "vi".
    const std::string country =
        CountryCodeUtil::convertToCountryCode(prefs().get(foundation_keys::kCountryCode));
    // The packages in listCurr_ are shared with listAll, so prices and counters changed here show
    // in both.
    listCurr_ = inapp_catalogue::pick(listAll, country);
}

// ---- purchases ----

bool InappHelper::BuyPackage(const std::string& skuid, const std::string& where, OnPurchase cb) {
    buyWhere = where;
    if (package(skuid))
        callback_ = std::move(cb);
    else
        engine::Log::info("mysdk: IAP err " + skuid);
    return false;
}

bool InappHelper::BuySubscription(const std::string& skuid, const std::string& where, OnPurchase cb) {
    HandleSub* subs = _handleSub.get();
    if (!subs) {
        engine::Log::warning("mysdk: IAP err no subscription handler for " + skuid);
        return false;
    }
    // hasSub looks in HandleSub's list, so it knows only what checkStartSub has collected. For a
    // subscription found there nothing is started and the callback is not kept.
    if (!subs->hasSub(skuid)) BuyPackage(skuid, where, std::move(cb));
    return false;
}

void InappHelper::RestorePurchases() {
    engine::Log::info("mysdk: IAP RestorePurchases Click ...");
    engine::Log::info("mysdk: IAP RestorePurchases FAIL. Not initialized.");
}

// ---- the catalogue ----

int InappHelper::GetPurchaseDate(const std::string& id) const {
    const PkgObject* pkg = package(id);
    return pkg ? pkg->dayPurchased : 0;
}

int InappHelper::getDayReward(const std::string& id) const {
    const PkgObject* pkg = package(id);
    return pkg ? pkg->periodSub : 0;
}

// Points into the package, so it should be used at once and not held across a reload of the
// catalogue.
const InappRcvObject* InappHelper::getReceiver(const std::string& id) const {
    const PkgObject* pkg = package(id);
    return pkg ? &pkg->rcv : nullptr;
}

int InappHelper::getMoneyRcv(const std::string& id, const std::string& key) const {
    const PkgObject* pkg = package(id);
    return pkg ? pkg->rcv.getMoney(key) : 0;
}

int InappHelper::getItemRcv(const std::string& id, const std::string& key) const {
    const PkgObject* pkg = package(id);
    return pkg ? pkg->rcv.getItem(key) : 0;
}

const InappRcvItemsObject* InappHelper::getEquipmentRcv(const std::string& id, const std::string& key) const {
    const PkgObject* pkg = package(id);
    return pkg ? pkg->rcv.getEquipment(key) : nullptr;
}

bool InappHelper::getRemoveAllAds(const std::string& id) const {
    const PkgObject* pkg = package(id);
    // Either bit is enough: 2, 4 and 6 give true, 1 gives false. getRemoveAdsFull below also
    // accepts 1.
    return pkg && (pkg->rcv.removeads & (2 | 4)) != 0;
}

bool InappHelper::getRemoveAdsFull(const std::string& id) const {
    const PkgObject* pkg = package(id);
    return pkg && pkg->rcv.removeads > 0;
}

int InappHelper::getPointVip(const std::string& id) const {
    const PkgObject* pkg = package(id);
    // Reads the package's own "vip" value, which is separate from the receiver's vipPoint.
    return pkg ? pkg->vip : 0;
}

int InappHelper::isPurchase() {
    return prefs().get(keys::kIapIsPurchase);
}

void InappHelper::onclickPolicy() {
    engine::Log::info("mysdk: IAP no privacy-policy address");
}

void InappHelper::onclickTermsofuse() {
    engine::Log::info("mysdk: IAP no terms-of-use address");
}

// ---- rewards ----

void InappHelper::handleSub(const std::string& id, int day) {
    if (SubCallback().hasSubscribers()) SubCallback().raise(id, day);
}

void InappHelper::checkTime4FakeSub() {
    engine::Log::info("mysdk: IAP checkTime4FakeSub");
    // Counts each call, including those that find no active pack or already have the server time.
    ++countTryCheckFakeSub;
    bool active = false;
    for (const auto& [id, pkg] : listCurr_.listWithId)
        active = active ||
                 (pkg->typeInapp == PkgObject::Consumable && pkg->periodSub > 0 && pkg->dayPurchased > 0);
    // Without a daily pack in progress no server request is made.
    if (!active) return;
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk) {
        engine::Log::warning("mysdk: IAP checkTime4FakeSub no start-up controller for the server time");
        return;
    }
    // A time above 0 means the server has already answered, so the packs are checked without
    // another request.
    if (sdk->timeOnline > 0) {
        checkFakeSub();
        return;
    }
    // The answer and the retry may come after this component is gone; the handle then gives null
    // and they do nothing.
    engine::Handle<InappHelper> self(this);
    auto answered = [self](bool ok, int64_t serverMillis) {
        InappHelper* inapp = self.get();
        if (!inapp) return;
        if (ok) {
            if (SDKManager* s = SDKManager::Instance()) {
                // Whole minutes since 1970 are about 29 million today, which fits an int where
                // milliseconds would not. The device time of the same moment is stored beside it.
                s->timeOnline = int(serverMillis / kMillisPerMinute);
                s->timeWhenGetOnline = int(GameHelper::CurrentTimeMilisReal() / kMillisPerMinute);
            }
            inapp->checkFakeSub();
            return;
        }
        // The count is 1 during the first call, so failures lead to retries at counts 1, 2 and 3,
        // and a failure at 4 ends them: four tries, 60 seconds apart.
        if (inapp->countTryCheckFakeSub < kServerTimeTries)
            inapp->invoke(
                [self] {
                    if (InappHelper* again = self.get()) again->checkTime4FakeSub();
                },
                kServerTimeRetrySeconds);
    };
    if (ApiManager* api = ApiManager::Instance())
        api->getTimeOnline(std::move(answered));
    else
        answered(false, -1);
}

void InappHelper::checkFakeSub() {
    SDKManager* sdk = SDKManager::Instance();
    // Without a server time nothing is ended or rewarded; the device clock is not used in its
    // place.
    if (!sdk || sdk->timeOnline <= 0) return;
    const DateTime server =
        DateTime::fromUnixMillis(int64_t(sdk->timeOnline) * kMillisPerMinute, DateTimeKind::Utc);
    // Must use the same numbering as the stored purchase and reward days: 1 March 2024 in UTC is
    // 2024 * 365 + 61 = 738821.
    const int today = server.year() * kDaysPerYear + server.dayOfYear();
    for (const auto& [id, pkg] : listCurr_.listWithId) {
        if (pkg->typeInapp != PkgObject::Consumable || pkg->periodSub <= 0 || pkg->dayPurchased <= 0)
            continue;
        // A pack of 7 days bought on day 738819 can reward on days 738819 to 738825. On 738826 the
        // difference is 7, and a purchase day of 0 marks it as ended.
        if (today - pkg->dayPurchased >= pkg->periodSub) {
            pkg->dayPurchased = 0;
            prefs().set(keys::kIapDayPurchased(id), 0);
        } else if (prefs().get(keys::kIapDayRewarded(id)) < today) {
            pkg->dayRcvFakeSub = today;
            ++pkg->countRcvDaily;
            // Count and day are stored before the event is raised, so a repeated check on the same
            // day finds the reward already given.
            prefs().set(keys::kIapDailyCount(id), pkg->countRcvDaily);
            prefs().set(keys::kIapDayRewarded(id), today);
            if (FakeSubDailyCallback().hasSubscribers())
                FakeSubDailyCallback().raise(id, today - pkg->dayPurchased + 1);
        }
    }
}

// ---- the price cache ----

std::string InappHelper::priceCachePath() {
    auto* files = engine::Engine::current().service<engine::Files>();
    return files ? files->dataPath() + inapp_catalogue::kPriceCacheFile : std::string();
}

void InappHelper::savePrice() {
    auto* files = engine::Engine::current().service<engine::Files>();
    if (!files) return;
    engine::Json prices = engine::Json::dict();
    // Keyed by sku, the same key getMemPrice uses to find the package again.
    for (const auto& [sku, pkg] : listCurr_.listWithSku) prices.set(sku, pkg->price);
    const std::string path = priceCachePath();
    engine::FileResult made = files->makeDirectory(path.substr(0, path.rfind('/')));
    // The write is tried only once the folder is there; otherwise the folder's error is carried on
    // and logged. A failure is not reported to the caller.
    engine::FileResult written = made ? files->write(path, prices.dump()) : made;
    if (!written) engine::Log::info("mysdk: IAP ex=" + written.error);
}

void InappHelper::getMemPrice() {
    auto* files = engine::Engine::current().service<engine::Files>();
    const std::string path = priceCachePath();
    if (!files || !files->exists(path)) return;
    std::optional<std::string> text = files->read(path);
    std::optional<engine::Json> cached = text ? engine::Json::parse(*text) : std::nullopt;
    if (!cached || !cached->isDict()) {
        // Read as empty: the catalogue's prices stay, and the cache is written afresh from them.
        engine::Log::warning("mysdk: IAP the price cache does not read; it is written again");
        savePrice();
        return;
    }
    // Needs listCurr_ to be loaded already. A cached sku that the country no longer sells is
    // ignored, as is a price that is not text, and packages absent from the cache keep their
    // price. The change is made in memory only.
    for (const auto& [sku, price] : *cached->asDict())
        if (const std::shared_ptr<PkgObject>* pkg = listCurr_.listWithSku.find(sku); pkg && price.isText())
            (*pkg)->price = price.text();
}

}  // namespace muster
