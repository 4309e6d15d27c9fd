#pragma once
// The battle board at the end of a normal track. The board itself comes later; this one has no
// army: when the crowd arrives the level ends at once, the runners stand, and 1.5 s later the
// result is a win.

#include "platform/scene/Component.h"

namespace muster {

class BattleController : public engine::Component {
  public:
    static constexpr float kResultDelay = 1.5f;
    void Initialize();
    void PrepareBattle();
    bool prepared() const { return prepared_; }

  private:
    bool prepared_ = false;
};

}  // namespace muster
