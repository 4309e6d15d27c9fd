#pragma once
// The language gate's list: one tile a language, the device's language (or the one chosen last)
// marked at the first frame; a tap marks its tile and switches the app's language.

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace muster {

class LanguageList : public engine::Component {
  public:
    struct Tile {
        std::string code;
        engine::Handle<engine::Button> button;
    };
    std::vector<Tile> tiles;

    const std::string& chosen() const { return chosen_; }
    // Marks the tile of `code` and switches the language to it.
    void choose(const std::string& code);

    void start() override;

  private:
    void mark(const std::string& code);
    std::string chosen_;
};

}  // namespace muster
