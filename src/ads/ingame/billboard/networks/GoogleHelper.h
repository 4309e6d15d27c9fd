#pragma once
// The Google in-game placement network of the billboards. Until its placements are wired it keeps
// nothing; remote configuration hands it its placement id groups, which it notes.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

class GoogleHelper : public engine::Component {
  public:
    static GoogleHelper* Instance() { return Registration::get(); }
    // The placement id groups: groups joined by "#", the ids of a group by ";".
    void initListIds(const std::string& text);
    void awake() override;
    void onDestroy() override;

  private:
    using Registration = engine::RegisteredInstance<GoogleHelper, engine::SecondInstance::DestroyComponent>;
};

}  // namespace muster
