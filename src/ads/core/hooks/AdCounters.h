#pragma once
// The orchestrator's counts of ads: how many full-screen ads are on screen now (which gates the
// plug-in's own app-open ads), how many interstitials and rewarded ads are still allowed today
// (kept in the settings store and refilled on the first start of a new day), and the score of
// full-screen ads shown since install, whose every step of 5 above 15 is sent once as an
// analytics milestone ("SR_020").

namespace muster {

class AdCounters {
  public:
    // One full-screen ad more (true) or fewer (false, never below 0) on screen; the plug-in then
    // hears whether its own app-open ad may show.
    void setIsAdsShowing(bool isshow);
    const int& adsShowing() const { return count4AdShowing_; }

    // Reads today's allowances, defaulting to the policy's day totals; on a new day both start
    // again from those totals and are stored.
    void checkTotalShowGiftFull(int fullTotalOfday, int giftTotalOfday, bool newDay);
    // One allowance used, when any is left.
    void subCountShowFull();
    void subCountShowGift();

    // Sends the milestone of the present score when it was not sent last.
    static void checkLogVipAds();

    int countFullShowOfDay = 0;  // interstitials still allowed today
    int countGiftShowOfDay = 0;  // rewarded ads still allowed today
    static constexpr int LowPoint4LogVipAds = 15;
    static constexpr int StepPoint4LogVipAds = 5;

  private:
    int count4AdShowing_ = 0;
};

}  // namespace muster
