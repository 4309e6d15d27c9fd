/*
 * Runs a chain of steps in a fixed order: plug-in set-up, resource read, parse, version check,
 * hand-over, store. Each early return comes before the store, so it leaves the stored version as
 * it was. The stored version is read first but compared only after parsing, because the schedule's
 * own version is part of the parsed text. Plug-in calls go through one wrapper that turns a
 * standard exception into a log line and false.
 */
#include "app/notify/LocalNotify.h"

#include <exception>
#include <string>

#include "app/ShellKeys.h"
#include "app/notify/NotifyObject.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/device/GameHelperAndroid.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/java/JavaPlayer.h"

namespace muster {

namespace {
// Runs one plug-in step; false, with the step logged, when it fails.
template <class Call>
bool pluginStep(const char* step, Call call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("mysdk: notify ") + step + " failed: " + e.what());
        return false;
    }
}
}  // namespace

void LocalNotify::handOver() {
    PlayerPrefsBase& prefs = PlayerPrefsBase::Instance();
    const int handedOver = prefs.get(shell_keys::kNotifyVersion);
    if (!pluginStep("setupEnviromentNotify", [] {
            GameHelperAndroid::setupEnviromentNotify(engine::JavaPlayer::kActivityClassName, kIconName);
        }))
        return;

    auto* files = engine::Engine::current().service<engine::Files>();
    // A missing Files service is treated like a missing resource: both end at the info line below.
    std::optional<std::string> text = files ? files->readResource(kResource) : std::nullopt;
    if (!text || text->empty()) {
        engine::Log::info(std::string("mysdk: notify no schedule at ") + kResource);
        return;
    }
    std::optional<NotifyObject> schedule = NotifyObject::parse(*text);
    if (!schedule) {
        engine::Log::warning(std::string("mysdk: notify schedule unreadable at ") + kResource);
        return;
    }
    // Equal versions count as done: with 3 stored, ver 3 and ver 2 stop here and ver 4 goes on. A
    // changed list therefore needs a higher ver to reach the plug-in.
    if (handedOver >= schedule->ver) return;
    if (!schedule->data.empty()) {
        const std::string list = schedule->data2String();
        if (!pluginStep("setupLocalNotifyNotify", [&] { GameHelperAndroid::setupLocalNotifyNotify(list); }))
            return;
    }
    prefs.set(shell_keys::kNotifyVersion, schedule->ver);
    engine::Log::info("mysdk: notify schedule handed over ver=" + std::to_string(schedule->ver));
}

}  // namespace muster
