/*
 * Keeps a list of painter callbacks and turns what they draw into UI commands for one draw list.
 * During paint the target list is held in out_, and label and panel append to it in call order.
 * Once the pass ends out_ is null again, so drawing calls made at other times add nothing.
 */
#include "platform/ui/ImmediateGui.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Screen.h"

namespace engine {

ImmediateGui& ImmediateGui::of(Engine& engine) {
    return engine.serviceOrMake<ImmediateGui>();
}

ImmediateGui* ImmediateGui::currentOrNull() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->service<ImmediateGui>() : nullptr;
}

int ImmediateGui::addPainter(Painter painter) {
    // Ids start at 1 and go up by one per call, so removing a painter does not free its id for a
    // later one.
    int id = nextId_++;
    painters_.emplace_back(id, std::move(painter));
    return id;
}

void ImmediateGui::removePainter(int id) {
    std::erase_if(painters_, [id](const auto& p) { return p.first == id; });
}

void ImmediateGui::paint(UiDrawList& out) {
    Engine* engine = Engine::currentOrNull();
    Screen* screen = engine ? engine->service<Screen>() : nullptr;
    screen_ = {float(screen ? screen->width() : Screen::kDefaultWidth),
               float(screen ? screen->height() : Screen::kDefaultHeight)};
    // The snapshot below fixes who runs in this pass: a painter added meanwhile first runs in the
    // next paint, and one removed meanwhile still runs if its turn has not come.
    out_ = &out;
    // A painter may remove itself (or another) while painting: walk a snapshot.
    auto snapshot = painters_;
    for (auto& [id, painter] : snapshot) Engine::guarded("ImmediateGui.paint", [&] { painter(*this); });
    out_ = nullptr;
}

void ImmediateGui::label(const UiRect& rect, const std::string& text, const ImmediateTextStyle& style) {
    if (!out_ || text.empty()) return;
    UiCommand c;
    c.kind = UiCommand::Kind::Text;
    c.rect = rect;
    c.text = text;
    c.font = style.font;
    c.fontSize = style.pixelSize;
    c.colour = style.colour;
    c.align = style.align;
    c.valign = style.valign;
    c.outlineWidth = style.outlineWidth;
    c.outlineColour = style.outlineColour;
    c.wrap = style.wrap;
    out_->commands.push_back(std::move(c));
}

void ImmediateGui::panel(const UiRect& rect, Colour colour, float cornerRadius) {
    if (!out_) return;
    UiCommand c;
    c.kind = UiCommand::Kind::Panel;
    c.rect = rect;
    c.colour = colour;
    c.cornerRadius = cornerRadius;
    out_->commands.push_back(std::move(c));
}

}  // namespace engine
