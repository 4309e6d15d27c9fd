#pragma once
// A network component over the one pool: placing, taking back and the placed billboards' frame
// steps, with the camera it was last handed. Each network names its own billboard type and adds
// its service steps; the steps it leaves alone do nothing.

#include <memory>
#include <string>

#include "ads/ingame/AdCanvasHelper.h"
#include "ads/ingame/billboard/BaseAdCanvas.h"
#include "ads/ingame/billboard/BillboardPool.h"
#include "platform/core/Handle.h"
#include "platform/graphics/Camera.h"

namespace muster {

template <class Board>
class PooledAdCanvas : public BaseAdCanvas {
  public:
    using Bucket = BillboardBucket<Board>;
    BillboardPool<Board> pool;
    engine::Handle<engine::Camera> mainCamera;

    void onAwake() override { pool.build(*this, managerTexture()); }
    void onStart() override {}
    void onChangeCamera(engine::Camera* newCamera) override {
        mainCamera = engine::Handle<engine::Camera>(newCamera);
    }
    void onShowCmpNative() override {}
    void onCMPOK(const std::string&) override {}
    void onUpdate() override { pool.update(); }
    BaseAdCanvasObject* genAd(AdCanvasSize type, engine::Vec3 pos, bool isDisableObj, engine::Vec3 forward,
                              engine::GameObject* target, int stateLookat, bool isFloowY) override {
        return pool.genAd(*this, managerTexture(), type, pos, isDisableObj, forward, target, stateLookat,
                          isFloowY, resetsDefaultOnCopy());
    }
    void initClick(bool) override {}
    void freeAd(BaseAdCanvasObject* ad) override { pool.freeAd(ad); }
    void freeAll() override { pool.freeAll(); }
    int placedCount() const override { return pool.placedCount(); }
    void onDestroy() override { pool.clear(); }

  protected:
    // Whether a new copy's surfaces drop their default-picture flags (every network but the test one).
    virtual bool resetsDefaultOnCopy() const { return true; }
    static std::shared_ptr<engine::Texture2D> managerTexture() {
        AdCanvasHelper* manager = AdCanvasHelper::Instance();
        return manager ? manager->textureDefault : nullptr;
    }
};

}  // namespace muster
