/*
 * Turns statuses and failures into names, and forwards the scene object's calls to the service of
 * the running engine. The service is looked up again on each call and never cached here, so a null
 * one steps in whenever the engine or its service is absent. The scene object claims its
 * registration in awake and releases it in onDestroy.
 */
#include "platform/ingame_ads/AudiomobSdk.h"

#include "platform/engine/Engine.h"

namespace engine {

std::string_view audiomobStatusName(AudiomobStatus status) {
    switch (status) {
        case AudiomobStatus::RequestFailed:
            return "RequestFailed";
        case AudiomobStatus::PlaybackFailed:
            return "PlaybackFailed";
        case AudiomobStatus::Started:
            return "Started";
        case AudiomobStatus::Paused:
            return "Paused";
        case AudiomobStatus::Resumed:
            return "Resumed";
        case AudiomobStatus::Skipped:
            return "Skipped";
        case AudiomobStatus::Stopped:
            return "Stopped";
        case AudiomobStatus::Canceled:
            return "Canceled";
        case AudiomobStatus::Finished:
            return "Finished";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "RequestFailed";
}

std::string_view audiomobFailureName(AudiomobFailure failure) {
    return failure == AudiomobFailure::PlaybackFailed ? "PlaybackFailed" : "RequestFailed";
}

AudiomobSdk& AudiomobSdk::current() {
    static NullAudiomobSdk none;
    Engine* engine = Engine::currentOrNull();
    AudiomobSdk* found = engine ? engine->service<AudiomobSdk>() : nullptr;
    return found ? *found : none;
}

// With the null service both handlers are dropped and the id is 0.
int AudiomobPlugin::addCallbacks(AudiomobSdk::StatusHandler status, AudiomobSdk::FailureHandler failure) {
    return AudiomobSdk::current().addCallbacks(std::move(status), std::move(failure));
}

// The id goes to whichever service is current now, so it has meaning only if that service issued
// it.
void AudiomobPlugin::removeCallbacks(int id) {
    AudiomobSdk::current().removeCallbacks(id);
}

void AudiomobPlugin::playAd() {
    AudiomobSdk::current().playAd(banner);
}

void AudiomobPlugin::awake() {
    Registration::claim(*this);
}

void AudiomobPlugin::onDestroy() {
    Registration::release(*this);
}

}  // namespace engine
