#pragma once
// The sandbox's AdMob native ads, behind the native side of the AdMob client library: test
// natives ("Test ad · admob · native" over one of the made-up advertisers of the resource
// "sandbox/admob/advertisers", with its icon and picture, the ad-choices mark, 4.5 stars and
// "INSTALL"), answered
// from the worker "ads.admob_native" after the `admob` network's `delay_ms`, filling as the
// sandbox's `fill` says for the kind `native`. An ad reports its impression and its paid value
// (the `admob` member's `native_paid`, in millionths) once its clickable area is first registered, and a
// click on each tap of that area. Each load and destroy is an `sdk` record `admob_native.load` (its `unit`)
// or `admob_native.destroy` (its `ad`); registering or destroying an ad already destroyed is an error line
// and changes nothing.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "host/sandbox/SandboxConfig.h"
#include "platform/admob/NativeAds.h"

namespace host {

class SandboxThreads;

class AdmobNativeStandIn final : public engine::admob::NativeAdBackend {
  public:
    static constexpr const char* kThread = "ads.admob_native";
    static constexpr const char* kNetwork = "admob";
    static constexpr const char* kAdvertisers = "sandbox/admob/advertisers";
    static constexpr const char* kHeadline = "Test ad · admob · native";
    static constexpr const char* kCallToAction = "INSTALL";
    static constexpr double kStarRating = 4.5;

    // The advertisers and their pictures are read here, from the running engine's resources;
    // the threads must outlive this object.
    AdmobNativeStandIn(SandboxConfig config, SandboxThreads& threads);
    ~AdmobNativeStandIn() override;

    engine::admob::NativeAdId load(std::string_view adUnitId, Listener listener) override;
    bool registerClickArea(engine::admob::NativeAdId ad) override;
    void click(engine::admob::NativeAdId ad) override;
    void destroy(engine::admob::NativeAdId ad) override;

    // Ads delivered and not destroyed, for the driver's and the benchmarks' counts.
    size_t liveAds() const;
    // The made-up advertisers read at the start.
    size_t advertisers() const { return contents_.size(); }

  private:
    struct Ads;
    void deliver(engine::admob::NativeAdId ad, int64_t afterMillis,
                 engine::admob::NativeAdBackendEvent event);

    const SandboxConfig config_;
    SandboxThreads& threads_;
    std::vector<std::shared_ptr<const engine::admob::NativeAdContent>> contents_;
    std::shared_ptr<Ads> ads_;
};

}  // namespace host
