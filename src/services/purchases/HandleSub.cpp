/*
 * Works out which subscription rewards are due from one saved record per package, held in
 * listSubs. checkStartSub has to run first, since the other checks see only the records it put in
 * the list. checkHandSub then moves a record from bought to running to off and hands the reward
 * events to InappHelper.
 */
#include "services/purchases/HandleSub.h"

#include "ads/core/AdsHelper.h"
#include "foundation/DateTime.h"
#include "foundation/SdkUtil.h"
#include "platform/core/Log.h"
#include "services/purchases/InappCatalogue.h"
#include "services/purchases/InappHelper.h"

namespace muster {

namespace {
constexpr int kSubscriptionRemoval = 4;
constexpr int kDaysPerYear = 365;

DateTime localDate(int64_t deviceSeconds) {
    return SdkUtil::deviceLocalTime(deviceSeconds * 1000);
}
}  // namespace

void HandleSub::awake() {
    Registration::claim(*this);
}

// Compares calendar dates, not elapsed hours: 23:59 and 00:01 two minutes later count as different
// days. A device clock set back gives false.
bool HandleSub::isEarlierDay(int64_t lastSeconds, int64_t nowSeconds) {
    const DateTime last = localDate(lastSeconds);
    const DateTime today = localDate(nowSeconds);
    if (last.year() != today.year()) return last.year() < today.year();
    if (last.month() != today.month()) return last.month() < today.month();
    return last.day() < today.day();
}

int HandleSub::dayDifference(int64_t to, int64_t from) {
    const DateTime a = localDate(to);
    const DateTime b = localDate(from);
    // From 30 December 2023 (day 364) to 2 January 2024 this is 365 + 2 - 364 = 3.
    return (a.year() - b.year()) * kDaysPerYear + a.dayOfYear() - b.dayOfYear();
}

void HandleSub::checkStartSub() {
    engine::Log::info("mysdk: inapp HandleSub CheckHasSubscription");
    listSubs.clear();
    InappHelper* inapp = InappHelper::Instance();
    if (!inapp) return;
    for (const auto& [id, pkg] : inapp->listCurr().listWithId) {
        if (pkg->typeInapp != PkgObject::Subscription) continue;
        SubResultOb sub(id, pkg);
        sub.loadData();
        if (sub.statusSub <= SubResultOb::kOff) continue;
        engine::Log::info("mysdk: inapp HandleSub CheckHasSubscription add sub=" + id);
        listSubs.emplace(id, std::move(sub));
    }
}

void HandleSub::checkHandSub() {
    const int64_t now = SubResultOb::now();
    for (auto& [id, sub] : listSubs) {
        if (sub.statusSub != SubResultOb::kBought) continue;
        sub.statusSub = SubResultOb::kRunning;
        if (sub.countRcv == 0) {
            engine::Log::info("mysdk: inapp HandleSub handleFirstSub: RCV " + id);
            sub.countRcv = 1;
            // Marks today as rewarded, so the second loop does not pay the same subscription again
            // in this call.
            sub.dayDailyRcv = now;
            InappHelper::handleSub(id, 1);
        }
        sub.saveData();
    }
    for (auto& [id, sub] : listSubs) {
        // A record without its package gets period 0 and is skipped by the countRcv test below.
        const int period = sub.objInapp ? sub.objInapp->periodSub : 0;
        if (sub.statusSub <= SubResultOb::kOff || sub.countRcv < 0 || !isEarlierDay(sub.dayDailyRcv, now) ||
            sub.countRcv >= period)
            continue;
        // With a period of 7 the first reward leaves countRcv at 1, and six later days bring it to
        // 7 and switch the record off.
        ++sub.countRcv;
        sub.dayDailyRcv = now;
        if (sub.countRcv >= period) sub.statusSub = SubResultOb::kOff;
        sub.saveData();
        // Counted from the purchase date, not from countRcv: bought on 10 March and rewarded on 13
        // March gives day 4, even when days between were missed.
        InappHelper::handleSub(id, dayDifference(sub.dayDailyRcv, sub.purchaseDate) + 1);
    }
}

bool HandleSub::isExpired(const std::string& id) const {
    auto it = listSubs.find(id);
    if (it == listSubs.end() || it->second.statusSub == SubResultOb::kOff) return true;
    // The expiry second itself already counts as expired.
    return SubResultOb::now() - it->second.purchaseExpire >= 0;
}

void HandleSub::checkHasSubContainRemoveAds() {
    for (const auto& [id, sub] : listSubs)
        if (sub.statusSub > SubResultOb::kOff && sub.objInapp &&
            (sub.objInapp->rcv.removeads & kSubscriptionRemoval))
            return;
    AdsHelper::resetAdsSub();
}

}  // namespace muster
