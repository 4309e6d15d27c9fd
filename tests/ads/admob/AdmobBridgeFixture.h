#pragma once
// A launched app with the ads callback queue, a fake AdMob plug-in and one AdMob bridge, which
// records the call-outs that reach the plug-in and every bridge event raised on the main thread
// (as "event(values...)"), with the thread it was raised on.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <thread>
#include <vector>

#include "ads/admob/FakeAdmobPlugin.h"
#include "ads/admob/bridge/AdsAdmobMyBridge.h"
#include "ads/admob/bridge/AdsAdmobMyTables.h"
#include "ads/core/AdsProcessCB.h"
#include "app/AppFixture.h"
#include "platform/java/JavaCallLog.h"
#include "platform/scene/GameObject.h"

namespace admobtest {

class AdmobBridgeFixture : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
        mainThread = std::this_thread::get_id();
        engine::GameObject::create("AdsProcessCB").addComponent<muster::AdsProcessCB>();
        callLog = engine::JavaCallLog::addListener([this](const engine::JavaCallRecord& r) {
            if (!r.callback && r.className == muster::AdsAdmobMyAndroid::AdsAdmobMyName) calls.push_back(r);
            if (r.callback) callbacks.push_back(r);
        });
        if (installPlugin) plugin.install();
    }
    void TearDown() override {
        engine::JavaCallLog::removeListener(callLog);
        AppFixture::TearDown();
    }

    muster::AdsAdmobMyBridge& makeBridge(const char* objectName = "Bridge") {
        return engine::GameObject::create(objectName).addComponent<muster::AdsAdmobMyBridge>();
    }

    // Subscribes to every event that a callback can raise.
    void hearAll() {
        auto& events = muster::AdsAdmobMyBridge::Events();
        for (const auto& kind : muster::admobRoutes()) {
            for (auto route : {kind.onLoaded, kind.onLoadFail, kind.onShowed, kind.onImpresstion,
                               kind.onClick, kind.onDismissed, kind.onRewarded})
                if (route) hear(events.*route.event);
            if (kind.onShowFail) hear(events.*kind.onShowFail.event);
            if (kind.onPaidEvent) hear(events.*kind.onPaidEvent.event);
        }
    }
    template <class... Args>
    int hear(muster::StaticEvent<Args...>& event) {
        return event.subscribe([this, &event](const auto&... values) {
            std::vector<std::string> parts{fmt::format("{}", values)...};
            std::string name = event.name().substr(event.name().find('.') + 1);
            raised.push_back(fmt::format("{}({})", name, fmt::join(parts, ",")));
            if (std::this_thread::get_id() != mainThread) offMainThread = true;
        });
    }

    FakeAdmobPlugin plugin;
    bool installPlugin = true;
    std::thread::id mainThread;
    int callLog = 0;
    std::vector<engine::JavaCallRecord> calls, callbacks;
    std::vector<std::string> raised;
    bool offMainThread = false;
};

}  // namespace admobtest
