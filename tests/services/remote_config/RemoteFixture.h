#pragma once
// A services scene for the remote parse: the analytics scene (AnalyticsFixture.h) with the
// in-game ad helpers and an AdMob adapter in the orchestrator's slot (behind its bridge, over the
// sandbox's plug-in, whose calls are kept as "method(type value,...)"), and the published remote
// values the scripted service answers with.

#include <map>
#include <string>

#include "ads/admob/AdsAdmobMy.h"
#include "ads/admob/bridge/AdsAdmobMyAndroid.h"
#include "ads/admob/bridge/AdsAdmobMyBridge.h"
#include "ads/ingame/AdAudioHelper.h"
#include "ads/ingame/AdCanvasHelper.h"
#include "ads/ingame/billboard/networks/GoogleHelper.h"
#include "platform/java/JavaCallLog.h"
#include "services/remote_config/RemoteActivation.h"
#include "services/remote_config/RemoteReads.h"
#include "services/support/AnalyticsFixture.h"

namespace servicetest {

// Which of the in-game ad helpers and the AdMob adapter the scene holds.
struct RemoteHelpers {
    bool billboards = true;
    bool audio = true;
    bool admob = true;
};

class RemoteFixture : public AnalyticsFixture {
  protected:
    void TearDown() override {
        engine::JavaCallLog::removeListener(callLog_);
        AnalyticsFixture::TearDown();
    }
    void startScene(RemoteHelpers helpers = RemoteHelpers(), Stored stored = {}) {
        admob = nullptr;
        lines.clear();
        sdk.clear();
        plugin.clear();
        engine::JavaCallLog::removeListener(callLog_);
        callLog_ = engine::JavaCallLog::addListener([this](const engine::JavaCallRecord& r) {
            if (r.callback || r.className != muster::AdsAdmobMyAndroid::AdsAdmobMyName) return;
            std::string args;
            for (const auto& a : r.args)
                args += (args.empty() ? "" : ",") + std::string(engine::JavaValue::typeName(a.type())) + " " +
                        a.describe();
            plugin.push_back(r.method + "(" + args + ")");
        });
        moreServices = [this, helpers](engine::GameObject& root) {
            if (helpers.billboards)
                engine::GameObject::create("AdCanvasHelper", &root).addComponent<muster::AdCanvasHelper>();
            if (helpers.audio)
                engine::GameObject::create("AdAudioHelper", &root).addComponent<muster::AdAudioHelper>();
            engine::GameObject::create("GoogleHelper", &root).addComponent<muster::GoogleHelper>();
            if (helpers.admob) {
                engine::GameObject::create("AdsAdmobMyBridge", &root)
                    .addComponent<muster::AdsAdmobMyBridge>();
                admob = &engine::GameObject::create("AdsAdmobMy", &root).addComponent<muster::AdsAdmobMy>();
            }
        };
        start(std::move(stored));
        app->runFrames(1);
        if (admob) muster::AdsHelper::Instance()->adsAdmobMy = decltype(muster::AdsHelper::adsAdmobMy)(admob);
    }
    // Parses the given published values as the activation would.
    void parse(std::map<std::string, std::string, std::less<>> values) {
        firebase.remote->values = std::move(values);
        muster::RemoteActivation::parserConfig(muster::RemoteReads(firebase.remote.get()));
    }
    bool parsedToTheEnd() const { return logged("mysdk: fir parserConfig1"); }
    // The guard's line, if the parse ended early.
    std::string errorLine() const {
        for (const std::string& l : lines)
            if (l.rfind("mysdk: fir ex=", 0) == 0) return l;
        return "";
    }
    int storedInt(const std::string& key) const { return settings->getInt(key, -12345); }
    std::string storedText(const std::string& key) const { return settings->getString(key, "<none>"); }
    muster::ObjectAdsCf& policy() const { return muster::AdsHelper::Instance()->currConfig; }

    muster::AdsAdmobMy* admob = nullptr;
    std::vector<std::string> plugin;  // the AdMob plug-in's calls

  private:
    int callLog_ = 0;
};

}  // namespace servicetest
