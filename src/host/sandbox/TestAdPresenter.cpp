/*
 * Keeps the test ads that are up or waiting to come up, draws them, takes their input and tells
 * their listeners what happened. show queues an ad or puts it up at once; tick then moves waiting
 * ads up and grants rewards, so it has to be called regularly. Views and rects are built afresh
 * from the ad list and the clock on each use, so drawing, hit tests and reported controls follow
 * the same rules. Listeners may show or hide ads, so lists are changed first and listeners called
 * afterwards, from copies or moved-out ads.
 */
#include "host/sandbox/TestAdPresenter.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "host/sandbox/TestAdLayout.h"
#include "host/sandbox/TestAdPainter.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiOverlay.h"
#include "platform/ui/UiWalk.h"

namespace host {

namespace {

namespace names = test_ad_controls;

int64_t toMillis(double seconds) {
    return int64_t(std::llround(std::max(0.0, seconds) * 1000));
}

// Whole seconds left, counted up as a countdown shows them.
int secondsLeft(int64_t millis) {
    // Rounds up, so the number changes as a full second ends: 2001 ms shows 3, 2000 shows 2, 1
    // shows 1, and zero or less shows 0.
    return int((std::max<int64_t>(0, millis) + 999) / 1000);
}

// None also stands for a spot that an ad covers but that does nothing, such as the surround of a
// full-screen card.
enum class Part { None, Close, Skip, Body, Collapse };

}  // namespace

// One ad on screen.
struct PresentedAd {
    PresentedAdId id = 0;
    TestAdShow show;
    TestAdPresenter::Listener listener;
    // Set as the ad comes up, not when it is asked for, so the wait before it does not count
    // towards close, skip or reward times.
    int64_t shownAtMillis = 0;
    bool earned = false;     // the countdown was sat through
    bool collapsed = false;  // a collapsible banner folded by its control

    bool fullScreen() const { return engine::isFullScreen(show.kind); }
    bool rewarded() const { return engine::adKindInfo(show.kind).rewarded; }
    bool collapsible() const {
        return show.kind == engine::AdKind::CollapsibleBanner ||
               show.kind == engine::AdKind::CollapsibleNative;
    }
};

// An ad as it shows now, where its parts lie, and the controls it offers.
struct ShownAd {
    // Points into State::ads, so it holds until an ad is added or removed; take the id out before
    // doing either.
    const PresentedAd* ad = nullptr;
    TestAdView view;
    TestAdRects rects;
};

// Holds the ads and acts as the UI overlay, so the event system and the GUI painter work on the
// same list. It registers itself nowhere: the presenter's constructor and destructor do that.
struct TestAdPresenter::State final : engine::UiOverlay {
    State(engine::Engine& e, Notice n) : engine(e), notice(std::move(n)) {}

    engine::Engine& engine;
    Notice notice;
    std::vector<PresentedAd> ads;  // in showing order
    // Ads shown but not yet up, in showing order, each with the time it comes up.
    std::vector<std::pair<int64_t, PresentedAd>> comingUp;
    // Ids start at 1 because 0 means no ad, both as the answer of a refused show and in the press
    // state.
    PresentedAdId nextId = 1;
    engine::PauseHold hold;  // the full-screen ads'
    int painter = 0;
    // The part a press went down on, to be activated if it comes up there too.
    PresentedAdId pressedAd = 0;
    Part pressedPart = Part::None;

    int64_t now() const { return engine.wallClock().utcMillis(); }

    // Looks at ads that are up, not at those still coming. The pointer is good until the list
    // changes.
    PresentedAd* find(PresentedAdId id) {
        for (auto& ad : ads)
            if (ad.id == id) return &ad;
        return nullptr;
    }
    int fullScreenUp() const {
        return int(
            std::count_if(ads.begin(), ads.end(), [](const PresentedAd& a) { return a.fullScreen(); }));
    }

    // ---- what shows ----

    TestAdScreen screen() const {
        engine::Screen& s = engine::Screen::of(engine);
        return {{float(s.width()), float(s.height())}, s.safeArea(), s.dpi()};
    }

    // Works out what the ad offers at time t. The stack numbers keep their defaults here; stack()
    // fills them in for full-screen ads.
    TestAdView viewOf(const PresentedAd& ad, int64_t t) const {
        TestAdView v;
        v.kind = ad.show.kind;
        v.network = ad.show.network;
        v.placement = ad.show.placement;
        v.position = ad.show.position;
        v.frame = ad.show.frame;
        v.collapsible = ad.collapsible() && !ad.show.hideClose && !ad.collapsed;
        v.collapsed = ad.collapsed;
        v.rewarded = ad.rewarded();
        v.earned = ad.earned;
        const int64_t elapsed = t - ad.shownAtMillis;
        if (!ad.fullScreen()) {
            // A negative skipAfterSeconds means no Skip at all; it has to be tested first, as
            // toMillis would turn it into 0 and offer Skip at once.
            v.skip = ad.show.skipAfterSeconds >= 0 && elapsed >= toMillis(ad.show.skipAfterSeconds);
            return v;
        }
        if (v.rewarded) {
            const int64_t length = toMillis(ad.show.rewardSeconds);
            // Before the reward a rewarded ad has Skip and no close; once earned the two swap.
            v.skip = !ad.earned;
            v.close = ad.earned ? CloseState::Live : CloseState::None;
            // Held at 1 because the time may have run out before the next tick marks the reward
            // earned; a countdown of 0 would show in between.
            v.rewardSecondsLeft = std::max(1, secondsLeft(length - elapsed));
            // A countdown of no length counts as complete, which avoids dividing by zero.
            v.rewardProgress =
                length > 0 ? float(std::clamp<int64_t>(elapsed, 0, length)) / float(length) : 1;
        } else if (!(ad.show.hideClose && engine::adKindInfo(ad.show.kind).native)) {
            // With a close after 5 seconds and 3200 ms gone, 1800 ms remain and the control shows
            // 2. A native ad with hideClose skips this and has no close control.
            const int64_t wait = toMillis(ad.show.closeAfterSeconds) - elapsed;
            v.close = wait <= 0 ? CloseState::Live : CloseState::Waiting;
            v.closeSecondsLeft = secondsLeft(wait);
        }
        return v;
    }

    // Every ad as it shows, the lowest first: banners and in-game ads beneath the full-screen
    // ones, each group in showing order.
    std::vector<ShownAd> stack() const {
        // Two passes over the list put the full-screen ads last, whatever order they were shown
        // in. Hit tests and drawing rely on this order.
        std::vector<ShownAd> out;
        const int64_t t = now();
        const TestAdScreen s = screen();
        const int full = fullScreenUp();
        int fullIndex = 0;
        for (bool fullScreenPass : {false, true})
            for (const auto& ad : ads) {
                if (ad.fullScreen() != fullScreenPass) continue;
                ShownAd shown{&ad, viewOf(ad, t), {}};
                if (fullScreenPass) {
                    // Numbered from the bottom: of two full-screen ads the later one is 2 of 2.
                    shown.view.stackIndex = ++fullIndex;
                    shown.view.stackCount = full;
                }
                shown.rects = layoutTestAd(shown.view, s);
                out.push_back(std::move(shown));
            }
        return out;
    }

    static bool coversPoint(const ShownAd& a, engine::Vec2 p) {
        // The collapse control lies outside the area, so it is tested on its own.
        return engine::rectContains(a.rects.area, p) ||
               (a.rects.collapse && engine::rectContains(*a.rects.collapse, p));
    }

    // The part of the topmost ad at the point.
    static std::pair<PresentedAdId, Part> partAt(const std::vector<ShownAd>& shown, engine::Vec2 p) {
        // Walks from the top and stops at the first ad that covers the point, even where that spot
        // does nothing, so a tap cannot reach an ad beneath.
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            if (!coversPoint(*it, p)) continue;
            const TestAdRects& r = it->rects;
            const PresentedAdId id = it->ad->id;
            // The controls come before the body, so a tap on a control that overlaps it is not
            // taken for a click on the ad.
            if (r.close && engine::rectContains(*r.close, p)) return {id, Part::Close};
            if (r.skip && engine::rectContains(*r.skip, p)) return {id, Part::Skip};
            if (r.collapse && engine::rectContains(*r.collapse, p)) return {id, Part::Collapse};
            if (engine::rectContains(r.body, p)) return {id, Part::Body};
            return {id, Part::None};
        }
        return {0, Part::None};
    }

    // ---- the overlay ----

    void addControls(std::vector<engine::VisibleControl>& out) const override {
        // Lists the topmost ad's controls first. Those of covered ads are listed too, marked as
        // not reachable.
        const std::vector<ShownAd> shown = stack();
        for (size_t i = shown.size(); i-- > 0;) {
            const ShownAd& a = shown[i];
            auto add = [&](const char* name, const std::string& label, const engine::UiRect& rect,
                           bool live) {
                engine::VisibleControl c;
                c.name = name;
                c.label = label;
                c.kind = "button";
                c.rect = rect;
                c.centre = {rect.x + rect.w / 2, rect.y + rect.h / 2};
                // A close still counting down is listed but not interactable.
                c.interactable = live;
                c.reachable = true;
                // Judged by the centre alone: a control whose centre lies under a higher ad counts
                // as out of reach, even if an edge still shows.
                for (size_t above = i + 1; above < shown.size(); ++above)
                    if (coversPoint(shown[above], c.centre)) c.reachable = false;
                out.push_back(std::move(c));
            };
            const TestAdView& v = a.view;
            const TestAdWords words = wordsOf(v);
            if (a.rects.close) add(names::kClose, words.close, *a.rects.close, v.close == CloseState::Live);
            if (a.rects.skip) add(names::kSkip, "Skip", *a.rects.skip, true);
            if (a.rects.collapse) add(names::kCollapse, words.collapse, *a.rects.collapse, true);
            add(names::kBody, "Test ad " + v.network + " " + std::string(engine::adKindName(v.kind)),
                a.rects.body, true);
        }
    }

    // The words of every ad a player can see, the topmost ad's first.
    void addTexts(std::vector<std::pair<std::string, std::string>>& out) const override {
        const std::vector<ShownAd> shown = stack();
        for (size_t i = shown.size(); i-- > 0;) {
            const TestAdWords w = wordsOf(shown[i].view);
            for (const auto& [name, text] : {std::pair{"TestAdTag", &w.tag},
                                             {"TestAdTitle", &w.title},
                                             {"TestAdNetwork", &w.network},
                                             {"TestAdKind", &w.kind},
                                             {"TestAdPlacement", &w.placement},
                                             {"TestAdCountdown", &w.countdown},
                                             {"TestAdReward", &w.reward}})
                if (!text->empty()) out.emplace_back(name, *text);
            // Full-screen ads come last in the stack, so the walk meets the topmost one first and
            // ends there.
            if (shown[i].ad->fullScreen()) return;  // nothing beneath shows
        }
    }

    bool covers(engine::Vec2 point) const override {
        for (const ShownAd& a : stack())
            if (coversPoint(a, point)) return true;
        return false;
    }

    void onPointer(const engine::PointerEvent& e) override {
        using Kind = engine::PointerEvent::Kind;
        if (e.kind == Kind::Move) return;
        // Read afresh for the press and for the release, as the controls may change between the
        // two.
        auto [id, part] = partAt(stack(), e.position);
        if (e.kind == Kind::Down) {
            pressedAd = id;
            pressedPart = part;
            return;
        }
        // A release counts when it is on the same part of the same ad as the press. A press on
        // Skip released on the body, or one that began off the ads, does nothing.
        const bool same = id != 0 && id == pressedAd && part == pressedPart;
        // Cleared before the part is activated, since that may call a listener.
        pressedAd = 0;
        pressedPart = Part::None;
        if (same) activate(id, part);
    }

    bool takesKeys() const override { return fullScreenUp() > 0; }

    // The back key closes the topmost full-screen ad once its close takes taps.
    void onKeyDown(engine::Key key) override {
        if (key != engine::Key::Back) return;
        const std::vector<ShownAd> shown = stack();
        if (shown.empty() || !shown.back().ad->fullScreen()) return;
        // A rewarded ad not yet earned, or one still waiting, leaves the back key without effect.
        if (shown.back().view.close == CloseState::Live) close(shown.back().ad->id);
    }

    void activate(PresentedAdId id, Part part) {
        PresentedAd* ad = find(id);
        if (!ad) return;
        // The view is taken again so the action follows what the ad offers now. A tap on a close
        // still counting down does nothing and is not passed on as a click.
        const TestAdView v = viewOf(*ad, now());
        switch (part) {
            case Part::Close:
                if (v.close == CloseState::Live) close(id);
                break;
            case Part::Skip:
                if (v.skip) close(id);
                break;
            case Part::Collapse:
                // The next view and layout pick this up: the banner goes from 200 dp to 50 and
                // loses the control.
                ad->collapsed = true;
                break;
            case Part::Body:
                click(id);
                break;
            case Part::None:
                break;
        }
    }

    void click(PresentedAdId id) {
        PresentedAd* ad = find(id);
        if (!ad) return;
        // Worked out ahead of the callbacks, together with the text and a copy of the listener,
        // because either callback may remove the ad and leave the pointer dangling.
        const bool closes =
            ad->show.closeOnClick && ad->fullScreen() && engine::adKindInfo(ad->show.kind).native;
        const std::string what = ad->show.network + " " + std::string(engine::adKindName(ad->show.kind));
        Listener heard = ad->listener;
        if (notice) notice("Test ad clicked (" + what + "): the advertiser's page would open here");
        if (heard) heard(TestAdPresented::Clicked);
        if (closes) close(id);
    }

    // ---- life ----

    // The first full-screen ad takes the app's pause hold; the last to go releases it.
    void updateHold() {
        // Call after each change to the ads. A second full-screen ad finds the hold taken and adds
        // none, and the hold stays until the count is back to zero.
        const bool want = fullScreenUp() > 0;
        if (want && !hold.held())
            hold = engine.holdPause();
        else if (!want)
            hold.release();
    }

    // Puts the ad on screen and reports it shown.
    void putUp(PresentedAd ad) {
        ad.shownAtMillis = now();
        // Id, network, kind and listener are copied out first, since the ad is moved into the list
        // before they are used.
        const PresentedAdId id = ad.id;
        const std::string network = ad.show.network;
        const engine::AdKind kind = ad.show.kind;
        Listener heard = ad.listener;
        ads.push_back(std::move(ad));
        engine::ServiceReports::adShown(network, engine::adKindName(kind));
        updateHold();
        // Shown is sent last, with the ad in the list and the pause taken, so a listener that
        // hides it at once finds it there. An ad already gone by now is not reported as shown.
        if (heard && find(id)) heard(TestAdPresented::Shown);
    }

    // The ads whose come-up time has passed come up, in showing order.
    void comeUpDue() {
        // Due ads leave the waiting list before any of them goes up. The time is read once, so an
        // ad that a listener queues meanwhile waits for a later tick.
        const int64_t t = now();
        std::vector<PresentedAd> due;
        for (auto it = comingUp.begin(); it != comingUp.end();) {
            if (it->first > t) {
                ++it;
                continue;
            }
            due.push_back(std::move(it->second));
            it = comingUp.erase(it);
        }
        // A listener may show or hide ads: the list is not walked while they run.
        for (PresentedAd& ad : due) putUp(std::move(ad));
    }

    // Takes the ad off screen and reports it gone, with a reward timed after the close.
    void close(PresentedAdId id) {
        // An ad hidden before it came up gets Closed without Shown, and is left out of the service
        // reports because it was not reported there as shown.
        auto coming = std::find_if(comingUp.begin(), comingUp.end(),
                                   [&](const auto& entry) { return entry.second.id == id; });
        if (coming != comingUp.end()) {
            Listener heard = std::move(coming->second.listener);
            comingUp.erase(coming);
            if (heard) heard(TestAdPresented::Closed);
            return;
        }
        auto it = std::find_if(ads.begin(), ads.end(), [&](const PresentedAd& a) { return a.id == id; });
        // An unknown id or a second close does nothing, so Closed is sent once.
        if (it == ads.end()) return;
        // The ad is moved out and erased before its listener runs, so the listener may show
        // another ad or close this one again.
        PresentedAd ad = std::move(*it);
        ads.erase(it);
        engine::ServiceReports::adClosed(ad.show.network, engine::adKindName(ad.show.kind));
        updateHold();
        if (!ad.listener) return;
        ad.listener(TestAdPresented::Closed);
        // The reward follows Closed here; with BeforeClose it was sent by earnDue. An ad closed
        // before its countdown ended sends none.
        if (ad.earned && ad.show.rewardTiming == RewardTiming::AfterClose)
            ad.listener(TestAdPresented::Rewarded);
    }

    // A rewarded ad whose countdown has run out has earned its reward.
    void earnDue() {
        const int64_t t = now();
        std::vector<std::pair<PresentedAdId, Listener>> due;
        for (auto& ad : ads) {
            if (!ad.fullScreen() || !ad.rewarded() || ad.earned) continue;
            if (t - ad.shownAtMillis < toMillis(ad.show.rewardSeconds)) continue;
            // Marked even when the reward is to be sent after the close, because close() reads
            // this mark. It also keeps the reward from being sent twice.
            ad.earned = true;
            if (ad.show.rewardTiming == RewardTiming::BeforeClose) due.emplace_back(ad.id, ad.listener);
        }
        // A listener may show or hide ads: the list is not walked while they run.
        for (auto& [id, listener] : due)
            if (listener && find(id)) listener(TestAdPresented::Rewarded);
    }

    bool coversScreen() const override { return fullScreenUp() > 0; }

    // From the topmost full-screen ad up: what lies beneath it is not seen.
    void paint(engine::ImmediateGui& gui) {
        const std::vector<ShownAd> shown = stack();
        size_t from = 0;
        // Ends on the last full-screen ad, which covers the whole screen. With none up, drawing
        // starts at the lowest banner.
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i].ad->fullScreen()) from = i;
        for (size_t i = from; i < shown.size(); ++i) paintTestAd(gui, shown[i].view, shown[i].rects);
    }
};

TestAdPresenter::TestAdPresenter(engine::Engine& engine, Notice notice)
    : state_(std::make_unique<State>(engine, std::move(notice))) {
    // The callback holds a bare pointer to the state, which stays put on the heap; the destructor
    // has to remove the painter before the state goes.
    state_->painter = engine::ImmediateGui::of(engine).addPainter(
        [s = state_.get()](engine::ImmediateGui& gui) { s->paint(gui); });
    engine::EventSystem::of(engine).addOverlay(*state_);
}

TestAdPresenter::~TestAdPresenter() {
    // The services are looked up without being required, as either may be gone when the presenter
    // ends.
    if (auto* gui = state_->engine.service<engine::ImmediateGui>()) gui->removePainter(state_->painter);
    if (auto* events = state_->engine.service<engine::EventSystem>()) events->removeOverlay(*state_);
}

// Returns the id to hide the ad by, or 0 when it is refused, in which case the listener hears
// nothing. Without a come-up time Shown is sent before this returns, so a listener cannot count on
// having the id yet.
PresentedAdId TestAdPresenter::show(TestAdShow show, Listener listener) {
    const engine::AdKindInfo& info = engine::adKindInfo(show.kind);
    if (info.shape == engine::AdShape::InGame && info.kind != engine::AdKind::Audio && !show.frame) {
        engine::Log::warning("test ad: a " + std::string(info.name) +
                             " ad needs the place the game gives it");
        return 0;
    }
    PresentedAd ad;
    ad.id = state_->nextId++;
    ad.show = std::move(show);
    ad.listener = std::move(listener);
    // A collapsible ad offered without its collapse control comes folded: nothing would fold it.
    ad.collapsed = ad.collapsible() && ad.show.hideClose;
    // Kept aside because the ad is moved away below.
    const PresentedAdId id = ad.id;
    if (const int64_t comeUp = toMillis(ad.show.comeUpSeconds); comeUp > 0)
        state_->comingUp.emplace_back(state_->now() + comeUp, std::move(ad));
    else
        state_->putUp(std::move(ad));
    return id;
}

// Reports as a tap on close does, including a reward due after the close, and also works for an ad
// still coming up.
void TestAdPresenter::hide(PresentedAdId id) {
    state_->close(id);
}

void TestAdPresenter::tick() {
    // An empty answer keeps the last place. The list is walked while follow runs, so follow must
    // not show or hide ads.
    for (PresentedAd& ad : state_->ads)
        if (ad.show.follow)
            if (std::optional<engine::UiRect> place = ad.show.follow()) ad.show.frame = place;
    // Before earnDue, so a rewarded ad with no countdown can come up and earn its reward in one
    // tick.
    state_->comeUpDue();
    state_->earnDue();
}

// Ads still waiting to come up are not counted.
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
