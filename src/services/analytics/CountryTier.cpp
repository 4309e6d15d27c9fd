/*
 * Maps a country code to a tier by substring search, stores it in RevenueStatics together with the
 * tier's chunk, and separately clears the ads instance for one country read from the device
 * facade.
 */
#include "services/analytics/CountryTier.h"

#include <fmt/format.h>

#include "ads/core/AdsHelper.h"
#include "foundation/GameHelper.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/core/Log.h"
#include "platform/text/Strings.h"
#include "services/ServiceKeys.h"
#include "services/analytics/revenue/RevenueStatics.h"

namespace muster {

namespace {
// The commas keep neighbours apart, so two letters match only a listed code: TA is not found in
// ",AT,AU,".
constexpr std::string_view kGroupTier1Code = ",AT,AU,CA,CH,DE,DK,FR,GB,JP,KR,NO,NZ,SE,TW,US,";
constexpr std::string_view kGroupTier2Code = ",AE,BE,CN,CZ,ES,FI,HK,IE,IL,IS,IT,KW,LU,NL,PL,PR,SA,ZA,";
constexpr std::string_view kAdsOffCountry = "cn";
}  // namespace

int countryTierOf(std::string_view upperCode) {
    if (engine::contains(kGroupTier1Code, upperCode)) return 0;
    if (engine::contains(kGroupTier2Code, upperCode)) return 1;
    return 2;
}

void checkGroupTier(std::string_view countrycode) {
    const std::string code = engine::toUpper(countrycode);
    const int tier = countryTierOf(code);
    RevenueStatics::IdxTier = tier;
    // The tier is stored either way, but a positive setting leaves the chunk alone. Otherwise "de"
    // becomes DE, tier 0, and TroasTier[0] is the chunk.
    if (PlayerPrefsBase::Instance().get(service_keys::kChunkThresholdSet) <= 0) {
        RevenueStatics::ValueDailyAdRevenew = RevenueStatics::TroasTier[size_t(tier)];
        engine::Log::info(
            fmt::format("mysdk: fir check troas get from group IdxTroasTier={} countrycode={}", tier, code));
    } else {
        engine::Log::info(fmt::format(
            "mysdk: fir check troas has va from remote IdxTroasTier={} countrycode={}", tier, code));
    }
}

bool switchAdsOffForCountry() {
    GameHelper* device = GameHelper::Instance();
    // The comparison is exact, so an upper-case CN does not match.
    if (!device || device->countryCode != kAdsOffCountry) return false;
    AdsHelper::clearInstance();
    return true;
}

}  // namespace muster
