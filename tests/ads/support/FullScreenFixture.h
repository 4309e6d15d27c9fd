#pragma once
// An orchestrator in a services scene with the queue, the start-up controller (no splash) and
// the device facade, and scripted full-screen adapters in the slots of networks 0 (the AdMob
// adapter), 1, 3, 10 and 60, past its first frame. Tests set the policy in force directly and
// answer the adapters' callbacks themselves.

#include <string>
#include <vector>

#include "ads/admob/AdsAdmobMy.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/support/OrchestratorRoot.h"
#include "ads/support/QuietAdapter.h"
#include "ads/support/ScriptedFullScreenAdapter.h"
#include "app/AppFixture.h"
#include "app/SDKManager.h"
#include "foundation/GameHelper.h"
#include "platform/scene/GameObject.h"

namespace muster::adtest {

using Scripted = ScriptedFullScreenAdapter<QuietAdapter>;
using ScriptedAdmob = ScriptedFullScreenAdapter<AdsAdmobMy>;

class FullScreenFixture : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
        app->registerScene(0, "Services", [this](engine::Scene& scene) {
            auto& root = scene.createRoot("Services");
            AdsHelper& helper = orchestratorRoot(root);
            admob = &adapter<ScriptedAdmob>(root, 0, "admob");
            helper.adsAdmobMy = engine::Handle<AdsAdmobMy>(admob);
            helper.adsAdmob = engine::Handle<AdsBase>(
                &engine::GameObject::create("Admob", &root).addComponent<QuietAdapter>());
            fb = &adapter<Scripted>(root, 1, "facebook");
            helper.adsFb = engine::Handle<AdsBase>(fb);
            iron = &adapter<Scripted>(root, 3, "ironsource");
            helper.adsIron = engine::Handle<AdsBase>(iron);
            lower = &adapter<Scripted>(root, 10, "admob");
            helper.adsAdmobMyLower = engine::Handle<AdsBase>(lower);
            max = &adapter<Scripted>(root, 60, "applovin");
            helper.adsApplovinMaxMy = engine::Handle<AdsBase>(max);
        });
        app->loadScene(0);
        ads = AdsHelper::Instance();
        app->runFrames(1);
        // No start-up loads in the way of what a test counts.
        for (AdsBase* a : std::initializer_list<AdsBase*>{admob, fb, iron, lower, max}) clearCalls(*a);
    }

    template <class T>
    static T& adapter(engine::GameObject& root, int id, const char* network) {
        T& a = engine::GameObject::create(network, &root).addComponent<T>();
        a.adsType = id;
        a.network = network;
        return a;
    }
    static void clearCalls(AdsBase& a) {
        if (auto* s = dynamic_cast<Scripted*>(&a)) s->loads.clear(), s->shows.clear();
        if (auto* s = dynamic_cast<ScriptedAdmob*>(&a)) s->loads.clear(), s->shows.clear();
    }
    // Records the states a callback hears.
    struct Heard {
        std::vector<AD_State> states;
        AdCallBack cb() {
            return [this](AD_State s) { states.push_back(s); };
        }
        std::function<void(int)> numbers() {
            return [this](int s) { states.push_back(AD_State(s)); };
        }
    };
    size_t sentCount(std::string_view event) const {
        return size_t(std::count(events.begin(), events.end(), event));
    }

    AdsHelper* ads = nullptr;
    ScriptedAdmob* admob = nullptr;
    Scripted* fb = nullptr;
    Scripted* iron = nullptr;
    Scripted* lower = nullptr;
    Scripted* max = nullptr;
};

}  // namespace muster::adtest
