/*
 * Walks the canvases with a visitor that appends to one shared list: an object's live, enabled
 * graphics first, then its children between clip commands if it is masked. The immediate-mode
 * painters append last.
 */
#include "platform/ui/UiDraw.h"

#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/UiWalk.h"

namespace engine {

namespace {

struct DrawVisitor {
    UiDrawList& out;
    const UiResources& resources;
    bool enter(const UiNode& node) {
        // Returning false drops the whole branch, even a child group that ignores its parent
        // groups and has alpha 1.
        if (node.alpha <= 0) return false;
        for (auto& owned : node.object->components())
            if (auto* g = dynamic_cast<Graphic*>(owned.get()); g && g->alive() && g->enabled())
                g->emit(out, node.frame, node.alpha, resources);
        return true;
    }
    void pushClip(const UiRect& clip) {
        UiCommand c;
        c.kind = UiCommand::Kind::PushClip;
        c.rect = clip;
        out.commands.push_back(std::move(c));
    }
    void popClip() {
        UiCommand c;
        c.kind = UiCommand::Kind::PopClip;
        out.commands.push_back(std::move(c));
    }
};

}  // namespace

void buildUiDrawList(Engine& engine, UiDrawList& out, const UiResources& resources) {
    auto* events = engine.service<EventSystem>();
    if (!events) return;
    DrawVisitor visitor{out, resources};
    // A covered screen skips the canvases alone; the immediate-mode painters below still run.
    if (!events->screenCovered()) walkUi(events->canvasesInOrder(), visitor);
    if (auto* gui = engine.service<ImmediateGui>()) gui->paint(out);
}

}  // namespace engine
