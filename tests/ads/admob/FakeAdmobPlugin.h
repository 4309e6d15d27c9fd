#pragma once
// A stand-in for the AdMob plug-in object in tests: it accepts every method of the plug-in by
// name (whatever the arguments), answers shows with `showAnswer` (or throws for a method named in
// `throwing`), and keeps the callback proxy it was made with, so a test can call back as the
// plug-in would, from a thread of its own. Registering it makes the bridge's creation find it.

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "ads/admob/bridge/AdsAdmobMyAndroid.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaInstance.h"
#include "platform/java/JavaRegistry.h"

namespace admobtest {

class FakeAdmobPlugin {
  public:
    struct Object final : engine::JavaInstance {
        Object(FakeAdmobPlugin& owner, std::shared_ptr<engine::JavaInstance> callback)
            : engine::JavaInstance(muster::AdsAdmobMyAndroid::AdsAdmobMyName),
              owner(owner),
              callback(std::move(callback)) {}
        engine::JavaValue call(std::string_view method, const engine::JavaArgs&) override {
            if (owner.throwing.count(std::string(method)))
                throw engine::JavaException("java.lang.IllegalStateException", std::string(method));
            if (method.starts_with("show")) return owner.showAnswer;
            return {};
        }
        FakeAdmobPlugin& owner;
        std::shared_ptr<engine::JavaInstance> callback;
    };

    // Defines the plug-in class with its constructor (Activity, IFAdsAdmobMy).
    void install() {
        using T = engine::JavaValue::Type;
        engine::JavaClassDefinition definition(muster::AdsAdmobMyAndroid::AdsAdmobMyName);
        definition.constructor({T::Object, T::Object}, [this](const engine::JavaArgs& args) {
            auto made = std::make_shared<Object>(*this, args[1].object());
            std::lock_guard lock(mutex);
            objects.push_back(made);
            return made;
        });
        engine::JavaRegistry::define(std::move(definition));
    }

    // Calls the proxy of object `n` (from 0) from another thread, as the plug-in does, and waits.
    void callBack(size_t n, std::string_view method, const engine::JavaArgs& args) {
        std::shared_ptr<engine::JavaInstance> target;
        {
            std::lock_guard lock(mutex);
            target = objects.at(n)->callback;
        }
        std::thread([&] { target->call(method, args); }).join();
    }

    bool showAnswer = true;
    std::set<std::string> throwing;
    std::mutex mutex;
    std::vector<std::shared_ptr<Object>> objects;
};

}  // namespace admobtest
