#pragma once
// The app's build constants in one place: its identity in the stores and the app's own event
// log, its version, and the defaults that the services fall back on before remote configuration
// has spoken. Each is compiled into the code that reads it.

namespace muster {

struct AppConfig {
    // ---- identity ----
    static constexpr int gameID = 0;
    static constexpr int verapp = 21;
    static constexpr const char* platformName = "android";
    static constexpr bool isDataEncode = false;
    static constexpr const char* appid = "com.muster.crowd";
    static constexpr const char* urlstore = "market://details?id=com.muster.crowd";
    static constexpr const char* urlstorehttp =
        "https://play.google.com/store/apps/details?id=com.muster.crowd";
    static constexpr const char* urlLogEvent = "http://sandbox.test/log";
    static constexpr const char* urlPolicy = "http://sandbox.test/policy";
    // The advertising identifier of the build's test device.
    static constexpr const char* Device_test_id = "5f0c2a9e-3b7d-4c1e-9a86-2d4b7e1f0c53";

    // ---- revenue reporting: the share (percent) of each value that is posted ----
    static constexpr int PerValuePostFir = 100;
    static constexpr int PerValuePostIAP = 100;
    static constexpr int PerPostNtSplash = 100;
    static constexpr int PerPostNt2 = 100;

    // ---- start-up and rendering ----
    // Which start-up gates show before remote configuration says (bit 0 language, bit 1 age).
    static constexpr int Flag_show_langeAge = 0;
    static constexpr bool isHardwareAccelerated = true;

    // ---- ads defaults ----
    static constexpr int Flag_Admob_Optimize = 0;
    static constexpr bool isOnlyDefault = false;
    static constexpr bool isBannerIpad = false;
    // Network step lists ("cir:" rotation, "#re:" fallback) for banners, interstitials, rewarded.
    static constexpr const char* defaultStepBanner = "cir:0#re:0,3";
    static constexpr const char* defaultStepFull = "cir:0#re:0,10,3";
    static constexpr const char* defaultStepGift = "cir:0#re:0,3";
    static constexpr int full_lv_start = 3;
    static constexpr int full_deltime = 30;  // seconds between interstitials
    static constexpr int full2_type = 0;
    static constexpr int full2_lv_start = 5;
    static constexpr int full2_deltime = 60;
    static constexpr int open_type = 0;
    static constexpr int open_lv = 3;
    static constexpr int open_newlogic = 1;
};

}  // namespace muster
