#pragma once
// Something shown above every canvas that keeps working while the app is paused, as a test ad
// over the game does: it lists its own controls, says which points of the screen it covers, and
// takes every pointer event of a press that begins on it the moment the host delivers it, frame
// or no frame, so that none of that press reaches the game or the canvases beneath. Registered
// with the event system, which lists its controls before every canvas's and leaves the canvas
// controls it covers unreachable. Points are screen pixels, y down; main thread only.

#include <string>
#include <utility>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/Key.h"

namespace engine {

struct VisibleControl;

class UiOverlay {
  public:
    virtual ~UiOverlay() = default;

    // Adds its controls, the topmost first, with `reachable` and `interactable` as they stand
    // (`control` stays null: they are no scene objects).
    virtual void addControls(std::vector<VisibleControl>& out) const = 0;
    // Adds the texts a player reads on it, the topmost first, as (name, text).
    virtual void addTexts(std::vector<std::pair<std::string, std::string>>& /*out*/) const {}
    // Whether a press at the point is the overlay's.
    virtual bool covers(Vec2 point) const = 0;
    // Whether it hides the whole screen now, so that nothing beneath need be drawn.
    virtual bool coversScreen() const { return false; }
    // An event of a press that began on the overlay (its down, moves and up), or a move over it.
    virtual void onPointer(const PointerEvent& event) = 0;
    // Whether it takes key presses now, away from the game (it then hears them in `onKeyDown`);
    // releases still reach the game, so that no key stays held there.
    virtual bool takesKeys() const { return false; }
    virtual void onKeyDown(Key /*key*/) {}
};

}  // namespace engine
