#pragma once
// The engine's own Java player class: its static field holds the current Android activity, the
// first argument of many plug-in calls, and the activity runs actions on its UI thread.

#include <functional>

#include "platform/java/JavaObject.h"

namespace engine::JavaPlayer {

inline constexpr const char* kClassName = "com.muster.engine.MusterPlayer";
inline constexpr const char* kActivityField = "currentActivity";
// The class of the activity the player runs in, which the plug-in's notifications open.
inline constexpr const char* kActivityClassName = "com.muster.engine.MusterActivity";

// The current activity; throws a JavaException when the player class is missing.
JavaObject currentActivity();
// Hands the action to the activity's UI thread (it runs there later, not inside this call).
void runOnUiThread(std::function<void()> action);

}  // namespace engine::JavaPlayer
