/*
 * Keeps what differs between the full-screen kinds as one constant row each, so that code serving
 * a kind reads data instead of branching on it. The small lookup functions bring the adapter's
 * getters to a single signature, and the rows store their addresses. admobFullKind finds a row by
 * position, so the rows must stand in the order of the enum.
 */
#include "ads/admob/full/AdmobFullKinds.h"

namespace muster {

namespace {
using K = AdmobFullKind;
using W = AdmobShowWait;
using R = AdmobRewardFlag;

// A plain function is needed because the row's lookup column is a function pointer that takes the
// adapter as an argument. The show flag is passed on unchanged, so the getter decides whether
// another record may be taken.
AdPlacementFull* lookupNtFull(AdsBase& a, std::string_view pl, bool show) {
    return a.getPlNtFull(pl, show);
}
AdPlacementFull* lookupNtIcFull(AdsBase& a, std::string_view pl, bool show) {
    return a.getPlNtIcFull(pl, show);
}
AdPlacementFull* lookupFull(AdsBase& a, std::string_view pl, bool show) {
    return a.getPlFull(pl, show);
}
AdPlacementFull* lookupRwInter(AdsBase& a, std::string_view pl, bool show) {
    return a.getPlFullRwInter(pl, show);
}
AdPlacementFull* lookupRwRw(AdsBase& a, std::string_view pl, bool show) {
    return a.getPlFullRwRw(pl, show);
}
// Rewarded and app-open records never give way to another loaded record.
AdPlacementFull* lookupGift(AdsBase& a, std::string_view pl, bool) {
    // The flag is left unnamed because this getter takes just a name; a show and a load get their
    // record the same way.
    return a.getPlGift(pl);
}
AdPlacementFull* lookupOpenAd(AdsBase& a, std::string_view pl, bool) {
    return a.getPlOpenAd(pl);
}

// clang-format off
const std::array<AdmobFullKindRow, kAdmobFullKindCount> kRows{{
    // kind           label          format                   table                       lookup          ranked admobId clears nativeClicks wait          second flag          reward         giftClose
    {K::NativeFull,   "ntfull",      "native_full",           &AdsBase::dicPLNtFull,      lookupNtFull,   false, true,   false, true,        W::None,        &AdsBase::isFullNt2, R::None,       false},
    {K::NativeIcFull, "ntfullic",    "native_full",           &AdsBase::dicPLNtIcFull,    lookupNtIcFull, false, true,   false, true,        W::None,        &AdsBase::isFullNt2, R::None,       false},
    {K::Interstitial, "full",        "interstitial",          &AdsBase::dicPLFull,        lookupFull,     true,  true,   true,  false,       W::ByDelay,     &AdsBase::isFull2,   R::None,       false},
    {K::RwInter,      "fullrwinter", "rewarded_interstitial", &AdsBase::dicPLFullRwInter, lookupRwInter,  false, true,   false, false,       W::ByDelay,     &AdsBase::isFull2,   R::FullReward, false},
    {K::RwRw,         "fullrwrw",    "rewarded",              &AdsBase::dicPLFullRwRw,    lookupRwRw,     false, true,   false, false,       W::ByDelay,     &AdsBase::isFull2,   R::FullReward, false},
    {K::Rewarded,     "gift",        "rewarded",              &AdsBase::dicPLGift,        lookupGift,     true,  false,  true,  false,       W::ByDelay,     nullptr,             R::Gift,       true},
    {K::OpenAd,       "openad",      "openad",                &AdsBase::dicPLOpenAd,      lookupOpenAd,   false, true,   false, false,       W::OpenAdDelay, &AdsBase::isOpenAd2, R::None,       false},
}};
// clang-format on
}  // namespace

// Indexes by the enum's value with no range check: Rewarded is 5 and reads the sixth row, "gift".
// A new kind needs its row at the matching place and a higher kAdmobFullKindCount.
const AdmobFullKindRow& admobFullKind(AdmobFullKind kind) {
    return kRows[size_t(kind)];
}

// For callers that go over all kinds; each row names its own kind.
const std::array<AdmobFullKindRow, kAdmobFullKindCount>& admobFullKinds() {
    return kRows;
}

}  // namespace muster
