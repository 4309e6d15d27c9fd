#include "host/sandbox/TestAdPresenter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/analytics/ServiceReports.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace host {

namespace {

int64_t toMillis(double seconds) {
    return int64_t(std::llround(std::max(0.0, seconds) * 1000));
}

}  // namespace

// One ad on screen.
struct PresentedAd {
    PresentedAdId id = 0;
    TestAdShow show;
    TestAdPresenter::Listener listener;
    int64_t shownAtMillis = 0;
    bool earned = false;     // the countdown was sat through
    bool collapsed = false;  // a collapsible banner folded by its control

    bool fullScreen() const { return engine::isFullScreen(show.kind); }
    bool rewarded() const { return engine::adKindInfo(show.kind).rewarded; }
};

struct TestAdPresenter::State {
    explicit State(engine::Engine& e) : engine(e) {}

    engine::Engine& engine;
    std::vector<PresentedAd> ads;  // in showing order: the last lies on top
    PresentedAdId nextId = 1;
    bool holding = false;  // the pause hold of the full-screen ads

    int64_t now() const { return engine.wallClock().utcMillis(); }
    PresentedAd* find(PresentedAdId id) {
        for (auto& ad : ads)
            if (ad.id == id) return &ad;
        return nullptr;
    }
    int fullScreenUp() const {
        return int(
            std::count_if(ads.begin(), ads.end(), [](const PresentedAd& a) { return a.fullScreen(); }));
    }
    // The first full-screen ad takes the app's pause hold; the last to go releases it.
    void updateHold() {
        bool want = fullScreenUp() > 0;
        if (want == holding) return;
        holding = want;
        if (want)
            engine.pause();
        else
            engine.resume();
    }
    // Takes the ad off screen and reports it gone, with a reward timed after the close.
    void close(PresentedAdId id) {
        auto it = std::find_if(ads.begin(), ads.end(), [&](const PresentedAd& a) { return a.id == id; });
        if (it == ads.end()) return;
        PresentedAd ad = std::move(*it);
        ads.erase(it);
        engine::ServiceReports::adClosed(ad.show.network, engine::adKindName(ad.show.kind));
        updateHold();
        if (!ad.listener) return;
        ad.listener(TestAdPresented::Closed);
        if (ad.earned && ad.show.rewardTiming == RewardTiming::AfterClose)
            ad.listener(TestAdPresented::Rewarded);
    }
    // A rewarded ad whose countdown has run out has earned its reward.
    void earnDue() {
        const int64_t t = now();
        std::vector<std::pair<PresentedAdId, TestAdPresenter::Listener>> due;
        for (auto& ad : ads) {
            if (!ad.rewarded() || ad.earned || t - ad.shownAtMillis < toMillis(ad.show.rewardSeconds))
                continue;
            ad.earned = true;
            if (ad.show.rewardTiming == RewardTiming::BeforeClose) due.emplace_back(ad.id, ad.listener);
        }
        // A listener may show or hide ads: the list is not walked while they run.
        for (auto& [id, listener] : due)
            if (listener && find(id)) listener(TestAdPresented::Rewarded);
    }
};

TestAdPresenter::TestAdPresenter(engine::Engine& engine) : state_(std::make_unique<State>(engine)) {}

TestAdPresenter::~TestAdPresenter() = default;

PresentedAdId TestAdPresenter::show(TestAdShow show, Listener listener) {
    const engine::AdKindInfo& info = engine::adKindInfo(show.kind);
    if (info.shape == engine::AdShape::InGame && !show.frame) {
        engine::Log::warning("test ad: a " + std::string(info.name) +
                             " ad needs the place the game gives it");
        return 0;
    }
    PresentedAd ad;
    ad.id = state_->nextId++;
    ad.show = std::move(show);
    ad.listener = std::move(listener);
    ad.shownAtMillis = state_->now();
    const PresentedAdId id = ad.id;
    const std::string network = ad.show.network;
    Listener heard = ad.listener;
    state_->ads.push_back(std::move(ad));
    engine::ServiceReports::adShown(network, info.name);
    state_->updateHold();
    if (heard && state_->find(id)) heard(TestAdPresented::Shown);
    return id;
}

void TestAdPresenter::hide(PresentedAdId id) {
    state_->close(id);
}

void TestAdPresenter::tick() {
    state_->earnDue();
}

int TestAdPresenter::adsUp() const {
    return int(state_->ads.size());
}

int TestAdPresenter::fullScreenUp() const {
    return state_->fullScreenUp();
}

bool TestAdPresenter::isUp(PresentedAdId id) const {
    return state_->find(id) != nullptr;
}

}  // namespace host
