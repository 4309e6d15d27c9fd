#pragma once
// The close handling of the age gate: its close runs once, ends the start-up gates
// (interstitial, hand-over) and removes the gate. With `TimeAutoClose` above 5 the gate closes
// itself that many seconds of game time after its first frame.

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace muster {

class WrapperChoiseAge : public engine::Component {
  public:
    engine::Handle<engine::Button> btClose;
    int TimeAutoClose = -1;  // seconds; 5 or less: no self-close
    bool isCallAction = false;

    static constexpr int kMinAutoCloseSeconds = 5;

    void onClose();
    void start() override;
};

}  // namespace muster
