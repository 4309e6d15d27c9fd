#pragma once
// The services layer's static toolbox: the UTC clock in milliseconds (from the engine's injected
// wall clock), time stamps and calendar dates, day counts, coin amount texts, screen-shape and
// density queries for sizing banners and popups, the device's memory class and Android level,
// a default player name, and the verbose-log switch, which is off.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/DateTime.h"

namespace muster {

class SdkUtil {
  public:
    SdkUtil() = delete;

    // ---- clocks and dates ----
    // UTC milliseconds since 1970.
    static int64_t CurrentTimeMilis();
    // The wall-clock value in milliseconds since 1970, with no zone shift.
    static int64_t toTimestamp(const DateTime& time);
    // Values above 1,000,000,000,000 are milliseconds, the others seconds; marked UTC.
    static DateTime timeStamp2DateTime(int64_t value);
    static std::chrono::milliseconds MillisecondToTimeSpan(int64_t millis) {
        return std::chrono::milliseconds(millis);
    }
    // Days from `to` to `from`, counting every year as 365 days (see SdkUtil.cpp).
    static int32_t SubDay(int64_t from, int64_t to);
    // Whole days from `to` to `from`, truncated toward zero.
    static int32_t SubDay(const DateTime& from, const DateTime& to);
    // The local date and time of a device-clock value in milliseconds: the device clock is plain
    // UTC, and the zone is the device's (the engine's wall clock's).
    static DateTime deviceLocalTime(int64_t deviceMillis);

    // ---- numbers and texts ----
    // Below 10,000 as it is, else whole thousands, millions or billions: "10K", "2M", "1B".
    static std::string convertMoneyToString(int64_t money);
    // Digits grouped by three with dots: "1.234.567".
    static std::string converMoney(int64_t money);
    static std::string formatNumber(int32_t value);
    // Below 1,000 as it is, else the whole thousands grouped with dots (without a "K").
    static std::string converMoneyK(int32_t value);
    // Digits grouped by three with commas; empty for 0 or less.
    static std::string getMoney(int32_t value);
    // Seconds as "h:mm:ss".
    static std::string int2TimeString(int32_t seconds);
    // The stored player name, else "Player_" with two random letters and a clock number.
    static std::string genPlayerName();

    // ---- device and screen ----
    // Whether the screen is tablet-shaped (its long side under 1.65 times its short side).
    static bool isiPad();
    // The screen's density, with a fallback when the device reports none; logged.
    static float ScreenDpi();
    // A banner's size in pixels for `dp` density-independent units (90 on a tablet).
    static float GetSizeBanner(int32_t dp);
    // A banner's height in pixels: 60 units on a phone, 100 on a tablet.
    static float getHeightBanner();
    // The screen's width and height at first use, before any resolution change.
    static std::pair<int32_t, int32_t> ScreenOriginSize();
    // Renders at `percent` of that first size.
    static void setScreenResolution(int32_t percent);
    // Whether the device has 4000 MB of memory or more.
    static bool isDevicesStrong();
    // The device's Android API level; 0 when the plug-in cannot tell.
    static int32_t getAndroidBuildVersion();

    // ---- verbose logging, switched off ----
    static bool isLog() { return false; }
    static void logd(std::string_view) {}
    static void logW(std::string_view) {}
    static void logE(std::string_view) {}
};

}  // namespace muster
