/*
 * Converts clock values, amounts and screen measures into the forms that callers show or size
 * things by. Day counts and stamp conversions share one rule for telling seconds from
 * milliseconds, and the amount texts share one digit grouper. The screen functions read the
 * current engine's screen on each call, except the origin size, which is captured once per engine
 * and must be read before the resolution is first changed. Setting the resolution goes through
 * that captured size, so it keeps this order by itself.
 */
#include "foundation/SdkUtil.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/FoundationKeys.h"
#include "foundation/GameHelper.h"
#include "foundation/PerEngine.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/java/JavaObject.h"
#include "platform/ui/Screen.h"

namespace muster {

namespace {
// Stamps above this are milliseconds; up to it, seconds.
constexpr int64_t kMillisecondStampFloor = 1'000'000'000'000;
constexpr int64_t kThousand = 1'000;
constexpr int64_t kMillion = 1'000'000;
constexpr int64_t kBillion = 1'000'000'000;
// Lies above a thousand so that four-digit amounts keep all their digits: 9,999 stays "9999" and
// 10,000 becomes "10K".
constexpr int64_t kPlainMoneyLimit = 10'000;
// A screen whose long side is under this many times its short side is tablet-shaped.
constexpr float kTabletAspect = 1.65f;
constexpr float kFallbackDpi = 264;
constexpr float kLowDpiScale = 1.5f;
constexpr float kDpPerInch = 160;
constexpr int kTabletBannerDp = 90;
constexpr int kTabletBannerHeightDp = 100;
constexpr int kPhoneBannerHeightDp = 60;
constexpr int kStrongDeviceMemoryMb = 4000;
constexpr int kNameClockModulo = 10'000;

// The screen size captured at first use; it never changes afterwards.
struct OriginScreen {
    // A negative width marks a size that has not been captured yet.
    int32_t originWidth = -1;
    int32_t originHeight = -1;
};

const engine::Screen& screenOf() {
    return engine::Screen::of(engine::Engine::current());
}

// 1,700,000,000 is read as seconds and 1,700,000,000,000 as milliseconds, and both give the same
// moment. The floor itself still counts as seconds, and so does a millisecond stamp from before
// September 2001.
DateTime stampToDate(int64_t value) {
    return value > kMillisecondStampFloor ? DateTime::fromUnixMillis(value, DateTimeKind::Utc)
                                          : DateTime::fromUnixSeconds(value, DateTimeKind::Utc);
}

// Decimal digits of a non-negative number with `separator` between groups of three.
std::string grouped(uint64_t value, char separator) {
    std::string digits = std::to_string(value);
    std::string out;
    // The length of the short first group; 0 means that the digits divide evenly. For "1234567" it
    // is 1, so separators go in before indexes 1 and 4, giving 1.234.567.
    int lead = int(digits.size() % 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // The test on i keeps a separator from leading the text when the first group is a full
        // one, as in "123456".
        if (i != 0 && (int(i) - lead) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

std::string groupedSigned(int64_t value, char separator) {
    // Negating in unsigned arithmetic keeps the lowest int64_t value valid, since its positive
    // counterpart does not fit in int64_t.
    if (value < 0) return "-" + grouped(uint64_t(0) - uint64_t(value), separator);
    return grouped(uint64_t(value), separator);
}
}  // namespace

int64_t SdkUtil::CurrentTimeMilis() {
    return engine::Engine::current().wallClock().utcMillis();
}

int64_t SdkUtil::toTimestamp(const DateTime& time) {
    return time.unixMillis();
}

DateTime SdkUtil::timeStamp2DateTime(int64_t value) {
    return stampToDate(value);
}

// Compares calendar dates, so the time of day plays no part. From 1 January 2024 and to 31
// December 2023 give 365 + (1 - 365) = 1; the result is positive when `from` is the later date.
int32_t SdkUtil::SubDay(int64_t from, int64_t to) {
    DateTime a = stampToDate(from);
    DateTime b = stampToDate(to);
    return int32_t((int64_t(a.year()) - b.year()) * 365 + (a.dayOfYear() - b.dayOfYear()));
}

DateTime SdkUtil::deviceLocalTime(int64_t deviceMillis) {
    // Widened before multiplying so that the product is computed in 64 bits. An offset of 420
    // minutes adds 25,200,000 milliseconds.
    const int64_t offsetMillis = int64_t(engine::Engine::current().wallClock().utcOffsetMinutes()) * 60'000;
    return DateTime::fromUnixMillis(deviceMillis + offsetMillis, DateTimeKind::Local);
}

// Counts full spans of 24 hours, not changes of date: 01:00 against 23:00 of the evening before
// gives 0, where the stamp overload gives 1.
int32_t SdkUtil::SubDay(const DateTime& from, const DateTime& to) {
    constexpr int64_t kMillisPerDay = 86'400'000;
    return int32_t(from.millisSince(to) / kMillisPerDay);
}

// The division drops the remainder, so 1,999,999 reads "1M". Negative amounts fall under the first
// limit and stay plain.
std::string SdkUtil::convertMoneyToString(int64_t money) {
    if (money < kPlainMoneyLimit) return std::to_string(money);
    if (money < kMillion) return std::to_string(money / kThousand) + "K";
    if (money < kBillion) return std::to_string(money / kMillion) + "M";
    return std::to_string(money / kBillion) + "B";
}

std::string SdkUtil::converMoney(int64_t money) {
    return groupedSigned(money, '.');
}

std::string SdkUtil::formatNumber(int32_t value) {
    return groupedSigned(value, '.');
}

// 1,234,567 gives "1.234" and 999 gives "999". A negative value takes the first branch, so -5,000
// keeps all its digits as "-5.000".
std::string SdkUtil::converMoneyK(int32_t value) {
    if (value < kThousand) return groupedSigned(value, '.');
    return groupedSigned(value / kThousand, '.');
}

std::string SdkUtil::getMoney(int32_t value) {
    if (value <= 0) return "";
    return grouped(uint64_t(value), ',');
}

// Hours are not wrapped into days: 3,725 gives "1:02:05" and 90,000 gives "25:00:00".
std::string SdkUtil::int2TimeString(int32_t seconds) {
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// A generated name is returned without being stored here, so until a caller stores one, the next
// call may give another name.
std::string SdkUtil::genPlayerName() {
    std::string stored = PlayerPrefsBase::Instance().get(foundation_keys::kPlayerName);
    if (!stored.empty()) return stored;
    auto& random = engine::Engine::current().random();
    std::string name = "Player_";
    for (int i = 0; i < 2; ++i) name += char('a' + random.range(0, 26));
    int64_t secondsNow = GameHelper::CurrentTimeMilisReal() / 1000;
    // The number has no leading zeros: 1,700,000,042 seconds ends the name in "42".
    return name + std::to_string(secondsNow % kNameClockModulo);
}

// Comparing the shorter side with the longer makes the answer independent of rotation: 2048 by
// 1536 is 1.33 and counts as a tablet, 1920 by 1080 is 1.78 and does not. A zero side is refused
// before the division.
bool SdkUtil::isiPad() {
    const auto& screen = screenOf();
    int shorter = std::min(screen.width(), screen.height());
    int longer = std::max(screen.width(), screen.height());
    return shorter > 0 && float(longer) / float(shorter) < kTabletAspect;
}

float SdkUtil::ScreenDpi() {
    float reported = screenOf().dpi();
    float dpi = reported;
    // Zero or less takes the fallback, a value up to 1 is scaled, and anything higher passes
    // unchanged.
    if (reported <= 0)
        dpi = kFallbackDpi;
    else if (reported <= 1)
        dpi = reported * kLowDpiScale;
    engine::Log::info(fmt::format("mysdk: Android dpi={}", reported));
    engine::Log::info(fmt::format("mysdk: screen dpi={}", dpi));
    return dpi;
}

// On a tablet the argument gives way to 90. At 320 dpi, 50 units on a phone make 100 pixels, and a
// tablet gets 180.
float SdkUtil::GetSizeBanner(int32_t dp) {
    float size = float(isiPad() ? kTabletBannerDp : dp);
    return size * screenOf().dpi() / kDpPerInch;
}

// Takes its density from ScreenDpi, so the fallback applies: a phone that reports none gets 264 *
// 60 / 160 = 99 pixels.
float SdkUtil::getHeightBanner() {
    return ScreenDpi() * float(isiPad() ? kTabletBannerHeightDp : kPhoneBannerHeightDp) / kDpPerInch;
}

std::pair<int32_t, int32_t> SdkUtil::ScreenOriginSize() {
    auto& origin = perEngine<OriginScreen>();
    if (origin.originWidth < 0) {
        origin.originWidth = screenOf().width();
        origin.originHeight = screenOf().height();
    }
    return {origin.originWidth, origin.originHeight};
}

void SdkUtil::setScreenResolution(int32_t percent) {
    // Scaling from the captured size keeps repeated calls from compounding: 50 percent set twice
    // is still half of the first size. Multiplying before dividing keeps the integer result from
    // collapsing to 0.
    auto [width, height] = ScreenOriginSize();
    engine::Device::current().setResolution(percent * width / 100, percent * height / 100);
}

bool SdkUtil::isDevicesStrong() {
    return engine::Device::current().systemMemoryMb >= kStrongDeviceMemoryMb;
}

// Failures become 0, which a caller comparing against a minimum level sees as a very old device.
int32_t SdkUtil::getAndroidBuildVersion() {
    try {
        return engine::JavaClass("android.os.Build$VERSION").getStatic<int32_t>("SDK_INT");
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace muster
