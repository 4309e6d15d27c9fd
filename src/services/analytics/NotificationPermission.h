#pragma once
// Asking for the permission to post notifications, which Android grants per app from SDK level
// 33 (Android 13) on. The app asks at most once per start, and less often each time it was
// refused: after 1 day while it asked fewer than 2 times, after 2 days for the third and fourth
// request, then after 5 days. Times are UTC seconds.

#include <cstdint>

namespace muster {

// The first SDK level that asks the user for the notification permission.
inline constexpr int kNotificationPermissionSdk = 33;

// The seconds that must have passed since the last request, after `count` requests.
int64_t notificationRequestInterval(int count);
// Whether a request is due at `now`, the last one made at `last`.
bool notificationRequestDue(int64_t now, int64_t last, int count);

// Asks for the permission when the device needs it, the app lacks it and a request is due;
// stores the request's time and count.
void requestPermissionNoti();

}  // namespace muster
