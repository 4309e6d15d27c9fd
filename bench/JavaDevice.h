#pragma once
// The Java side that every ad report reaches in the app, for benchmarks that run without the
// sandbox: the player's current activity and the device clock class, which the ad hooks read at
// each load start and result. Without them each read would fail as a missing class.

#include <memory>

#include "foundation/device/GameHelperAndroid.h"
#include "platform/java/JavaInstance.h"
#include "platform/java/JavaPlayer.h"
#include "platform/java/JavaRegistry.h"
#include "platform/time/Clocks.h"

namespace bench {

struct SilentJava final : engine::JavaInstance {
    explicit SilentJava(const char* className) : engine::JavaInstance(className) {}
    engine::JavaValue call(std::string_view, const engine::JavaArgs&) override { return {}; }
};

struct BenchActivity final : engine::JavaInstance {
    BenchActivity() : engine::JavaInstance(engine::JavaPlayer::kActivityClassName) {}
    bool isActivity() const override { return true; }
    engine::JavaValue call(std::string_view, const engine::JavaArgs&) override { return {}; }
};

// Defines the activity and the clock class reading `clock`.
inline void defineJavaDevice(std::shared_ptr<engine::ManualWallClock> clock) {
    using T = engine::JavaValue::Type;
    auto activity = std::make_shared<BenchActivity>();
    engine::JavaRegistry::define(engine::JavaClassDefinition(engine::JavaPlayer::kClassName)
                                     .staticField(engine::JavaPlayer::kActivityField,
                                                  [activity] { return engine::JavaValue(activity); }));
    engine::JavaRegistry::define(
        engine::JavaClassDefinition(muster::GameHelperAndroid::kTimeUtil)
            .constructor({},
                         [](const engine::JavaArgs&) {
                             return std::make_shared<SilentJava>(muster::GameHelperAndroid::kTimeUtil);
                         })
            .staticMethod(
                "getTimeLocal", {T::Object},
                [clock](const engine::JavaArgs&) { return engine::JavaValue(int64_t(clock->utcMillis())); })
            .countedOnly("getTimeLocal")
            .countedOnly("<init>"));
}

}  // namespace bench
