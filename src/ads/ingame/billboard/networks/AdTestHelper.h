#pragma once
// The test billboard network, without any service: its boards always count as loaded and carry
// the manager's default texture, so that a board shows where the real networks have none.

#include <memory>
#include <string>

#include "ads/ingame/billboard/PooledAdCanvas.h"

namespace muster {

// The test boards: no service; every board counts as loaded and carries the manager's default
// texture on its textured surfaces.
class AdTestObject : public BaseAdCanvasObject {
  public:
    bool isLoaded() override {
        isAdLoaded = true;
        return true;
    }

  protected:
    void prepareSurfaces(const std::shared_ptr<engine::Texture2D>& ttdf) override;
    void settleShown() override;
    bool switchesDefaultMeshes() const override { return false; }
};

using AdTestObjectWithType = BillboardBucket<AdTestObject>;

class AdTestHelper : public PooledAdCanvas<AdTestObject> {
  public:
    AdTestHelper() { TypeAdCanvas = kAdTestType; }
    std::string networkName() const override { return "adtest"; }

  protected:
    bool resetsDefaultOnCopy() const override { return false; }
};

}  // namespace muster
