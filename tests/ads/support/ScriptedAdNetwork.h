#pragma once
// Scripted interstitial and rewarded networks for tests of the ad core: `ScriptedAdNetwork` holds
// what each network's kind answers (fill or failure, the delay of each answer, a refused show,
// whether a rewarded ad earns its reward, the network that serves, the paid value and how long an
// ad stays on screen) and records every call, one line each, kinds by their names in the one kind
// table: "load admob interstitial unit-a", "show 3", "destroy 3". `ScriptedAdapter` is a network's
// adapter over it, under the adapter contract: a load tries the placement's units in order, moving
// on at once after a failure and trying the list again a second later while passes stay below
// `toTryLoad`; a record that is loading, loaded or on screen ignores a load. Answers come from a
// sandbox service worker (settled before every frame), never inside a call, and are handled on
// the main thread through AdsProcessCB, as a real network's are: load results reach the caller at
// once, show results through the queue after the show-end report and the close reload. Every
// load, show, click and paid impression reaches the orchestrator's hooks.

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/core/AdsBase.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/core/contract/UnservedAdapter.h"
#include "host/sandbox/ServiceWorker.h"
#include "platform/ads/AdKinds.h"
#include "platform/core/Handle.h"

namespace muster::adtest {

class ScriptedAdNetwork {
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
    Script& script(const std::string& network, engine::AdKind kind) { return scripts_[{network, kind}]; }
    std::vector<std::string> calls() const { return calls_; }

    // ---- for the adapters (main thread) ----
    uint64_t newAd() { return nextAd_++; }
    void record(std::string call) { calls_.push_back(std::move(call)); }
    // Runs `step` on the main thread `afterMillis` from now, by way of the worker and the queue.
    void later(int64_t afterMillis, std::function<void()> step) {
        worker_.after(afterMillis, [step = std::move(step)] { AdsProcessCB::EnqueueFromPlugin(step); });
    }

  private:
    host::ServiceWorker& worker_;
    std::map<std::pair<std::string, engine::AdKind>, Script> scripts_;
    std::vector<std::string> calls_;
    uint64_t nextAd_ = 1;
};

class ScriptedAdapter : public UnservedAdapter {
  public:
    // ---- set by the test ----
    std::shared_ptr<ScriptedAdNetwork> network;
    std::string networkName = "scripted";
    // Placement entries of the interstitials, joined by "#"; the default placement over
    // `android_full_id` is added after them (and over `android_gift_id` for rewarded ads).
    std::string fullPlacements;

    std::string getname() override { return networkName; }
    void InitAds() override { setIsEnable(network != nullptr); }
    void AdsAwake() override {
        for (const std::string& entry : split(fullPlacements)) addAdPlacement(dicPLFull, entry, true);
        addAdPlacement(dicPLFull, std::string(PLFullDefault) + ",-1," + fullId, false);
        addAdPlacement(dicPLGift, std::string(PLGiftDefault) + ",-1," + giftId, false);
    }

    void loadFull(std::string placement, AdCallBack cb) override {
        load(false, std::move(placement), std::move(cb));
    }
    void loadGift(std::string placement, AdCallBack cb) override {
        load(true, std::move(placement), std::move(cb));
    }
    void tryLoadFull(AdPlacementFull& record) override { tryLoad(false, record); }
    void tryloadGift(AdPlacementFull& record) override { tryLoad(true, record); }
    bool showFull(std::string placement, float timeDelay, bool isShow2, AdCallBack cb) override {
        if (!show(false, std::move(placement), timeDelay, std::move(cb))) return false;
        isFull2 = isShow2;
        return true;
    }
    bool showGift(std::string placement, float timeDelay, AdCallBack cb) override {
        return show(true, std::move(placement), timeDelay, std::move(cb));
    }
    void clearCurrFull(std::string placement) override { clear(false, placement); }
    void clearCurrGift(std::string placement) override { clear(true, placement); }

    // The player closes the ads on screen: each ends as closed, an answer later.
    void closeShown() {
        for (bool rewarded : {false, true})
            for (auto& [name, record] : recordsOf(rewarded)) {
                AdECPMItem* unit = record->getShowing() ? loadedUnit(*record) : nullptr;
                if (!unit) continue;
                later(script(rewarded).answerMillis, rewarded, name, adOf(*unit),
                      [rewarded](ScriptedAdapter& self, AdPlacementFull& rec, AdECPMItem& u) {
                          self.onShowEnd(rewarded, rec, &u, true, "");
                      });
            }
    }

  private:
    static engine::AdKind kindOf(bool rewarded) {
        return rewarded ? engine::AdKind::Rewarded : engine::AdKind::Interstitial;
    }
    static std::string formatOf(bool rewarded) { return std::string(engine::adKindName(kindOf(rewarded))); }
    static std::vector<std::string> split(const std::string& joined) {
        std::vector<std::string> out;
        size_t from = 0;
        while (from < joined.size()) {
            size_t to = joined.find('#', from);
            if (to == std::string::npos) to = joined.size();
            if (to > from) out.push_back(joined.substr(from, to - from));
            from = to + 1;
        }
        return out;
    }
    static uint64_t adOf(const AdECPMItem& unit) {
        const uint64_t* id = std::any_cast<uint64_t>(&unit.adObject);
        return id ? *id : 0;
    }
    static AdECPMItem* loadedUnit(AdPlacementFull& record) {
        for (AdECPMItem& unit : record.adECPM.list)
            if (unit.isLoaded) return &unit;
        return nullptr;
    }
    void forget(AdECPMItem& unit) {
        if (uint64_t id = adOf(unit)) network->record("destroy " + std::to_string(id));
        unit.adObject.reset();
        unit.isLoading = unit.isLoaded = false;
    }
    ScriptedAdNetwork::Script script(bool rewarded) const {
        return network->script(networkName, kindOf(rewarded));
    }
    PlacementMap<AdPlacementFull>& recordsOf(bool rewarded) { return rewarded ? dicPLGift : dicPLFull; }
    // Runs `step` later on the main thread with the record of that name, if this adapter and the
    // record are still there and the record's unit still holds the ad.
    template <class Step>
    void later(int64_t afterMillis, bool rewarded, const std::string& recordName, uint64_t ad, Step step) {
        engine::Handle<ScriptedAdapter> self(this);
        network->later(afterMillis, [self, rewarded, recordName, ad, step] {
            ScriptedAdapter* adapter = self.get();
            auto* found = adapter ? adapter->recordsOf(rewarded).find(recordName) : nullptr;
            if (!found) return;
            for (AdECPMItem& unit : (*found)->adECPM.list)
                if (adOf(unit) == ad) {
                    step(*adapter, **found, unit);
                    return;
                }
        });
    }
    static void postResult(AdCallBack cb, AD_State state) {
        if (cb) AdsProcessCB::EnqueueFromPlugin([cb = std::move(cb), state] { cb(state); });
    }

    void load(bool rewarded, std::string placement, AdCallBack cb) {
        AdPlacementFull* record = rewarded ? getPlGift(placement) : getPlFull(placement, false);
        if (!record) {
            answerOnce(cb, AD_State::AD_LOAD_FAIL);
            return;
        }
        if (record->isLoading || record->isloaded || record->getShowing()) return;  // busy: ignored
        record->cbLoad = std::move(cb);
        record->countLoad = 0;
        record->adECPM.idxCurrEcpm = 0;
        record->setSetPlacementLoad(std::move(placement));
        rewarded ? tryloadGift(*record) : tryLoadFull(*record);
    }

    void tryLoad(bool rewarded, AdPlacementFull& record) {
        AdECPMs& units = record.adECPM;
        if (record.countLoad >= toTryLoad || units.list.empty() || !network) {
            record.isLoading = false;
            answerOnce(record.cbLoad, AD_State::AD_LOAD_FAIL);
            return;
        }
        if (units.idxCurrEcpm < 0 || size_t(units.idxCurrEcpm) >= units.list.size()) units.idxCurrEcpm = 0;
        AdECPMItem& unit = units.list[size_t(units.idxCurrEcpm)];
        record.isLoading = true;
        record.isAdHigh = units.idxHighPriority >= units.idxCurrEcpm;
        unit.isLoading = true;
        AdsHelper::onAdLoad(record.loadPl(), formatOf(rewarded), unit.adsId, networkName);
        const uint64_t ad = network->newAd();
        unit.adObject = ad;
        network->record("load " + networkName + " " + formatOf(rewarded) + " " + unit.adsId);
        const ScriptedAdNetwork::Script s = script(rewarded);
        later(s.answerMillis, rewarded, record.placement, ad,
              [rewarded, s](ScriptedAdapter& self, AdPlacementFull& rec, AdECPMItem& u) {
                  if (u.isLoading) self.onLoadAnswer(rewarded, rec, u, s);
              });
    }

    void onLoadAnswer(bool rewarded, AdPlacementFull& record, AdECPMItem& unit,
                      const ScriptedAdNetwork::Script& s) {
        const std::string servedBy = s.servedBy.empty() ? networkName : s.servedBy;
        AdsHelper::onAdLoadResult(record.loadPl(), formatOf(rewarded), unit.adsId, networkName, servedBy,
                                  s.fill);
        if (s.fill) {
            unit.isLoading = false;
            unit.isLoaded = true;
            unit.adnetname = servedBy;
            record.isLoading = false;
            record.isloaded = true;
            record.countLoad = 0;
            (rewarded ? giftAdNetwork : fullAdNetwork) = servedBy;
            answerOnce(record.cbLoad, AD_State::AD_LOAD_OK);
            return;
        }
        forget(unit);
        AdECPMs& units = record.adECPM;
        if (size_t(++units.idxCurrEcpm) < units.list.size()) {
            tryLoad(rewarded, record);
            return;
        }
        // Every unit failed: the whole list once more a second later, while passes are left.
        engine::Handle<ScriptedAdapter> self(this);
        AdsProcessCB::EnqueueFromPlugin(
            [self, rewarded, recordName = record.placement] {
                ScriptedAdapter* adapter = self.get();
                auto* found = adapter ? adapter->recordsOf(rewarded).find(recordName) : nullptr;
                if (!found || !(*found)->isLoading) return;
                ++(*found)->countLoad;
                adapter->tryLoad(rewarded, **found);
            },
            1.0f);
    }

    bool show(bool rewarded, std::string placement, float timeDelay, AdCallBack cb) {
        AdPlacementFull* record = rewarded ? getPlGift(placement) : getPlFull(placement, true);
        if (!record || !record->isloaded || record->getShowing()) return false;
        record->setSetPlacementShow(std::move(placement));
        if (timeDelay <= 0) {
            startShow(rewarded, *record, std::move(cb));
            return true;
        }
        engine::Handle<ScriptedAdapter> self(this);
        AdsProcessCB::EnqueueFromPlugin(
            [self, rewarded, recordName = record->placement, cb = std::move(cb)]() mutable {
                ScriptedAdapter* adapter = self.get();
                auto* found = adapter ? adapter->recordsOf(rewarded).find(recordName) : nullptr;
                if (!found) return;
                // The ad went meanwhile (cleared, or another show took it): the promised show fails.
                if (!(*found)->isloaded || (*found)->getShowing())
                    return postResult(std::move(cb), AD_State::AD_SHOW_FAIL);
                adapter->startShow(rewarded, **found, std::move(cb));
            },
            timeDelay);
        return true;
    }

    void startShow(bool rewarded, AdPlacementFull& record, AdCallBack cb) {
        AdECPMItem* unit = loadedUnit(record);
        record.cbShow = std::move(cb);
        record.setShowing(true);
        isRewardCom = false;
        AdsHelper::onAdShowStart(record.showPl(), formatOf(rewarded), networkName, unit ? unit->adsId : "");
        if (!unit) return onShowEnd(rewarded, record, nullptr, false, "nothing loaded");
        const uint64_t ad = adOf(*unit);
        network->record("show " + std::to_string(ad));
        const ScriptedAdNetwork::Script s = script(rewarded);
        if (s.refuse) {
            later(s.answerMillis, rewarded, record.placement, ad,
                  [rewarded, s](ScriptedAdapter& self, AdPlacementFull& rec, AdECPMItem& u) {
                      self.onShowEnd(rewarded, rec, &u, false, s.refusal);
                  });
            return;
        }
        later(s.answerMillis, rewarded, record.placement, ad,
              [rewarded, s](ScriptedAdapter& self, AdPlacementFull& rec, AdECPMItem& u) {
                  postResult(rec.cbShow, AD_State::AD_SHOW);
                  u.revenue = double(s.paidMicros) / 1e6;
                  AdsHelper::onAdImpresstion(rec.showPl(), u.adsId, formatOf(rewarded), self.networkName,
                                             u.adnetname, float(u.revenue), s.paidMicros);
              });
        later(s.answerMillis + s.onScreenMillis, rewarded, record.placement, ad,
              [rewarded, s](ScriptedAdapter& self, AdPlacementFull& rec, AdECPMItem& u) {
                  if (rewarded && s.reward) self.isRewardCom = true;
                  self.onShowEnd(rewarded, rec, &u, true, "");
              });
    }

    void onShowEnd(bool rewarded, AdPlacementFull& record, AdECPMItem* unit, bool shown,
                   const std::string& reason) {
        AdCallBack cb = std::move(record.cbShow);
        record.cbShow = nullptr;
        record.setShowing(false);
        record.isloaded = false;
        record.isAdHigh = false;
        record.countLoad = 0;
        const std::string unitId = unit ? unit->adsId : "";
        const std::string servedBy = unit && !unit->adnetname.empty() ? unit->adnetname : networkName;
        if (unit) forget(*unit);
        AdsHelper::onAdShowEnd(record.showPl(), formatOf(rewarded), networkName, servedBy, unitId, shown,
                               reason);
        rewarded ? onGiftClose(record.placement) : onFullClose(record.placement);
        if (!shown) return postResult(std::move(cb), AD_State::AD_SHOW_FAIL);
        if (rewarded) postResult(cb, isRewardCom ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL);
        postResult(std::move(cb), AD_State::AD_CLOSE);
    }

    void clear(bool rewarded, std::string_view placement) {
        AdPlacementFull* record = rewarded ? getPlGift(placement) : getPlFull(placement, true);
        if (!record || !record->isloaded || record->getShowing()) return;
        if (AdECPMItem* unit = loadedUnit(*record)) forget(*unit);
        record->isloaded = false;
        record->isAdHigh = false;
    }
};

}  // namespace muster::adtest
