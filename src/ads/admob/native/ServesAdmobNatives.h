#pragma once
// An adapter that serves AdMob's in-engine native ads: the native operations of the adapter
// contract, handed to its AdmobNativeAds (made on first use). The AdMob adapter derives from it.

#include <memory>
#include <string>
#include <utility>

#include "ads/admob/native/AdmobNativeAds.h"

namespace muster {

template <class Base>
class ServesAdmobNatives : public Base {
  public:
    void tryLoadNative(AdPlacementNative& adpl, int idxId, AdsNativeObject* ad, AdCallBack cb) override {
        natives().tryLoadNative(adpl, idxId, ad, std::move(cb));
    }
    void loadNative(std::string placement, AdsNativeObject* ad, AdCallBack cb) override {
        natives().loadNative(placement, ad, std::move(cb));
    }
    bool showNative(std::string placement, AdsNativeObject* ad, bool isRefresh, AdCallBack cb) override {
        return natives().showNative(placement, ad, isRefresh, std::move(cb));
    }
    void freeNative(AdsNativeObject* adsNative) override { natives().freeNative(adsNative); }
    void freeAllNative() override { natives().freeAllNative(); }
    AdmobNativeAds& natives() { return AdmobNativeAds::of(natives_, *this); }

  private:
    std::unique_ptr<AdmobNativeAds> natives_;
};

}  // namespace muster
