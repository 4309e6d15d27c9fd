#pragma once
// Which picture of a promoted game a native-ad box shows and the size it asks for: the upright
// ("ad_v") or the wide ("ad_h") one.

namespace muster {

enum class MyAdNativeOrient { Vertical = 0, Horizontal = 1 };

}  // namespace muster
