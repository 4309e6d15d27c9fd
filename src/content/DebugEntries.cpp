// The debug corner's own entries: the two speed switches, the test panel's level jumps and
// reserve fill, and the channel link; and the frame-time readout, on the corner itself.
#include "content/MetaScreens.h"
#include "game/debug/DebugCorner.h"
#include "game/debug/DebugPanels.h"
#include "platform/ui/Kit.h"

namespace muster::content {

using namespace engine;

void registerMenuTemplates(Engine& engine);

namespace {

Button& slotButton(GameObject& slot, const char* name, const char* label) {
    Button& b = kit::button(slot, name, label, kit::ButtonColour::Grey,
                            {DebugCorner::kSlotWidth, DebugCorner::kSlotHeight});
    kit::rectOf(b).stretch();
    return b;
}

// The test panel's four buttons share one panel object, found from any of its slots.
TestPanel& testPanel(GameObject& slot) {
    GameObject& corner = *slot.parent();
    if (auto* panel = corner.getComponent<TestPanel>()) return *panel;
    return corner.addComponent<TestPanel>();
}

}  // namespace

void registerMetaTemplates(Engine& engine) {
    registerMenuTemplates(engine);
    DebugCorner::Register({"speedSwitch", [](GameObject& slot) {
                               Button& b = slotButton(slot, "speedButton", "1");
                               auto& speed = b.gameObject().addComponent<SpeedSpeedSpeed>();
                               speed.display = Handle<Text>(kit::labelOf(b));
                               // The readout sits on the canvas, so that it shows on every screen.
                               GameObject* top = &slot;
                               while (top->parent()) top = top->parent();
                               if (!top->getComponent<FPSController>()) top->addComponent<FPSController>();
                           }});
    DebugCorner::Register({"testSpeed", [](GameObject& slot) {
                               Button& b = slotButton(slot, "changeSpeed", "x1");
                               TestPanel& panel = testPanel(slot);
                               panel.changeSpeed = Handle<Button>(&b);
                               panel.speedTxt = Handle<Text>(kit::labelOf(b));
                           }});
    DebugCorner::Register({"testNext", [](GameObject& slot) {
                               testPanel(slot).nextBtn = Handle<Button>(&slotButton(slot, "nextBtn", "NEXT"));
                           }});
    DebugCorner::Register({"testBack", [](GameObject& slot) {
                               testPanel(slot).backBtn = Handle<Button>(&slotButton(slot, "backBtn", "BACK"));
                           }});
    DebugCorner::Register({"testAdd", [](GameObject& slot) {
                               testPanel(slot).addBtn = Handle<Button>(&slotButton(slot, "addBtn", "ADD"));
                           }});
    DebugCorner::Register({"testSub", [](GameObject& slot) {
                               Button& b = slotButton(slot, "subButton", "SUB");
                               b.gameObject().addComponent<TestSub>().button = Handle<Button>(&b);
                           }});
}

}  // namespace muster::content
