#pragma once
// Scripted interstitial and rewarded networks in a running orchestrator: one scripted network
// answering from a sandbox worker, and its adapters registered under network ids of the
// orchestrator's registry, each serving its own units. What a network fills, refuses or earns is
// set through its script; `ready` loads an interstitial ahead, as the orchestrator's own loads
// would.

#include <memory>
#include <string>

#include "ads/core/AdsHelper.h"
#include "ads/support/ScriptedAdNetwork.h"
#include "host/sandbox/SandboxThreads.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace muster::adtest {

class ScriptedAdsInScene {
  public:
    ScriptedAdsInScene(engine::Engine& app, host::SandboxThreads& threads)
        : app_(app), network_(std::make_shared<ScriptedAdNetwork>(threads.worker("testads"))) {}

    // An adapter for `name` registered as network `id` in the orchestrator, enabled, with its
    // interstitial and rewarded units for every placement, and the placement entries of its own
    // that `fullPlacements` gives.
    ScriptedAdapter& add(AdsHelper& ads, int id, const std::string& name,
                         const std::string& fullPlacements = "") {
        auto& object = engine::GameObject::create("Scripted " + name);
        object.setActive(false);
        auto& a = object.addComponent<ScriptedAdapter>();
        a.network = network_;
        a.networkName = name;
        a.adsType = id;
        a.android_full_id = name + "-full";
        a.android_gift_id = name + "-gift";
        a.fullPlacements = fullPlacements;
        object.setActive(true);
        a.InitAds();
        ads.listAds.set(id, engine::Handle<AdsBase>(&a));
        ads.initAds();  // as the tracking answer does, when the start-up still waits for it
        return a;
    }
    // Loads an interstitial of the placement on the adapter and lets its answer arrive.
    void ready(ScriptedAdapter& adapter, const std::string& placement) {
        adapter.loadFull(placement, nullptr);
        app_.runSeconds(0.3);
    }

    ScriptedAdNetwork& network() const { return *network_; }
    // The shows the network was asked for.
    size_t shows() const {
        size_t n = 0;
        for (const std::string& call : network_->calls()) n += call.rfind("show ", 0) == 0;
        return n;
    }

  private:
    engine::Engine& app_;
    std::shared_ptr<ScriptedAdNetwork> network_;
};

}  // namespace muster::adtest
