#pragma once
// The contract of an audio-ad network: a scene component the audio-ad manager owns and drives
// through the slots below, in this order. Only the manager calls them. `typeAdAudio` is the
// network's number in the manager's rotation (Odeeo 0, Audiomob 1); `canvas` and `rect` are the UI
// canvas and rectangle of the last show.

#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace muster {

enum class AdAudioType { Odeeo = 0, Audiomob = 1 };

class BaseAdAudio : public engine::Component {
  public:
    int typeAdAudio = 0;
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::RectTransform> rect;

    virtual void onAwake() = 0;
    virtual void onStart() = 0;
    virtual void onShowCmpNative() = 0;
    virtual void onCMPOK(const std::string& iABTCv2String) = 0;
    virtual void onUpdate() = 0;
    virtual BaseAdAudio* show(int xOffset, int yOffset, int size) = 0;
    virtual BaseAdAudio* show(engine::Canvas* cv, engine::RectTransform* rectTf) = 0;
    virtual BaseAdAudio* updatePos(engine::Canvas* cv, engine::RectTransform* rectTf) = 0;
    virtual void hideAds() = 0;
    virtual void close() = 0;
    // May this network take a request now.
    virtual bool isShow() { return true; }
};

}  // namespace muster
