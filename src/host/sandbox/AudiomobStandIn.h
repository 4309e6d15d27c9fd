#pragma once
// The skippable audio-ad service in the sandbox. Each operation is an `sdk` record
// "audiomob.<operation>". Each `playAd` gets one outcome from the service's thread after the
// network's delay, posted to the main thread: with fill and no other play running, `Started`, a
// card ("Test ad · audiomob · audio") in the ad's rectangle with Skip after five seconds and a soft
// test clip for the configured length, then `Finished` (or `Skipped` when Skip is tapped); without
// fill, or while another play runs, a `RequestFailed` failure. Absent (`audiomob_present` false),
// the app's scene holds no object of it.

#include <cstdint>
#include <map>
#include <memory>

#include "host/sandbox/SandboxConfig.h"
#include "platform/audio/Audio.h"
#include "platform/ingame_ads/AudiomobSdk.h"

namespace host {

class SandboxThreads;
class TestAdPresenter;

class AudiomobStandIn final : public engine::AudiomobSdk {
  public:
    static constexpr const char* kThread = "audiomob";
    static constexpr const char* kNetwork = "audiomob";
    static constexpr double kSkipAfterSeconds = 5;
    static constexpr const char* kAdUnit = "sandbox-skippable-rectangle";

    // The threads must outlive this object; the presenter is held weakly (it goes first).
    AudiomobStandIn(const SandboxConfig& config, SandboxThreads& threads,
                    std::weak_ptr<TestAdPresenter> presenter);
    ~AudiomobStandIn() override;

    bool present() const override { return present_; }
    int addCallbacks(StatusHandler status, FailureHandler failure) override;
    void removeCallbacks(int id) override;
    void playAd(engine::Handle<engine::RectTransform> banner) override;
    // The app is being torn down: its objects let go of their handlers without a record, so that
    // a run's records end with its script.
    void stopReporting() { reporting_ = false; }

  private:
    void start(engine::Handle<engine::RectTransform> banner);
    void end(int play, engine::AudiomobStatus status);
    void status(engine::AudiomobStatus status);
    void failure(engine::AudiomobFailure reason);

    NetworkBehaviour behaviour_;
    bool present_;
    int64_t clipMillis_;
    SandboxThreads& threads_;
    std::weak_ptr<TestAdPresenter> presenter_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::map<int, std::pair<StatusHandler, FailureHandler>> handlers_;
    int nextHandlers_ = 1;
    int sequence_ = 0;  // plays started
    int playing_ = 0;   // the sequence of the play running; 0: none
    bool requested_ = false;
    bool reporting_ = true;
    uint64_t shown_ = 0;
    engine::SoundId sound_ = 0;
};

}  // namespace host
