#pragma once
// The analytics and remote-configuration component. Events are reported to the engine's
// analytics channel at once, and wait in a list for the outside analytics service until it has
// started. This holds what the start-up road and the game call; the service start-up, remote
// configuration and the revenue reporters join it later, so for now the service never starts
// and its wait list only fills.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/analytics/Analytics.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

class FIRhelper : public engine::Component {
  public:
    static FIRhelper* Instance() { return Registration::get(); }

    // Reports the event to the analytics channel, and keeps it for the outside service until
    // that has started.
    static void logEvent(std::string_view name);
    static void logEvent(std::string_view name, const engine::AnalyticsParams& params);
    // Events waiting for the analytics service to finish starting.
    static size_t waitingEvents();

    // Whether the outside analytics service has finished its start-up.
    bool isAnalyticsReady() const { return analyticsReady_; }

    void awake() override;

  private:
    using Registration = engine::RegisteredInstance<FIRhelper, engine::SecondInstance::DestroyComponent>;
    bool analyticsReady_ = false;
};

}  // namespace muster
