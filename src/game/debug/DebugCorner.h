#pragma once
// The debug corner of the menu, shown only in debug mode (--debug): two columns of small buttons
// that debug tools put there for themselves. A tool registers an entry once, by name, with the
// code that builds its control into the slot the corner gives it; the corner builds every entry
// when it is created, in the order they registered, and the same name registered again replaces
// the earlier entry.
//
//   DebugCorner::Register({"testNext", [](engine::GameObject& slot) { ... build a button ... }});

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace muster {

struct DebugEntry {
    std::string name;  // also the name of the slot object
    std::function<void(engine::GameObject& slot)> build;
};

class DebugCorner : public engine::Component {
  public:
    // The size of one slot, in canvas units.
    static constexpr float kSlotWidth = 200, kSlotHeight = 90, kSpacing = 14;
    static constexpr int kColumns = 2;

    static void Register(DebugEntry entry);
    static void Unregister(const std::string& name);
    static const std::vector<DebugEntry>& entries();

    // Where the slots go (the corner's own object when empty).
    engine::Handle<engine::GameObject> column;

    void awake() override;
    int slotCount() const { return built_; }

  private:
    int built_ = 0;
};

}  // namespace muster
