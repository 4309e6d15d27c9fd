/*
 * Carries one subscription's state between memory and the settings, and turns it off once the
 * device clock reaches its expiry. A new object starts blank until loadData reads the stored
 * state, ending in checkExpire, which writes back through saveData when the term is over. The
 * times travel as one comma-joined text, so both methods must keep its order: purchase, expiry,
 * last reward.
 */
#include "services/purchases/SubResultOb.h"

#include <charconv>

#include <fmt/format.h>

#include "foundation/GameHelper.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/text/Strings.h"
#include "services/ServiceKeys.h"
#include "services/purchases/InappCatalogue.h"

namespace muster {

namespace {
namespace keys = service_keys;
constexpr size_t kShortestDates = 4;

// The whole text must be one number: "12x" is refused, though value has become 12 by then, so
// loadData parses into locals first.
bool parse64(const std::string& text, int64_t& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}
}  // namespace

int64_t SubResultOb::now() {
    return GameHelper::CurrentTimeMilisReal() / 1000;
}

SubResultOb::SubResultOb(std::string id, std::shared_ptr<PkgObject> pkg)
    : skuId(std::move(id)), objInapp(std::move(pkg)) {
    reset();
}

void SubResultOb::reset() {
    statusSub = kOff;
    countRcv = 0;
    dayDailyRcv = purchaseDate = purchaseExpire = now();
}

void SubResultOb::loadData() {
    const PlayerPrefsBase& prefs = PlayerPrefsBase::Instance();
    statusSub = prefs.get(keys::kSubStatus(skuId));
    countRcv = prefs.get(keys::kSubCount(skuId));
    const std::string dates = prefs.get(keys::kSubDates(skuId));
    std::vector<std::string> parts = engine::split(dates, ',');
    int64_t bought = 0, expires = 0, rewarded = 0;
    if (dates.size() > kShortestDates && parts.size() == 3 && parse64(parts[0], bought) &&
        parse64(parts[1], expires) && parse64(parts[2], rewarded)) {
        purchaseDate = bought;
        purchaseExpire = expires;
        dayDailyRcv = rewarded;
        checkExpire();
        return;
    }
    // Also drops the status and count read above, but saves nothing, so the stored values stay
    // until the next saveData.
    reset();
}

void SubResultOb::saveData() const {
    const PlayerPrefsBase& prefs = PlayerPrefsBase::Instance();
    prefs.set(keys::kSubDates(skuId), fmt::format("{},{},{}", purchaseDate, purchaseExpire, dayDailyRcv));
    prefs.set(keys::kSubCount(skuId), countRcv);
    prefs.set(keys::kSubStatus(skuId), statusSub);
}

void SubResultOb::checkExpire() {
    // An expiry equal to now already counts as over.
    if (now() - purchaseExpire < 0) return;
    statusSub = kOff;
    saveData();
}

}  // namespace muster
