/*
 * Turns a mediated network's name into a network id by lower-casing it and looking for known name
 * fragments in table order.
 */
#include "ads/networks/off/AdsMax.h"

#include "ads/core/contract/AdNetworkIds.h"
#include "platform/text/Strings.h"

namespace muster {

namespace {
struct MediatedNetwork {
    std::string_view contains;  // lower case
    int network;
};
constexpr MediatedNetwork kMediated[] = {
    {"admob", ad_network::kAdmob},       {"google", ad_network::kAdmob},
    {"facebook", ad_network::kFacebook}, {"ironsource", ad_network::kIronSource},
    {"mytarget", ad_network::kMyTarget}, {"yandex", ad_network::kYandex},
};
}  // namespace

int AdsMax::getAdsType(std::string_view adsname) {
    const std::string lower = engine::toLower(adsname);
    // The first match wins, so a name holding both "google" and "facebook" gives kAdmob.
    for (const MediatedNetwork& row : kMediated)
        if (engine::contains(lower, row.contains)) return row.network;
    return ad_network::kApplovinMax;
}

}  // namespace muster
