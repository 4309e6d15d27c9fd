#include "services/analytics/FBHelper.h"

#include "platform/core/Log.h"

namespace muster {

void FBHelper::awake() {
    if (!Instance()) {
        Registration::claim(*this);
        engine::Log::info("mysdk FB helper Awake 1");
        return;
    }
    engine::Log::info("mysdk FB helper Awake 2");
    if (Instance() != this) engine::Log::info("mysdk FB helper Awake 3");
    Registration::claim(*this);  // a second one destroys its own object
}

}  // namespace muster
