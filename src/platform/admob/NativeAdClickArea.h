#pragma once
// The clickable area of a native ad: put on the scene object that a native ad was registered
// with. A tap that the event system hands to the object (through its enabled box collider, or a
// raycast target) is the ad's click, told to the library's backend; while the object's box
// collider is switched off, no tap is. Registering another ad on
// the same object moves the area to that ad.

#include "platform/admob/NativeAds.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

namespace engine::admob {

class NativeAdClickArea : public Component, public PointerClickHandler {
  public:
    void bind(NativeAdId ad) { ad_ = ad; }
    NativeAdId ad() const { return ad_; }
    void onPointerClick(const PointerEventData& event) override;

  private:
    NativeAdId ad_ = 0;
};

}  // namespace engine::admob
