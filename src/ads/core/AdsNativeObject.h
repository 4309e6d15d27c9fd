#pragma once
// A native-ad box placed on a game screen. The ads layer fills it with a loaded native ad; with
// none loaded it stays empty and draws nothing. Screens switch its taps off while something lies
// over it (the key chest, a prompt), so that a tap meant for that never counts as an ad click.

#include "platform/scene/Component.h"

namespace muster {

class AdsNativeObject : public engine::Component {
  public:
    // Whether the box responds to taps; a box that does not still hides what lies beneath it.
    void setEnableClick(bool isEnable);
    bool isEnableClick() const { return enableClick_; }

  private:
    bool enableClick_ = true;
};

}  // namespace muster
