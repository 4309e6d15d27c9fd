#pragma once
// The audio-icon ad service in the sandbox. Each operation is an `sdk` record "odeeo.<operation>"
// (the app key shows as "<set>"). Every answer comes from its own thread after the network's
// delay, posted to the main thread in order: each `initialize` is answered (a failure when no key
// was given); an icon once created becomes available after the delay when the network fills;
// `showAd` of an available icon shows the ad ("Test ad · odeeo · audio", over the rectangle the icon
// was linked to, keeping its last place), plays a soft test clip for the configured length
// (unavailable meanwhile), then closes it as finished, and the icon becomes available again. Each
// creation of an icon gives fresh callbacks; a removed icon answers nothing more.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/sandbox/SandboxConfig.h"
#include "platform/audio/Audio.h"
#include "platform/ingame_ads/OdeeoSdk.h"
#include "platform/ui/Canvas.h"

namespace host {

class SandboxThreads;
class TestAdPresenter;

// The clip every sandbox audio ad plays, made with the game's other sounds.
inline constexpr const char* kTestAudioAdClip = "audio_ad";

class OdeeoStandIn final : public engine::OdeeoSdk {
  public:
    static constexpr const char* kThread = "odeeo";
    static constexpr const char* kNetwork = "odeeo";

    // The threads must outlive this object; the presenter is held weakly (it goes first).
    OdeeoStandIn(const SandboxConfig& config, SandboxThreads& threads,
                 std::weak_ptr<TestAdPresenter> presenter);
    ~OdeeoStandIn() override;

    void addInitializationListeners(InitSucceeded succeeded, InitFailed failed) override;
    void initialize(std::string_view appKey) override;
    void setDoNotSellPrivacyString(std::string_view consent) override;
    engine::OdeeoPlacementCallbacks* callbacks(std::string_view placementId) override;
    void createAudioIconAd(std::string_view placementId) override;
    void linkIconToRect(std::string_view placementId, engine::Handle<engine::Canvas> canvas,
                        engine::Handle<engine::RectTransform> rect, engine::OdeeoIconPosition position,
                        engine::OdeeoSizing sizing) override;
    void setIconPosition(std::string_view placementId, engine::OdeeoIconPosition anchor, int x,
                         int y) override;
    void setProgressBarColor(std::string_view placementId, engine::Colour colour) override;
    void setActionButtonPosition(std::string_view placementId,
                                 engine::OdeeoActionButtonPosition position) override;
    void showAd(std::string_view placementId) override;
    void removeAd(std::string_view placementId) override;
    bool hasApplicationPause() const override { return true; }
    void applicationPause(bool paused) override;

  private:
    struct Icon;
    Icon* icon(std::string_view placementId);
    using Step = void (*)(OdeeoStandIn&, Icon&);
    // Runs `step` on the main thread after the delay, from the service's thread, while the icon
    // of this creation lives.
    void later(const std::string& placementId, int creation, int64_t delayMillis, Step step);
    void finish(Icon& icon);
    // The icon has an ad ready (a filled load, or the end of a play).
    static void becomeAvailable(OdeeoStandIn& self, Icon& icon);

    NetworkBehaviour behaviour_;
    int64_t clipMillis_;
    SandboxThreads& threads_;
    std::weak_ptr<TestAdPresenter> presenter_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<std::pair<InitSucceeded, InitFailed>> initListeners_;
    std::map<std::string, std::unique_ptr<Icon>, std::less<>> icons_;
};

}  // namespace host
