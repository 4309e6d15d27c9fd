#pragma once
// The Bidstack billboard network: a pool like every network, but it places nothing and calls no
// ad service; it notes consent news in the log and keeps placement ids per size in rotation.

#include <optional>
#include <string>
#include <vector>

#include "ads/ingame/billboard/PooledAdCanvas.h"

namespace muster {

struct BidstackPlacementIdWithType {
    int type = 0;
    std::vector<std::string> listPlacements;
    int idx = 0;
};

class BidstackObject : public BaseAdCanvasObject {};
using BidstackObjectWithType = BillboardBucket<BidstackObject>;

class BidstackHelper : public PooledAdCanvas<BidstackObject> {
  public:
    BidstackHelper() { TypeAdCanvas = Bidstack; }
    std::vector<BidstackPlacementIdWithType> listPlacementsWithType;

    // The next placement id of the first record of the type, in turn; none without one.
    std::optional<std::string> getPlacementId(int type);

    void onShowCmpNative() override;
    void onCMPOK(const std::string& iABTCv2String) override;
    BaseAdCanvasObject* genAd(AdCanvasSize, engine::Vec3, bool, engine::Vec3, engine::GameObject*, int,
                              bool) override {
        return nullptr;
    }
    void onUpdate() override {}
    std::string networkName() const override { return "bidstack"; }
};
}  // namespace muster
