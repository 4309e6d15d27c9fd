#pragma once
// The Android platform as the Java bridge sees it in the sandbox: the player class with the
// current activity, the activity's UI thread, the SDK level, the navigation-bar height from the
// platform's resources, the send intent (its text is shown as a notice; nothing leaves the
// machine), links opened through a view intent, and the notification permission, whose state the
// sandbox sets and a request grants as a user tapping "allow" would.

#include <memory>
#include <string>

#include "host/sandbox/SandboxConfig.h"
#include "platform/java/JavaPlayer.h"

namespace host {

class LinkOpener;
class SandboxThreads;

class AndroidStandIn {
  public:
    // Java class names of the platform objects.
    static constexpr const char* kActivityClass = engine::JavaPlayer::kActivityClassName;
    static constexpr const char* kResourcesClass = "android.content.res.Resources";
    static constexpr const char* kBuildVersionClass = "android.os.Build$VERSION";
    static constexpr const char* kIntentClass = "android.content.Intent";
    static constexpr const char* kUriClass = "android.net.Uri";
    static constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";
    static constexpr const char* kUiThread = "android-ui";
    static constexpr int kPermissionGranted = 0;
    static constexpr int kPermissionDenied = -1;

    // Registers the platform's classes with the Java bridge. The threads and the opener must
    // outlive the registration (until the bridge's registry is reset).
    AndroidStandIn(const SandboxConfig& config, std::string packageName, SandboxThreads& threads,
                   LinkOpener& links);
    ~AndroidStandIn();

    void setNotificationPermission(bool granted);
    bool notificationPermission() const;

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace host
