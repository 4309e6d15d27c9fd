#include "bot/Look.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/Screen.h"

namespace muster::bot {

namespace {

const engine::VisibleControl* findControl(const std::vector<engine::VisibleControl>& controls,
                                          std::string_view nameOrLabel, bool ready) {
    for (bool byName : {true, false})
        for (auto& c : controls) {
            if ((byName ? c.name : c.label) != nameOrLabel) continue;
            if (!ready || (c.reachable && c.interactable)) return &c;
        }
    return nullptr;
}

// FNV-1a over the words and rounded numbers of the look.
class Digest {
  public:
    void add(std::string_view text) {
        for (unsigned char c : text) mix(c);
        mix(0xff);
    }
    void add(float value) {
        long rounded = std::lround(value * 2);  // half-pixel steps: a standing scene keeps its digest
        for (int i = 0; i < 8; ++i) mix(uint8_t(uint64_t(rounded) >> (i * 8)));
    }
    uint64_t value() const { return hash_; }

  private:
    void mix(uint8_t byte) {
        hash_ ^= byte;
        hash_ *= 1099511628211ull;
    }
    uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

const engine::VisibleControl* Look::ready(std::string_view nameOrLabel) const {
    return findControl(controls, nameOrLabel, true);
}

const engine::VisibleControl* Look::shown(std::string_view nameOrLabel) const {
    return findControl(controls, nameOrLabel, false);
}

bool Look::anyReachable() const {
    for (auto& c : controls)
        if (c.reachable) return true;
    return false;
}

int Look::count(std::string_view kind) const {
    int n = 0;
    for (auto& m : sight.marks) n += m.kind == kind;
    return n;
}

uint64_t Look::digest() const {
    Digest d;
    for (auto& c : controls) {
        d.add(c.name);
        d.add(c.label);
        d.add(c.interactable ? "on" : "off");
        d.add(c.rect.x);
        d.add(c.rect.y);
        d.add(c.rect.w);
        d.add(c.rect.h);
    }
    for (auto& m : sight.marks) {
        d.add(m.kind);
        d.add(m.label);
        d.add(m.screen.x);
        d.add(m.screen.y);
    }
    return d.value();
}

std::string Look::describeControls() const {
    if (controls.empty()) return "none";
    std::string words;
    for (auto& c : controls) {
        if (!words.empty()) words += "; ";
        words += fmt::format("{} \"{}\" at {},{}", c.name, c.label, std::lround(c.centre.x),
                             std::lround(c.centre.y));
        if (!c.reachable)
            words += ", covered";
        else if (!c.interactable)
            words += ", waiting";
    }
    return words;
}

Look takeLook(engine::Engine& engine) {
    Look look;
    look.t = engine.frameTime().unscaledTime;
    const engine::Screen& screen = engine::Screen::of(engine);
    look.screen = {float(screen.width()), float(screen.height())};
    look.controls = engine::EventSystem::of(engine).visibleControls();
    look.sight = engine::Sight::of(engine).look();
    return look;
}

}  // namespace muster::bot
