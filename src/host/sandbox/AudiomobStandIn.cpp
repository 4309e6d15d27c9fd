/*
 * Plays one simulated audio ad at a time and tells the registered handlers how it went. playAd
 * settles at once whether the request will play, then the answer travels from the service's worker
 * to the main thread, where start or failure runs. A play ends through end, reached either by the
 * card's Skip or by the clip's timer, and its sequence number lets whichever comes late be
 * ignored.
 */
#include "host/sandbox/AudiomobStandIn.h"

#include <utility>

#include "host/sandbox/OdeeoStandIn.h"
#include "host/sandbox/SandboxThreads.h"
#include "host/sandbox/TestAdPresenter.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace host {

namespace {
constexpr const char* kService = "audiomob";
constexpr float kClipVolume = 0.5f;

// Null when no engine is current or it has no audio service; a play then runs its course without
// sound.
engine::Audio* audio() {
    engine::Engine* e = engine::Engine::currentOrNull();
    return e ? e->service<engine::Audio>() : nullptr;
}
}  // namespace

AudiomobStandIn::AudiomobStandIn(const SandboxConfig& config, SandboxThreads& threads,
                                 std::weak_ptr<TestAdPresenter> presenter)
    : behaviour_(config.network(kNetwork)),
      present_(config.audiomobPresent),
      clipMillis_(config.audioAdMillis),
      threads_(threads),
      presenter_(std::move(presenter)) {}

// Queued lambdas and the card's callback share this flag and test it before using this. It is a
// plain bool read on the main thread, so destruction belongs there too.
AudiomobStandIn::~AudiomobStandIn() {
    *alive_ = false;
}

int AudiomobStandIn::addCallbacks(StatusHandler statusHandler, FailureHandler failureHandler) {
    engine::ServiceReports::sdk(kService, "addCallbacks");
    const int id = nextHandlers_++;
    handlers_[id] = {std::move(statusHandler), std::move(failureHandler)};
    return id;
}

void AudiomobStandIn::removeCallbacks(int id) {
    if (reporting_) engine::ServiceReports::sdk(kService, "removeCallbacks");
    handlers_.erase(id);
}

void AudiomobStandIn::playAd(engine::Handle<engine::RectTransform> banner) {
    engine::ServiceReports::sdk(kService, "playAd", {{"unit", kAdUnit}});
    // requested_ covers the gap between an accepted request and start, while playing_ is still 0.
    // A second playAd within that delay is therefore busy and gets RequestFailed.
    const bool busy = playing_ != 0 || requested_;
    const bool plays = behaviour_.fill && !busy;
    if (plays) requested_ = true;
    threads_.worker(kThread).after(behaviour_.delayMillis, [this, alive = alive_, plays, banner] {
        engine::MainThreadDispatcher::post([this, alive, plays, banner] {
            if (!*alive) return;
            if (plays)
                start(banner);
            else
                failure(engine::AudiomobFailure::RequestFailed);
        });
    });
}

void AudiomobStandIn::start(engine::Handle<engine::RectTransform> banner) {
    requested_ = false;
    const int play = ++sequence_;
    playing_ = play;
    TestAdShow show;
    show.network = kNetwork;
    show.kind = engine::AdKind::Audio;
    show.placement = kAdUnit;
    show.skipAfterSeconds = kSkipAfterSeconds;
    // Asked again as the banner moves; no rectangle is given once the banner is destroyed or
    // inactive.
    show.follow = [banner]() -> std::optional<engine::UiRect> {
        const engine::RectTransform* live = banner.get();
        if (!live || !live->gameObject().activeInHierarchy()) return std::nullopt;
        return live->screenRect();
    };
    show.frame = show.follow();
    shown_ = showThrough(presenter_, std::move(show), [this, alive = alive_, play](TestAdPresented what) {
        // Skip closes the card before the clip ends.
        if (*alive && what == TestAdPresented::Closed && playing_ == play)
            end(play, engine::AudiomobStatus::Skipped);
    });
    if (engine::Audio* a = audio()) sound_ = a->startSound(kTestAudioAdClip, kClipVolume, true);
    status(engine::AudiomobStatus::Started);
    threads_.worker(kThread).after(clipMillis_, [this, alive = alive_, play] {
        engine::MainThreadDispatcher::post([this, alive, play] {
            // If play 1 was skipped and play 2 is running, the timer of play 1 finds 2 in playing_
            // and leaves it alone.
            if (*alive && playing_ == play) end(play, engine::AudiomobStatus::Finished);
        });
    });
}

void AudiomobStandIn::end(int play, engine::AudiomobStatus how) {
    if (playing_ != play) return;
    // Cleared before the card is hidden, so a Closed report caused by hiding it does not count as
    // a skip, and before the handlers run, so one of them may call playAd again and not be busy.
    playing_ = 0;
    if (sound_)
        if (engine::Audio* a = audio()) a->stopSound(sound_);
    sound_ = 0;
    const uint64_t shown = std::exchange(shown_, 0);
    if (shown) hideThrough(presenter_, shown);
    status(how);
}

void AudiomobStandIn::status(engine::AudiomobStatus what) {
    const auto handlers = handlers_;  // a handler may remove itself
    for (const auto& [id, pair] : handlers)
        if (pair.first) pair.first(sequence_, what);
}

void AudiomobStandIn::failure(engine::AudiomobFailure reason) {
    // Copied as in status, since a handler may remove itself during the loop.
    const auto handlers = handlers_;
    for (const auto& [id, pair] : handlers)
        if (pair.second) pair.second(kAdUnit, reason);
}

}  // namespace host
