#pragma once
// The close handling of the language gate. Its close (bound to `btClose` at the first frame, and
// to whatever else the gate binds to it) runs once: it opens the age gate when that is wanted
// too, or else ends the start-up gates (interstitial, hand-over); then the gate goes.

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace muster {

class WrapperChoiseLang : public engine::Component {
  public:
    engine::Handle<engine::Button> btClose;
    bool isCallAction = false;  // the close has run

    void onClose();
    void start() override;
};

}  // namespace muster
