#pragma once
// A full-screen adapter whose readiness and show answers a test sets per kind, and which keeps
// every callback it is given so that the test answers it later, as a network would: loads by
// kind and placement, shows with their delay. Built on any adapter class (the AdMob adapter for
// network 0), it serves interstitials, rewarded ads, native full-screen and app-open ads.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ads/core/AdsBase.h"

namespace muster::adtest {

template <class Base>
class ScriptedFullScreenAdapter : public Base {
  public:
    enum Kind { Full, Gift, NativeFull, NativeIconFull, OpenAd, RwInter, RwRw };
    struct Call {
        Kind kind;
        std::string placement;
        float delay = 0;
        AdCallBack cb;
    };

    std::string getname() override { return network; }
    void AdsAwake() override { this->setIsEnable(true); }
    void InitAds() override {}

    int getFullLoaded(std::string) override { return loaded[Full]; }
    int getGiftLoaded(std::string) override { return loaded[Gift]; }
    int getNativeFullLoaded(std::string) override { return loaded[NativeFull]; }
    int getNativeIcFullLoaded(std::string) override { return loaded[NativeIconFull]; }
    int getOpenAdLoaded(std::string) override { return loaded[OpenAd]; }
    std::string getGiftNetName() override { return network; }
    std::string getFullNetName() override { return network; }

    void loadFull(std::string placement, AdCallBack cb) override { load(Full, placement, cb); }
    void loadGift(std::string placement, AdCallBack cb) override { load(Gift, placement, cb); }
    void loadNativeFull(std::string placement, AdCallBack cb) override { load(NativeFull, placement, cb); }
    void loadNativeIcFull(std::string placement, AdCallBack cb) override {
        load(NativeIconFull, placement, cb);
    }
    void loadOpenAd(std::string placement, AdCallBack cb) override { load(OpenAd, placement, cb); }
    void loadFullRwInter(std::string placement, AdCallBack cb) override { load(RwInter, placement, cb); }
    void loadFullRwRw(std::string placement, AdCallBack cb) override { load(RwRw, placement, cb); }

    bool showFull(std::string placement, float delay, bool, AdCallBack cb) override {
        return show(Full, placement, delay, cb);
    }
    bool showGift(std::string placement, float delay, AdCallBack cb) override {
        return show(Gift, placement, delay, cb);
    }
    bool showNativeFull(std::string placement, float delay, int, bool, bool, int, bool,
                        AdCallBack cb) override {
        return show(NativeFull, placement, delay, cb);
    }
    bool showOpenAd(std::string placement, float delay, bool, bool, AdCallBack cb) override {
        return show(OpenAd, placement, delay, cb);
    }

    // The last show's callback answers `state`.
    void answerShow(AD_State state) { shows.back().cb(state); }

    std::string network = "scripted";
    std::map<Kind, int> loaded;    // what the loaded queries answer (0 when not set)
    std::map<Kind, bool> refused;  // shows of the kind answer false though loaded
    std::vector<Call> loads, shows;

  private:
    void load(Kind kind, const std::string& placement, const AdCallBack& cb) {
        loads.push_back({kind, placement, 0, cb});
    }
    // As a network's adapter: false, without the callback, when nothing is loaded or it refuses.
    bool show(Kind kind, const std::string& placement, float delay, const AdCallBack& cb) {
        if (refused[kind] || loaded[kind] < 1) return false;
        shows.push_back({kind, placement, delay, cb});
        return true;
    }
};

}  // namespace muster::adtest
