/*
 * Decides whether the notification permission may be asked for now and, if so, asks through the
 * current Android activity. `requestPermissionNoti` reads the time and count of earlier requests
 * from the settings, the two pure functions turn them into a yes or no, and the new values are
 * stored for the next call. The user's answer is not read here; a later call sees it through
 * `checkSelfPermission`.
 */
#include "services/analytics/NotificationPermission.h"

#include <exception>
#include <string>

#include "foundation/PlayerPrefsBase.h"
#include "foundation/SdkUtil.h"
#include "platform/core/Log.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaPlayer.h"
#include "services/ServiceKeys.h"

namespace muster {

namespace {
constexpr int64_t kDay = 86'400;
constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr int kPermissionGranted = 0;
constexpr int kRequestCode = 1;
constexpr int64_t kMillisPerSecond = 1000;

bool permissionGranted(const engine::JavaObject& activity) {
    return activity.call<int32_t>("checkSelfPermission", {std::string(kPermission)}) == kPermissionGranted;
}
}  // namespace

int64_t notificationRequestInterval(int count) {
    if (count < 2) return kDay;
    if (count <= 3) return 2 * kDay;
    return 5 * kDay;
}

// With `count` 2 and `last` 1,000,000 a request is due from 1,172,800 on. A `last` that lies ahead
// of `now` gives a negative difference, so nothing is due.
bool notificationRequestDue(int64_t now, int64_t last, int count) {
    return now - last >= notificationRequestInterval(count);
}

void requestPermissionNoti() {
    if (SdkUtil::getAndroidBuildVersion() < kNotificationPermissionSdk) return;
    try {
        engine::JavaObject activity = engine::JavaPlayer::currentActivity();
        if (permissionGranted(activity)) return;
        const PlayerPrefsBase& prefs = PlayerPrefsBase::Instance();
        const int64_t last = prefs.get(service_keys::kNotifyAskedAt);
        const int64_t now = SdkUtil::CurrentTimeMilis() / kMillisPerSecond;
        const int count = prefs.get(service_keys::kNotifyAskCount);
        if (!notificationRequestDue(now, last, count)) return;
        // Stored before the request goes out, so an attempt whose Java call throws still counts
        // and starts a new wait.
        prefs.set(service_keys::kNotifyAskedAt, int(now));
        prefs.set(service_keys::kNotifyAskCount, count + 1);
        activity.call("requestPermissions", {std::string(kPermission), kRequestCode});
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("mysdk: fir requestPermissionNoti ex=") + e.what());
    }
}

}  // namespace muster
