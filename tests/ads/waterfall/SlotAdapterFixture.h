#pragma once
// The myTarget and Yandex adapters past their first frame, over their bridges and a fake of each
// slot plug-in, beside an orchestrator that does not drive them (they hold no slot of it): tests
// call the adapters and answer as the plug-ins would, from a thread of their own. The fakes
// record each call-out as "method(args)"; answers are recorded as "<tag> <state>".

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ads/core/AdsHelper.h"
#include "ads/networks/mytarget/AdsMyTarget.h"
#include "ads/networks/mytarget/AdsMyTargetBridge.h"
#include "ads/networks/yandex/AdsMyYandex.h"
#include "ads/networks/yandex/AdsMyYandexBridge.h"
#include "ads/support/OrchestratorRoot.h"
#include "app/AppFixture.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaInstance.h"
#include "platform/java/JavaRegistry.h"

namespace muster::adtest {

// A slot plug-in class that takes every method by name and keeps its callback proxy.
class FakeSlotPlugin {
  public:
    struct Object final : engine::JavaInstance {
        Object(FakeSlotPlugin& owner, std::string className, std::shared_ptr<engine::JavaInstance> callback)
            : engine::JavaInstance(std::move(className)), owner(owner), callback(std::move(callback)) {}
        engine::JavaValue call(std::string_view method, const engine::JavaArgs& args) override {
            std::vector<std::string> values;
            for (const auto& a : args) values.push_back(a.describe());
            owner.calls.push_back(fmt::format("{}({})", method, fmt::join(values, ",")));
            if (owner.throwing)
                throw engine::JavaException("java.lang.IllegalStateException", std::string(method));
            if (method.starts_with("show") && method != "showBanner") return owner.showAnswer;
            return {};
        }
        FakeSlotPlugin& owner;
        std::shared_ptr<engine::JavaInstance> callback;
    };

    explicit FakeSlotPlugin(std::string className) : className_(std::move(className)) {}

    void install() {
        using T = engine::JavaValue::Type;
        engine::JavaClassDefinition definition(className_);
        definition.constructor({T::Object, T::Object}, [this](const engine::JavaArgs& args) {
            object = std::make_shared<Object>(*this, className_, args[1].object());
            return object;
        });
        engine::JavaRegistry::define(std::move(definition));
    }
    // Calls the proxy back from another thread, as the plug-in does, and waits.
    void callBack(std::string_view method, const engine::JavaArgs& args = {}) {
        std::thread([&] { object->callback->call(method, args); }).join();
    }

    bool showAnswer = true;
    bool throwing = false;
    std::vector<std::string> calls;
    std::shared_ptr<Object> object;

  private:
    std::string className_;
};

class SlotAdapterFixture : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
        if (installPlugins) {
            targetPlugin.install();
            yandexPlugin.install();
        }
        beforeScene();
        app->registerScene(0, "Services", [this](engine::Scene& scene) {
            auto& root = scene.createRoot("Services");
            helper = &orchestratorRoot(root);
            engine::GameObject::create("TB", &root).addComponent<AdsMyTargetBridge>();
            engine::GameObject::create("YB", &root).addComponent<AdsMyYandexBridge>();
            target = &adapter<AdsMyTarget>(root, 8);
            yandex = &adapter<AdsMyYandex>(root, 9);
        });
        app->loadScene(0);
        app->runFrames(1);
        // The orchestrator reads its policy at its start; the tests' lists come after it.
        configure(helper->currConfig);
        for (WaterfallAdapter* a :
             {static_cast<WaterfallAdapter*>(target), static_cast<WaterfallAdapter*>(yandex)}) {
            a->initBanner();
            a->initFull();
            a->initGift();
        }
        targetPlugin.calls.clear();
        yandexPlugin.calls.clear();
    }

    // Runs after the launch, before the scene and its bridges are made.
    virtual void beforeScene() {}
    // The policy the adapters build from; by default two ids per kind, three banner ids for myTarget.
    virtual void configure(ObjectAdsCf& cf) {
        cf.mytargetStepFloorECPMFull = "mt-full-1;mt-full-2";
        cf.mytargetStepFloorECPMGift = "mt-gift-1;mt-gift-2";
        cf.mytargetStepFloorECPMBanner = "mt-bn-1;mt-bn-2;mt-bn-3";
        cf.yandexStepFloorECPMFull = "ya-full-1;ya-full-2";
        cf.yandexStepFloorECPMGift = "ya-gift-1;ya-gift-2";
        cf.yandexStepFloorECPMBanner = "ya-bn-1;ya-bn-2";
    }

    template <class T>
    T& adapter(engine::GameObject& root, int id) {
        T& a = engine::GameObject::create("Adapter", &root).addComponent<T>();
        a.adsType = id;
        a.toTryLoad = 1;
        a.advhelper = engine::Handle<AdsHelper>(helper);
        return a;
    }

    // A callback that records its answers under `tag`.
    AdCallBack answers(std::string tag) {
        return [this, tag](AD_State s) { heard.push_back(fmt::format("{} {}", tag, int(s))); };
    }
    // Frames until `seconds` of the simulated clock have passed.
    void run(double seconds) { app->runFrames(int(seconds * 1'000'000 / kFrameMicros) + 1); }

    static std::string st(const char* tag, AD_State s) { return fmt::format("{} {}", tag, int(s)); }

    bool installPlugins = true;
    FakeSlotPlugin targetPlugin{AdsMyTargetNames::kClass};
    FakeSlotPlugin yandexPlugin{AdsMyYandexNames::kClass};
    AdsHelper* helper = nullptr;
    AdsMyTarget* target = nullptr;
    AdsMyYandex* yandex = nullptr;
    std::vector<std::string> heard;
};

}  // namespace muster::adtest
