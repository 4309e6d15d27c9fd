#pragma once
// A launched services scene with the app's own content and no splash (the test ends the splash
// itself), a web layer whose reachability the test sets, and the plug-in calls and sdk reports
// of the run. Finds the shell's visible objects by name, as the driver's taps do.

#include <memory>
#include <string>

#include "ads/core/AdsHelper.h"
#include "app/AppFixture.h"
#include "app/SDKManager.h"
#include "content/Content.h"
#include "foundation/GameHelper.h"
#include "foundation/device/DeviceCalls.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/web/SilentWebBackend.h"
#include "platform/web/Web.h"

namespace apptest {

class ShellFixture : public AppFixture {
  protected:
    // Loads the services scene and runs its first frame; the splash is left to the test.
    muster::SDKManager& start(std::map<std::string, engine::SettingValue> stored = {}) {
        launch(std::move(stored));
        device.clear();
        device.attach(*app);
        web = engine::Web::install(*app, std::make_unique<webtest::SilentWebBackend>());
        muster::content::registerContent(*app);
        app->loadScene(muster::content::kServicesScene);
        muster::SDKManager& sdk = *muster::SDKManager::Instance();
        sdk.flagShowSplashLoading = 2;
        app->step();
        return sdk;
    }
    muster::AdsHelper& ads() { return *muster::AdsHelper::Instance(); }
    muster::GameHelper& gameHelper() { return *muster::GameHelper::Instance(); }

    // The visible object of that name, or null.
    engine::GameObject* visible(const std::string& name) const {
        engine::GameObject* found = nullptr;
        app->forEachObject([&](engine::GameObject& o) {
            if (!found && o.name() == name && o.activeInHierarchy() && !o.destroyPending()) found = &o;
        });
        return found;
    }
    // Presses the visible button of that name, as a tap would; false when there is none.
    bool press(const std::string& name) {
        engine::GameObject* object = visible(name);
        engine::Button* button = object ? object->getComponent<engine::Button>() : nullptr;
        if (!button) return false;
        button->press();
        return true;
    }
    template <class T>
    T* visibleComponent() const {
        T* found = nullptr;
        app->forEachObject([&](engine::GameObject& o) {
            if (!found && o.activeInHierarchy())
                if (T* t = o.getComponent<T>()) found = t;
        });
        return found;
    }
    size_t reports(const std::string& prefix) const {
        size_t n = 0;
        for (auto& r : device.reports) n += r.rfind(prefix, 0) == 0;
        return n;
    }

    DeviceCalls device;
    std::shared_ptr<engine::Web> web;
};

}  // namespace apptest
