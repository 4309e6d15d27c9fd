/*
 * Gathers the visible controls and the camera's marks into one Look, then answers questions about
 * that snapshot. takeLook leaves `spent` empty, so a fresh look holds no control spent until a
 * caller fills it in. ready and shown share one search and differ only in whether a match must
 * also be tappable. The pointers they return lead into `controls`, so they last only while that
 * vector lives unchanged.
 */
#include "bot/Look.h"
#include "bot/Names.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/Screen.h"

namespace muster::bot {

namespace {

// The first control with the name, else with the label, that shows (and is tappable, when
// `ready`).
const engine::VisibleControl* findControl(const Look& look, std::string_view nameOrLabel, bool ready) {
    // Two full passes, so a name match late in the list beats a label match early in it.
    for (bool byName : {true, false})
        for (auto& c : look.controls) {
            if ((byName ? c.name : c.label) != nameOrLabel) continue;
            // A match that cannot be tapped does not end the search: a later control, or one
            // matched by label, may still serve.
            if (!ready || look.tappable(c)) return &c;
        }
    return nullptr;
}

// FNV-1a over the words and rounded numbers of the look.
class Digest {
  public:
    void add(std::string_view text) {
        for (unsigned char c : text) mix(c);
        // Ends each text, so that "ab" then "c" hashes differently from "a" then "bc".
        mix(0xff);
    }
    void add(float value) {
        // For example 100.1 and 100.2 both give 200, while 100.3 gives 201.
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
    return findControl(*this, nameOrLabel, true);
}

const engine::VisibleControl* Look::ready(const Names& names) const {
    // The list's order comes first: an earlier entry found by label wins over a later one found by
    // name.
    for (auto name : names)
        if (auto* c = ready(name)) return c;
    return nullptr;
}

const engine::VisibleControl* Look::shown(std::string_view nameOrLabel) const {
    return findControl(*this, nameOrLabel, false);
}

const engine::VisibleControl* Look::shown(const Names& names) const {
    for (auto name : names)
        if (auto* c = shown(name)) return c;
    return nullptr;
}

bool Look::tappable(const engine::VisibleControl& control) const {
    if (!control.reachable || !control.interactable) return false;
    // The index comes from the address, so the control must be an element of this look's own
    // `controls`, never a copy.
    size_t i = size_t(&control - controls.data());
    // A control beyond the end of `spent` counts as not spent.
    return i >= spent.size() || !spent[i];
}

bool Look::known(const engine::VisibleControl& control, const Names& names) {
    for (auto name : names)
        if (control.name == name || control.label == name) return true;
    return false;
}

bool Look::anyReachable() const {
    // A banner's own controls lie beside the game, which runs on under them.
    for (auto& c : controls)
        if (c.reachable && !known(c, names::kTestAdUntouched)) return true;
    return false;
}

bool Look::anyGameControl() const {
    // Covered controls count here too, unlike in anyReachable.
    for (auto& c : controls)
        if (!known(c, names::kTestAdUntouched)) return true;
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
        // A control that starts to take taps changes the digest even if it looks the same; being
        // covered or spent does not enter it.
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
        // The first reason that holds is the one named; by the last test only `spent` can make
        // tappable fail.
        if (!c.reachable)
            words += ", covered";
        else if (!c.interactable)
            words += ", waiting";
        else if (!tappable(c))
            words += ", spent";
    }
    return words;
}

std::string controlKey(const engine::VisibleControl& control) {
    // Rounding the centre lets the key survive shifts within a pixel's rounding; size and state
    // are left out.
    return fmt::format("{}|{}|{},{}", control.name, control.label, std::lround(control.centre.x),
                       std::lround(control.centre.y));
}

Look takeLook(engine::Engine& engine, double t) {
    Look look;
    look.t = t;
    const engine::Screen& screen = engine::Screen::of(engine);
    look.screen = {float(screen.width()), float(screen.height())};
    look.controls = engine::EventSystem::of(engine).visibleControls();
    look.sight = engine::Sight::of(engine).look();
    return look;
}

}  // namespace muster::bot
