#pragma once
// Holds the parts of the language gate: its Done button and its pictures. The choosing itself is
// the gate's language list; closing is the gate's close handling.

#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace muster {

class ChooseLanguageCtr : public engine::Component {
  public:
    engine::Handle<engine::Button> DoneBtn;
    std::vector<std::string> sprites;  // the flag pictures of the listed languages, in list order
};

}  // namespace muster
