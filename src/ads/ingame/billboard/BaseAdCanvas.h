#pragma once
// The network component of one billboard network, owned and driven by the billboard manager:
// it builds its pools at the manager's creation, sets up its service at the manager's first
// frame, hears camera and consent news, places and takes back billboards, and updates the
// placed ones every frame. Only the manager calls these steps.

#include <string>

#include "ads/ingame/billboard/AdCanvasTypes.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace muster {

class BaseAdCanvasObject;

class BaseAdCanvas : public engine::Component {
  public:
    // The network this component serves; the manager registers it under this number.
    int TypeAdCanvas = GadsMe;

    virtual void onAwake() = 0;
    virtual void onStart() = 0;
    virtual void onChangeCamera(engine::Camera* newCamera) = 0;
    virtual void onShowCmpNative() = 0;
    virtual void onCMPOK(const std::string& iABTCv2String) = 0;
    virtual void onUpdate() = 0;
    virtual BaseAdCanvasObject* genAd(AdCanvasSize type, engine::Vec3 pos, bool isDisableObj,
                                      engine::Vec3 forward, engine::GameObject* target, int stateLookat,
                                      bool isFloowY) = 0;
    virtual void initClick(bool isClick) = 0;
    virtual void freeAd(BaseAdCanvasObject* ad) = 0;
    virtual void freeAll() = 0;

    // For the driver and the stats: the network's name and its billboards in use.
    virtual std::string networkName() const = 0;
    virtual int placedCount() const = 0;
};

}  // namespace muster
