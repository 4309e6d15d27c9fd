/*
 * Builds a small services scene around a real `AdsHelper` and lets tests read what it asked of its
 * adapters. `create` registers a scene builder and loads the scene, which fills the orchestrator's
 * slots before any frame runs; `start` adds the first frame. Each adapter notes a call in its own
 * `AdapterCalls`, and the fixture keeps pointers to those records by network id. The pointers lead
 * into scene components, so they hold only while those objects live, and another `create` replaces
 * them.
 */
#pragma once
// A services scene of the ads orchestrator with the queue, the start-up controller (no splash)
// and the device facade, and test adapters in the orchestrator's slots: each records its calls,
// and one may throw from InitAds as a failing bridge does.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/admob/AdsAdmobMy.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/support/QuietAdapter.h"
#include "app/AppFixture.h"
#include "app/SDKManager.h"
#include "foundation/GameHelper.h"
#include "foundation/device/DeviceCalls.h"
#include "platform/scene/GameObject.h"

namespace muster::adtest {

// What a test adapter was asked.
struct AdapterCalls {
    // Read when `AdsAwake` runs; changing it later does not switch the adapter by itself.
    bool enabled = false;  // what the adapter's own set-up turns on
    bool throwOnInit = false;
    // Counts attempts, so a call that throws is included.
    int inits = 0;
    // `loads` holds three kinds of full-screen load in call order, told apart by prefix:
    // `loadNativeIcFull("full_splash")` is noted as "native icon full_splash", while a plain
    // `loadFull` has no prefix.
    std::vector<std::string> loads, cleared;
    std::vector<std::string> giftLoads;  // the rewarded loads asked, by placement
};

// Puts recording on top of a real adapter type. The load methods note the placement and then pass
// the call to `Base`, so its answer still reaches the callback; set-up, `InitAds` and the clear
// methods stop here and never reach `Base`.
template <class Base>
class RecordingAdapter : public Base {
  public:
    std::string getname() override { return "recording"; }
    // `this->` is required: `Base` is a template parameter, so a bare `setIsEnable` would not be
    // looked up in it.
    void AdsAwake() override { this->setIsEnable(calls.enabled); }
    void InitAds() override {
        // Counted before the throw, so a test can see that a failing adapter was tried exactly
        // once.
        ++calls.inits;
        if (calls.throwOnInit) throw std::runtime_error("bridge failed");
    }
    void loadFull(std::string placement, muster::AdCallBack cb) override {
        // Noted first, because the next line moves the placement away.
        calls.loads.push_back(placement);
        Base::loadFull(std::move(placement), std::move(cb));
    }
    void loadNativeFull(std::string placement, muster::AdCallBack cb) override {
        calls.loads.push_back("native " + placement);
        Base::loadNativeFull(std::move(placement), std::move(cb));
    }
    void loadNativeIcFull(std::string placement, muster::AdCallBack cb) override {
        calls.loads.push_back("native icon " + placement);
        Base::loadNativeIcFull(std::move(placement), std::move(cb));
    }
    void loadGift(std::string placement, muster::AdCallBack cb) override {
        // Kept apart from `loads`, so the rewarded walk can be checked separately from the
        // full-screen loads.
        calls.giftLoads.push_back(placement);
        Base::loadGift(std::move(placement), std::move(cb));
    }
    void clearCurrFull(std::string placement) override { calls.cleared.push_back("full " + placement); }
    void clearCurrGift(std::string placement) override { calls.cleared.push_back("gift " + placement); }

    AdapterCalls calls;
};

// Which networks the scene sets (on or off), and which of them throws at InitAds.
struct Networks {
    // An id left out gets no adapter at all, which differs from `false`: that one is in its slot
    // but switched off.
    std::map<int, bool> enabled;
    // Compared with each id in `enabled`; -1 matches no network, so by default none throws.
    int throwing = -1;
};

class OrchestratorFixture : public apptest::AppFixture {
  protected:
    using Stored = std::map<std::string, engine::SettingValue>;

    // Loads the scene and runs its creation steps (no frame yet).
    muster::AdsHelper& create(Stored stored = {}, Networks networks = Networks()) {
        launch(std::move(stored));
        device.attach(*app);
        // A test may call `create` several times; without clearing, ids of the previous scene
        // would keep pointers to its adapters.
        adapters.clear();
        objects.clear();
        // `networks` is captured by value, so the builder does not depend on this call's
        // parameter.
        app->registerScene(0, "Services", [this, networks](engine::Scene& scene) {
            auto& root = scene.createRoot("Services");
            engine::GameObject::create("AdsProcessCB", &root).addComponent<muster::AdsProcessCB>();
            auto& sdk = engine::GameObject::create("SDKManager", &root).addComponent<muster::SDKManager>();
            sdk.flagShowSplashLoading = 3;  // no splash
            sdk.PopupShowFirstAds =
                engine::Handle<engine::GameObject>(&engine::GameObject::create("Cover", &root));
            engine::GameObject::create("GameHelper", &root).addComponent<muster::GameHelper>();
            auto& ads = engine::GameObject::create("AdsHelper", &root).addComponent<muster::AdsHelper>();
            ads.OpenAdIdAndroid = "built-in-open";
            ads.isFullLoadStart = true;
            ads.isGiftLoadStart = true;
            for (auto [id, on] : networks.enabled) {
                muster::AdsBase* a = nullptr;
                AdapterCalls* calls = nullptr;
                // AdMob needs its concrete type in `adsAdmobMy` and a second adapter as the
                // `adsAdmob` reference. Only the first is recorded in the maps.
                if (id == 0) {
                    auto& admob = make<muster::AdsAdmobMy>(root);
                    ads.adsAdmobMy = engine::Handle<muster::AdsAdmobMy>(&admob);
                    ads.adsAdmob = engine::Handle<muster::AdsBase>(&make<QuietAdapter>(root));
                    a = &admob, calls = &admob.calls;
                } else {
                    auto& other = make<QuietAdapter>(root);
                    slot(ads, id, other);
                    a = &other, calls = &other.calls;
                }
                a->adsType = id;
                // `make` has already created the component, so these settings must be in place
                // before its `AdsAwake` and `InitAds` read them.
                calls->enabled = on;
                calls->throwOnInit = id == networks.throwing;
                adapters[id] = calls;
                objects[id] = a;
            }
        });
        // Runs the builder above, so `Instance` may be read only after it.
        app->loadScene(0);
        return *muster::AdsHelper::Instance();
    }
    // Creation and the first frame.
    muster::AdsHelper& start(Stored stored = {}, Networks networks = Networks()) {
        muster::AdsHelper& ads = create(std::move(stored), std::move(networks));
        app->runFrames(1);
        return ads;
    }

    template <class Base>
    static RecordingAdapter<Base>& make(engine::GameObject& root) {
        return engine::GameObject::create("Adapter", &root).addComponent<RecordingAdapter<Base>>();
    }
    // Ids without a case share `adsToponMe`, where a later one replaces an earlier one, so a scene
    // can hold one such network.
    static void slot(muster::AdsHelper& ads, int id, muster::AdsBase& a) {
        engine::Handle<muster::AdsBase> h(&a);
        switch (id) {
            case 1:
                ads.adsFb = h;
                break;
            case 3:
                ads.adsIron = h;
                break;
            case 6:
                ads.adsApplovinMax = h;
                break;
            case 10:
                ads.adsAdmobMyLower = h;
                break;
            case 60:
                ads.adsApplovinMaxMy = h;
                break;
            default:
                ads.adsToponMe = h;
                break;
        }
    }

    // The default tells a missing key from a stored empty string; -999 below does the same for a
    // stored 0.
    std::string stored(const char* key) { return settings->getString(key, "<none>"); }
    int storedInt(const char* key) { return settings->getInt(key, -999); }
    size_t reported(const std::string& line) const {
        return apptest::DeviceCalls::count(device.reports, line);
    }

    apptest::DeviceCalls device;
    // Use only ids given in `Networks`: `adapters[id]` for another one inserts a null pointer.
    std::map<int, AdapterCalls*> adapters;
    // The same adapters as components, for tests that need the game object, such as to destroy it.
    std::map<int, muster::AdsBase*> objects;
};

}  // namespace muster::adtest
