#pragma once
// The native-ad boxes of the screens, in the kit's look with a promo card's face: a white rounded
// card with a gold "Ad" tag, the advertiser's icon, a dark headline, the advertiser and its stars,
// a line of body text and a green call-to-action pill; the tall form adds the ad's picture on its
// left. Each box is a holder (`AdsNativeWrapper`) with its view (`AdsNativeObject`, named
// `nativeAdObj`) as its one child; the view starts hidden and shows once an ad or a card fills it.

#include <string>

#include "ads/core/contract/NativePlacements.h"
#include "platform/math/Math.h"

namespace engine {
class GameObject;
}

namespace muster {
class AdsNativeObject;
class AdsNativeWrapper;
}  // namespace muster

namespace muster::content {

inline constexpr const char* kNativeViewName = "nativeAdObj";

enum class NativeBoxShape {
    Wide,  // one row: icon, texts, call to action (a box about 220 high)
    Tall,  // the ad's picture on the left, the row's parts on the right (about 340 high)
};

// Makes `holder` (an object with a RectTransform) a native-ad holder for `placement`, with a view
// of `size` centred in it at `offset`.
AdsNativeWrapper& nativeAdHolder(engine::GameObject& holder, E_PlacementNative placement, engine::Vec2 size,
                                 NativeBoxShape shape, engine::Vec2 offset = engine::Vec2(0));

}  // namespace muster::content
