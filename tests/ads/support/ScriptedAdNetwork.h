#pragma once
// A test network that answers as a script says, per network and kind: fill or failure (with its
// reason), the delay of each answer, a refused show, whether a rewarded ad earns its reward, the
// network that serves, the paid value and how long an ad stays on screen. It answers from its own
// thread (a sandbox service worker, settled before every frame), never inside a call, and records
// every call it gets, one line each, kinds by their names in the one kind table: "load admob
// interstitial unit-a", "show 3", "hide 3", "destroy 3".

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "host/sandbox/ServiceWorker.h"
#include "platform/ads/TestAdNetwork.h"

namespace muster::adtest {

class ScriptedAdNetwork : public engine::TestAdNetwork {
  public:
    struct Script {
        bool fill = true;
        std::string failure = "no fill";
        int64_t answerMillis = 100;  // each answer comes this long after what it answers
        bool refuse = false;         // a show fails with `refusal`
        std::string refusal = "not ready";
        bool reward = true;    // a rewarded ad runs its course and earns its reward
        std::string servedBy;  // empty: the network asked
        int64_t paidMicros = 1'500;
        int64_t onScreenMillis = 3'000;  // from shown to closed
    };

    explicit ScriptedAdNetwork(host::ServiceWorker& worker) : worker_(worker) {}

    // The script of a network's kind; a fresh one fills.
    Script& script(const std::string& network, engine::TestAdKind kind) { return scripts_[{network, kind}]; }

    engine::TestAdId load(std::string_view network, engine::TestAdKind kind, std::string_view unitId,
                          std::string_view, Listener listener) override {
        std::lock_guard lock(mutex_);
        const engine::TestAdId id = nextId_++;
        const Script s = scripts_[{std::string(network), kind}];
        calls_.push_back("load " + std::string(network) + " " + std::string(engine::adKindName(kind)) + " " +
                         std::string(unitId));
        ads_[id] = Ad{s, kind, std::move(listener)};
        engine::TestAdEvent answer;
        answer.ad = id;
        answer.type = s.fill ? engine::TestAdEvent::Type::Loaded : engine::TestAdEvent::Type::LoadFailed;
        answer.reason = s.fill ? "" : s.failure;
        answer.servedBy = s.servedBy;
        deliver(s.answerMillis, answer);
        return id;
    }

    using engine::TestAdNetwork::show;
    void show(engine::TestAdId ad, std::string_view, const engine::TestAdShowOptions&) override {
        std::lock_guard lock(mutex_);
        calls_.push_back("show " + std::to_string(ad));
        auto it = ads_.find(ad);
        if (it == ads_.end()) return;
        const Script& s = it->second.script;
        using Type = engine::TestAdEvent::Type;
        if (s.refuse) {
            deliver(s.answerMillis, event(ad, Type::ShowFailed, s.refusal));
            return;
        }
        deliver(s.answerMillis, event(ad, Type::Shown));
        engine::TestAdEvent paid = event(ad, Type::Paid);
        paid.valueMicros = s.paidMicros;
        deliver(s.answerMillis, paid);
        const int64_t closeAt = s.answerMillis + s.onScreenMillis;
        if (engine::adKindInfo(it->second.kind).rewarded && s.reward)
            deliver(closeAt, event(ad, Type::Rewarded));
        deliver(closeAt, event(ad, Type::Closed));
    }

    void hide(engine::TestAdId ad) override {
        std::lock_guard lock(mutex_);
        calls_.push_back("hide " + std::to_string(ad));
        if (auto it = ads_.find(ad); it != ads_.end())
            deliver(it->second.script.answerMillis, event(ad, engine::TestAdEvent::Type::Closed));
    }

    void destroy(engine::TestAdId ad) override {
        std::lock_guard lock(mutex_);
        calls_.push_back("destroy " + std::to_string(ad));
        ads_.erase(ad);
    }

    // A click on an ad, reported by the network later.
    void click(engine::TestAdId ad) {
        std::lock_guard lock(mutex_);
        if (auto it = ads_.find(ad); it != ads_.end())
            deliver(it->second.script.answerMillis, event(ad, engine::TestAdEvent::Type::Clicked));
    }

    std::vector<std::string> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    // The id the last load got.
    engine::TestAdId lastAd() const {
        std::lock_guard lock(mutex_);
        return nextId_ - 1;
    }

  private:
    struct Ad {
        Script script;
        engine::TestAdKind kind = engine::TestAdKind::Interstitial;
        Listener listener;
    };

    static engine::TestAdEvent event(engine::TestAdId ad, engine::TestAdEvent::Type type,
                                     std::string reason = "") {
        engine::TestAdEvent e;
        e.ad = ad;
        e.type = type;
        e.reason = std::move(reason);
        return e;
    }

    // Queues the event on the worker; a destroyed ad hears nothing more.
    void deliver(int64_t afterMillis, engine::TestAdEvent e) {
        worker_.after(afterMillis, [this, e] {
            Listener listener;
            {
                std::lock_guard lock(mutex_);
                auto it = ads_.find(e.ad);
                if (it == ads_.end()) return;
                listener = it->second.listener;
            }
            listener(e);
        });
    }

    host::ServiceWorker& worker_;
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, engine::TestAdKind>, Script> scripts_;
    std::map<engine::TestAdId, Ad> ads_;
    std::vector<std::string> calls_;
    engine::TestAdId nextId_ = 1;
};

}  // namespace muster::adtest
