#pragma once
// The attribution component of the services scene. Its reporting and conversion-data handling
// join it later; the scene already sets whether conversion data is asked for.

#include "platform/scene/Component.h"

namespace muster {

class AppsFlyerHelperScript : public engine::Component {
  public:
    bool getConversionData = false;
};

}  // namespace muster
