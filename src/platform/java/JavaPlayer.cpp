/*
 * Reads the activity from the player class's static field on each request, keeping no copy, and
 * hands actions to it wrapped in a `JavaRunnable`.
 */
#include "platform/java/JavaPlayer.h"

namespace engine::JavaPlayer {

JavaObject currentActivity() {
    return JavaClass(kClassName).getStatic<JavaObject>(kActivityField);
}

void runOnUiThread(std::function<void()> action) {
    auto activity = currentActivity();
    // With a null activity this throws and the action never runs.
    activity.call("runOnUiThread", {std::make_shared<JavaRunnable>(std::move(action))});
}

}  // namespace engine::JavaPlayer
