/*
 * Turns down the banner, collapsible, rectangle, native and interstitial shows, and fills this
 * adapter's placement tables during set-up. The shows that report failure share one helper, so
 * callback and return value agree. InitAds picks one of three routes for the banner tables, then
 * builds the interstitial and rewarded tables whichever route was taken. Those two pass through
 * buildTable, which puts configured entries ahead of the built-in one.
 */
#include "ads/admob/AdsAdmob.h"

#include <exception>

#include "ads/core/AdsHelper.h"
#include "platform/admob/NativeAds.h"
#include "platform/core/Log.h"
#include "platform/text/Strings.h"

namespace muster {

namespace {

// The shows take their callback by value, so answerOnce works on their own copy. The constant
// false lets a show answer callback and caller in one return statement.
bool failWith(AdCallBack& cb) {
    answerOnce(cb, AD_State::AD_LOAD_FAIL);
    return false;
}

// The configured "#"-joined entries (their ids replace the records'), then the built-in entry.
template <class T>
void buildTable(PlacementMap<T>& table, const std::string& configured, const std::string& builtIn) {
    // Emptying first makes a second set-up replace the old records instead of adding to them.
    table.clear();
    // Empty pieces are dropped: "a##b" gives the entries "a" and "b", and an empty text gives
    // none, which leaves the built-in entry alone in the table.
    for (const std::string& entry : engine::split(configured, '#', engine::SplitMode::DropEmpty))
        AdsBase::addAdPlacement(table, entry, true);
    AdsBase::addAdPlacement(table, builtIn, false);
}

// Puts a placement and its ids in the comma-separated form that addAdPlacement reads: "x" with
// "1;2" becomes "x,-1,1;2".
std::string entryOf(const char* placement, const std::string& id) {
    return std::string(placement) + ",-1," + id;
}

// Drops the empty pieces of a ";" list: "a;;b;" becomes "a;b".
std::string ids(const std::string& ids) {
    return engine::join(engine::split(ids, ';', engine::SplitMode::DropEmpty), ";");
}

}  // namespace

bool AdsAdmob::showBanner(std::string, int, int, int, AdCallBack cb, float, bool) {
    return failWith(cb);
}

bool AdsAdmob::showCollapseBanner(std::string, int, int, int, float, AdCallBack cb) {
    return failWith(cb);
}

bool AdsAdmob::showRectBanner(std::string, int, float, int, float, float, AdCallBack cb) {
    return failWith(cb);
}

bool AdsAdmob::showNative(std::string, AdsNativeObject*, bool, AdCallBack cb) {
    return failWith(cb);
}

// The flag is stored although no ad follows, so isFull2 reflects the latest request.
bool AdsAdmob::showFull(std::string, float, bool isShow2, AdCallBack) {
    isFull2 = isShow2;
    return false;
}

void AdsAdmob::InitAds() {
    const std::string tag = "mysdk: ads admob" + std::to_string(adsType);
    AdsHelper* ads = AdsHelper::Instance();
    if (adsType != 0) {
        // Another network's copy of the adapter: one placement of its own ids for each banner kind.
        dicPLBanner.clear();
        AdsBase::addAdPlacement(dicPLBanner, entryOf(PLFullDefault, ids(bannerId)), false);
        dicPLCl.clear();
        AdsBase::addAdPlacement(dicPLCl, entryOf(PLFullDefault, ids(bannerCollapseId)), false);
        dicPLRect.clear();
    } else if (const AdPlacementBanner* remembered = ads ? getPlBanner(ads->memPlacementBn, 0) : nullptr;
               remembered && remembered->isLoading) {
        // A banner of the remembered placement is on its way: rebuilding now would drop its
        // record under the load, so the banner tables stay as they are.
        engine::Log::info(tag + " bn initBanner waitReinitBanner isprocessing");
    } else if (ads) {
        // Holds references, so clearing and filling a row's table changes the adapter's own
        // member. The rows must not outlive the config they point into.
        struct BannerKind {
            const char* logName;
            const PolicyText& configured;
            PlacementMap<AdPlacementBanner>& table;
            std::string builtIn;
        };
        const ObjectAdsCf& cf = ads->currConfig;
        const BannerKind kinds[] = {
            {" bn adCfPlacementBanner=", cf.adCfPlacementBanner, dicPLBanner, entryOf(PLBnDefault, bannerId)},
            {" cl adCfPlacementCollapse=", cf.adCfPlacementCollapse, dicPLCl,
             entryOf(PLClDefault, bannerCollapseId)},
            {" rect adCfPlacementRect=", cf.adCfPlacementRect, dicPLRect,
             entryOf(PLClDefault, bannerCollapseId)},
        };
        for (const BannerKind& kind : kinds) {
            // An unset policy text and an empty one are treated alike from here on.
            const std::string text = kind.configured.value_or("");
            engine::Log::info(tag + kind.logName + text);
            kind.table.clear();
            // Without configured entries the kind's table stays empty: the built-in entry only
            // follows configured ones.
            if (!text.empty()) buildTable(kind.table, text, kind.builtIn);
        }
    }
    // Null without a helper; both texts below are then empty. Unlike the banner kinds above, these
    // two tables still receive their built-in entry in that case.
    const ObjectAdsCf* cf = ads ? &ads->currConfig : nullptr;
    // Each table has its own try block, so an exception while building the interstitial table is
    // logged and the rewarded table is still built.
    try {
        const std::string text = cf ? cf->adCfPlacementFull.value_or("") : std::string();
        engine::Log::info("ads admob init stepFloorECPMFull=" + text);
        buildTable(dicPLFull, text, entryOf(PLFullDefault, fullId));
    } catch (const std::exception& e) {
        engine::Log::info(std::string("mysdk: ads admob initFull ex=") + e.what());
    }
    try {
        const std::string text = cf ? cf->adCfPlacementGift.value_or("") : std::string();
        engine::Log::info("ads admob init adCfPlacementGift=" + text);
        buildTable(dicPLGift, text, entryOf(PLGiftDefault, giftId));
    } catch (const std::exception& e) {
        engine::Log::info(std::string("mysdk: ads admob initgift ex=") + e.what());
    }
    // Set even when a build above ended in an exception.
    fullAdNetwork = "admob";
    giftAdNetwork = "admob";
    engine::Log::info("mysdk: admob version:" + std::string(engine::admob::platformVersion()));
}

}  // namespace muster
