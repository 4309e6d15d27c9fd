#pragma once
// The outside skippable audio-ad service: it starts itself from its own settings and plays, on
// request, one ad of its skippable-rectangle unit, drawn as a card in the ad's own UI rectangle.
// The app adds a playback-status handler and a failure handler and removes them again; statuses
// and failures come on the main thread on a later frame, never inside the call. The host installs
// the service (the sandbox's stand-in); without one the null backend is absent and answers nothing.
// The game reaches the service only through its scene object, `AudiomobPlugin`, which the
// services scene holds only while the service is present. Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace engine {

class RectTransform;

enum class AudiomobStatus {
    RequestFailed,
    PlaybackFailed,
    Started,
    Paused,
    Resumed,
    Skipped,
    Stopped,
    Canceled,
    Finished
};
enum class AudiomobFailure { RequestFailed, PlaybackFailed };
std::string_view audiomobStatusName(AudiomobStatus status);
std::string_view audiomobFailureName(AudiomobFailure failure);

class AudiomobSdk {
  public:
    using StatusHandler = std::function<void(int sequence, AudiomobStatus status)>;
    using FailureHandler = std::function<void(const std::string& adUnitId, AudiomobFailure reason)>;

    virtual ~AudiomobSdk() = default;
    // Whether the service is there at all: its scene object exists only then.
    virtual bool present() const = 0;
    // Adds a pair of handlers; the id removes them again.
    virtual int addCallbacks(StatusHandler status, FailureHandler failure) = 0;
    virtual void removeCallbacks(int id) = 0;
    // Plays one ad of the skippable-rectangle unit in the given rectangle.
    virtual void playAd(Handle<RectTransform> banner) = 0;

    // The running engine's service, or the null backend.
    static AudiomobSdk& current();
};

class NullAudiomobSdk final : public AudiomobSdk {
  public:
    bool present() const override { return false; }
    int addCallbacks(StatusHandler, FailureHandler) override { return 0; }
    void removeCallbacks(int) override {}
    void playAd(Handle<RectTransform>) override {}
};

// The service's object in the services scene: what the app calls the SDK through. `banner` is
// the rectangle the service draws its card in.
class AudiomobPlugin : public Component {
  public:
    static AudiomobPlugin* Instance() { return Registration::get(); }

    Handle<RectTransform> banner;

    int addCallbacks(AudiomobSdk::StatusHandler status, AudiomobSdk::FailureHandler failure);
    void removeCallbacks(int id);
    void playAd();

    void awake() override;
    void onDestroy() override;

  private:
    using Registration = RegisteredInstance<AudiomobPlugin, SecondInstance::DestroyComponent>;
};

}  // namespace engine
