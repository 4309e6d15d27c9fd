/*
 * Turns pointer events into handler calls on UI objects and answers what lies under a point. Both
 * rest on walks of the root canvases in drawing order with small visitors, where a later hit
 * replaces an earlier one. Overlays come first: the filters given to Input take their presses and
 * keys before the canvases see them. From press to release, processPointer keeps who was pressed,
 * who drags and who may be clicked. UI objects remembered between events are held as handles, so
 * one that dies in between reads as null.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/input/Key.h"
#include "platform/ui/BackControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiClickArea.h"
#include "platform/ui/UiOverlay.h"
#include "platform/ui/UiWalk.h"

namespace engine {

namespace {

// The first active, enabled component on the object with the handler interface.
template <class H>
H* handlerOn(GameObject* object) {
    // An inactive object or a switched-off component counts as having no handler, so handlerObject
    // climbs past it to the next parent.
    if (!object || !object->alive() || !object->activeInHierarchy()) return nullptr;
    for (auto& owned : object->components())
        if (owned->alive() && owned->isActiveAndEnabled())
            if (auto* h = componentCast<H>(owned.get())) return h;
    return nullptr;
}

// The hit object or the nearest parent with the handler.
template <class H>
GameObject* handlerObject(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent())
        if (handlerOn<H>(o)) return o;
    return nullptr;
}

// The handler is looked up at the moment of sending, so a null object, or one that died or was
// switched off since it was remembered, is passed over quietly. One handler is called per object,
// even if several of its components have the interface.
template <class H, class Call>
void send(GameObject* object, std::string_view step, Call call) {
    if (H* h = handlerOn<H>(object)) Engine::guarded(step, [&] { call(*h); });
}

// What on a UI node takes taps, looked up once however many points are tested against it: its
// raycast-target graphics and its click areas.
struct NodeTargets {
    const UiNode& node;
    std::optional<bool> graphic;
    std::optional<std::vector<UiRect>> areas;

    // The frame is tested before the component lookup, so a node far from the point costs little.
    // Click areas are tried even outside the frame, as they may be larger than it.
    bool hits(Vec2 point) {
        if (node.clipped && !rectContains(node.clip, point)) return false;  // children may still hit
        if (!node.blocksRaycasts) return false;
        if (node.frame.contains(point) && hasGraphic()) return true;
        for (const UiRect& area : clickAreas())
            if (rectContains(area, point)) return true;
        return false;
    }
    bool hasGraphic() {
        // An empty optional means not looked up yet, which is different from a stored false.
        if (!graphic) {
            graphic = false;
            for (auto* g : node.object->getComponents<Graphic>())
                if (g->enabled() && g->raycastTarget) graphic = true;
        }
        return *graphic;
    }
    // An enabled click area on the object (a box collider on a UI object, sized in code) takes
    // taps over its size, centred on the object's frame.
    const std::vector<UiRect>& clickAreas() {
        if (!areas) {
            // Filled before the search, so that a node without areas keeps an empty list and is
            // not searched again for the next point.
            areas.emplace();
            for (auto& owned : node.object->components()) {
                auto* clickArea = componentCast<UiClickArea>(owned.get());
                Vec2 size{0};
                if (!clickArea || !owned->alive() || !owned->enabled() || !clickArea->uiClickAreaSize(size))
                    continue;
                areas->push_back(centredArea(node.frame, size));
            }
        }
        return *areas;
    }
    // The area is upright even on a turned frame. A size of (-100, 40) at unit scale 2 around
    // centre (300, 200) gives w 200, h 80, x 200, y 160; the absolute value keeps a negative size
    // from making an inverted box.
    static UiRect centredArea(const LayoutFrame& frame, Vec2 size) {
        UiRect area;
        area.w = std::abs(size.x) * frame.unitScale.x;
        area.h = std::abs(size.y) * frame.unitScale.y;
        const Vec2 centre = frame.centre();
        area.x = centre.x - area.w / 2;
        area.y = centre.y - area.h / 2;
        return area;
    }
};

struct RaycastVisitor {
    Vec2 point;
    GameObject* hit = nullptr;
    bool enter(const UiNode& node) {
        if (NodeTargets{node}.hits(point)) hit = node.object;  // drawn later, so on top of every earlier hit
        return true;
    }
    // No clip stack is needed, since hits reads the clip from the node itself.
    void pushClip(const UiRect&) {}
    void popClip() {}
};

// The topmost raycast target under each of several points, in one walk.
struct ManyRaycastVisitor {
    // Held by reference: the caller's vector must outlive the walk and keep its length, because
    // hits is sized from it once and shares its indices.
    const std::vector<Vec2>& points;
    std::vector<GameObject*> hits = std::vector<GameObject*>(points.size(), nullptr);
    bool enter(const UiNode& node) {
        // One NodeTargets serves all the points, which is what makes its lazy lookups pay off.
        NodeTargets targets{node};
        for (size_t i = 0; i < points.size(); ++i)
            if (targets.hits(points[i])) hits[i] = node.object;
        return true;
    }
    void pushClip(const UiRect&) {}
    void popClip() {}
};

// Collects the controls with some part in view, in drawing order. It leaves `reachable` false, for
// visibleControls to settle once all the centres are known.
struct ControlsVisitor {
    UiRect screen;
    std::vector<VisibleControl> found;
    bool enter(const UiNode& node) {
        // A faded-out branch lists no controls, yet the raycast visitors make no such test, so it
        // can still cover a control beneath it.
        if (node.alpha <= 0) return false;
        for (auto* s : node.object->getComponents<Selectable>()) {
            if (!s->enabled()) continue;
            UiRect visible = intersectRects(node.frame.bounds(), screen);
            if (node.clipped) visible = intersectRects(visible, node.clip);
            if (visible.w <= 0 || visible.h <= 0) continue;
            VisibleControl c;
            c.name = node.object->name();
            if (auto* label = node.object->getComponentInChildren<Text>()) c.label = label->text;
            c.kind = dynamic_cast<Button*>(s)   ? "button"
                     : dynamic_cast<Slider*>(s) ? "slider"
                     : dynamic_cast<Toggle*>(s) ? "toggle"
                                                : "control";
            c.rect = visible;
            // The centre is that of the visible part: a control 100 wide at x = -40 shows from 0
            // to 60, so the tap goes to 30 and not to 10.
            c.centre = {visible.x + visible.w / 2, visible.y + visible.h / 2};
            // A turned control's box has corners outside it: tap its own centre when in view.
            if (node.frame.rotation != 0 && rectContains(visible, node.frame.centre()))
                c.centre = node.frame.centre();
            // Both must agree: the groups above the object and the control's own state.
            c.interactable = node.interactable && s->isInteractable();
            c.control = s;
            found.push_back(std::move(c));
        }
        return true;
    }
    void pushClip(const UiRect&) {}
    void popClip() {}
};

}  // namespace

EventSystem& EventSystem::of(Engine& engine) {
    if (auto* events = engine.service<EventSystem>()) return *events;
    Input::of(engine);  // its frame hook must come first in the input phase
    Screen::of(engine);
    return engine.serviceOrMake<EventSystem>();
}

EventSystem* EventSystem::currentOrNull() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->service<EventSystem>() : nullptr;
}

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    // The hook calls back through this object's address, so the system has to stay where it was
    // built.
    hook_ = engine_.addFrameHook(Phase::Input, "EventSystem.processFrame", [this] { processFrame(); });
}

// Registering twice changes nothing, so a canvas keeps its place among those of equal sort order.
// One that is unregistered and comes back goes to the end.
void EventSystem::registerCanvas(Canvas& canvas) {
    for (auto& h : canvases_)
        if (h.get() == &canvas) return;
    std::erase_if(canvases_, [](const Handle<Canvas>& h) { return !h; });
    canvases_.emplace_back(&canvas);
}

void EventSystem::unregisterCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Handle<Canvas>& h) { return !h || h.get() == &canvas; });
}

// Nested canvases are left out because they belong to their parent's tree. The stable sort keeps
// registration order on ties: A(1), B(0), C(1) come out as B, A, C.
std::vector<Canvas*> EventSystem::canvasesInOrder() const {
    std::vector<Canvas*> list;
    for (auto& h : canvases_)
        if (Canvas* c = h.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) list.push_back(c);
    std::stable_sort(list.begin(), list.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return list;
}

// Looks at canvases alone; a caller that cares about overlays must ask overlayAt too, as controlAt
// does.
GameObject* EventSystem::raycast(Vec2 point) const {
    RaycastVisitor visitor{point};
    walkUi(canvasesInOrder(), visitor);
    return visitor.hit;
}

// Every raycast target under a point, in drawing order; each object once.
struct AllHitsVisitor {
    RaycastVisitor one;
    std::vector<GameObject*> hits;
    bool enter(const UiNode& node) {
        // Cleared for each node, so that a hit afterwards belongs to this node and not to an
        // earlier one.
        one.hit = nullptr;
        one.enter(node);
        if (one.hit && (hits.empty() || hits.back() != one.hit)) hits.push_back(one.hit);
        return true;
    }
    void pushClip(const UiRect&) {}
    void popClip() {}
};

std::vector<GameObject*> EventSystem::hitsUnder(Vec2 point) const {
    AllHitsVisitor visitor{RaycastVisitor{point}, {}};
    walkUi(canvasesInOrder(), visitor);
    std::reverse(visitor.hits.begin(), visitor.hits.end());
    return visitor.hits;
}

// Adding an overlay again does not raise it. The list holds bare pointers, so an overlay must be
// removed before it is destroyed. The filters stay set when the last overlay goes; with none in
// the list, new presses and keys pass through.
void EventSystem::addOverlay(UiOverlay& overlay) {
    if (std::find(overlays_.begin(), overlays_.end(), &overlay) != overlays_.end()) return;
    overlays_.push_back(&overlay);
    Input::of(engine_).setFilters([this](const PointerEvent& e) { return filterPointer(e); },
                                  [this](Key key, bool down) { return filterKey(key, down); });
}

void EventSystem::removeOverlay(UiOverlay& overlay) {
    std::erase(overlays_, &overlay);
    if (pressOverlay_ == &overlay) pressOverlay_ = nullptr;  // the rest of its press is still taken
}

bool EventSystem::screenCovered() const {
    return std::any_of(overlays_.begin(), overlays_.end(),
                       [](const UiOverlay* o) { return o->coversScreen(); });
}

std::vector<std::pair<std::string, std::string>> EventSystem::overlayTexts() const {
    std::vector<std::pair<std::string, std::string>> texts;
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) (*it)->addTexts(texts);
    return texts;
}

UiOverlay* EventSystem::overlayAt(Vec2 point) const {
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
        if ((*it)->covers(point)) return *it;
    return nullptr;
}

// Returns true when an overlay took the event. A press belongs to the overlay it began on until
// its release, wherever the pointer goes, and overlayPress_ stays set even if that overlay is
// removed, so the canvases never get the tail of such a press.
bool EventSystem::filterPointer(const PointerEvent& e) {
    if (overlayPress_) {
        if (e.kind == PointerEvent::Kind::Up) overlayPress_ = false;
        UiOverlay* owner = pressOverlay_;
        // The press state is cleared before the overlay is called, so an overlay that reacts to
        // the release by removing itself or adding another finds no press held.
        if (!overlayPress_) pressOverlay_ = nullptr;
        if (owner) owner->onPointer(e);
        return true;
    }
    UiOverlay* over = overlayAt(e.position);
    if (!over) return false;
    switch (e.kind) {
        case PointerEvent::Kind::Down:
            overlayPress_ = true;
            pressOverlay_ = over;
            over->onPointer(e);
            return true;
        case PointerEvent::Kind::Move:
            over->onPointer(e);
            return true;
        // If this were taken, held_ would stay set in processPointer and the next Down would be
        // ignored.
        case PointerEvent::Kind::Up:
            return false;  // ends a press the game began before the overlay came
    }
    return false;
}

// Only key downs are taken; a release passes through even when an overlay took its down.
bool EventSystem::filterKey(Key key, bool down) {
    if (!down) return false;
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
        if ((*it)->takesKeys()) {
            (*it)->onKeyDown(key);
            // Returning at once also means the iterator is not used again after onKeyDown, which
            // may add or remove overlays.
            return true;
        }
    return false;
}

namespace {
// The first live control on the hit object or its nearest parent with one.
Selectable* controlOver(GameObject* hit) {
    // A switched-off control is passed over for one further up, but one that is on and merely not
    // interactable is still returned.
    for (GameObject* o = hit; o; o = o->parent())
        for (auto* s : o->getComponents<Selectable>())
            if (s->isActiveAndEnabled()) return s;
    return nullptr;
}
}  // namespace

Selectable* EventSystem::controlAt(Vec2 point) const {
    if (overlayAt(point)) return nullptr;
    return controlOver(raycast(point));
}

std::vector<VisibleControl> EventSystem::visibleControls() const {
    Screen& screen = Screen::of(engine_);
    ControlsVisitor visitor;
    visitor.screen = {0, 0, float(screen.width()), float(screen.height())};
    // Both walks below use this one list, and hits[i] in the second answers for found[i] of the
    // first.
    const std::vector<Canvas*> canvases = canvasesInOrder();
    walkUi(canvases, visitor);
    // Each control is reachable where a tap on its centre would reach it; the centres are
    // tested in one more walk.
    std::vector<Vec2> centres;
    centres.reserve(visitor.found.size());
    for (auto& c : visitor.found) centres.push_back(c.centre);
    ManyRaycastVisitor under{centres};
    walkUi(canvases, under);
    for (size_t i = 0; i < visitor.found.size(); ++i) {
        VisibleControl& c = visitor.found[i];
        // A hit on a child, such as a button's text, counts for the control because controlOver
        // climbs from it.
        c.reachable = !overlayAt(c.centre) && controlOver(under.hits[i]) == c.control;
    }
    std::vector<VisibleControl> all;
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
        // Marks where this overlay's controls begin, so that only they are tested against the
        // overlays above it. With B above A, A's controls are tested against B and B's against
        // none.
        size_t from = all.size();
        (*it)->addControls(all);
        // A higher overlay covers a lower one's controls.
        for (size_t i = from; i < all.size(); ++i)
            for (auto above = overlays_.rbegin(); *above != *it; ++above)
                if ((*above)->covers(all[i].centre)) all[i].reachable = false;
    }
    if (all.empty()) return std::move(visitor.found);
    all.insert(all.end(), std::make_move_iterator(visitor.found.begin()),
               std::make_move_iterator(visitor.found.end()));
    return all;
}

// Tries reachable names, reachable labels, then unreachable names and labels. So for "Play", a
// reachable button labelled Play wins over a covered object named Play.
std::optional<VisibleControl> EventSystem::findControl(std::string_view key) const {
    auto controls = visibleControls();
    for (bool wantReachable : {true, false})
        for (bool byName : {true, false})
            for (auto& c : controls)
                if (c.reachable == wantReachable && (byName ? c.name : c.label) == key) return c;
    return std::nullopt;
}

void EventSystem::processFrame() {
    Input& input = Input::of(engine_);
    // Pointer events go first, so the back key acts on the UI as they left it.
    for (const PointerEvent& e : input.pointerEvents()) processPointer(e);
    if (input.keyPressedThisFrame(Key::Back)) pressBackControl();
}

bool EventSystem::pointerOverUi() const {
    return havePosition_ && raycast(data_.position) != nullptr;
}

bool EventSystem::pressBackControl() {
    auto controls = visibleControls();
    // Drawing order: the last one drawn lies on top.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        // A covered or disabled control does not end the search; one beneath it may still answer.
        if (!it->reachable || !it->interactable) continue;
        // The cast gives null for a null control as well, so an entry with no control behind it is
        // skipped.
        auto* button = dynamic_cast<Button*>(it->control);
        if (!button || !button->getComponent<BackControl>()) continue;
        // Pressing may change the UI and leave the other control pointers stale, so the loop ends
        // here.
        button->press();
        return true;
    }
    return false;
}

void EventSystem::processPointer(const PointerEvent& e) {
    // Worked out before the position is overwritten. The first event has nothing to compare with
    // and gets zero, not a jump from the origin.
    data_.delta = havePosition_ ? e.position - data_.position : Vec2(0);
    data_.position = e.position;
    havePosition_ = true;
    GameObject* hit = raycast(e.position);
    data_.hit = hit;
    updateHover(hit);

    if (e.kind == PointerEvent::Kind::Down) {
        // A second Down during a press is ignored, and the first press keeps its targets.
        if (held_) return;
        held_ = true;
        pressOverUi_ = hit != nullptr;
        data_.pressPosition = e.position;
        data_.dragging = false;
        GameObject* click = handlerObject<PointerClickHandler>(hit);
        GameObject* press = handlerObject<PointerDownHandler>(hit);
        // An object that handles only clicks still becomes the pressed one, which beginDragIfFar
        // needs to compare with the drag's owner; the send below then finds no down handler on it.
        data_.pointerPress = Handle<GameObject>(press ? press : click);
        data_.pointerDrag = Handle<GameObject>(handlerObject<DragHandler>(hit));
        // Kept apart from pointerPress, as the two can differ: a child that handles the down
        // inside a button that handles the click.
        clickTarget_ = Handle<GameObject>(click);
        send<PointerDownHandler>(data_.pointerPress.get(), "UI.onPointerDown",
                                 [&](PointerDownHandler& h) { h.onPointerDown(data_); });
        return;
    }
    // Without a press, a move only updates the hover, and a stray Up ends here.
    if (!held_) return;

    // A move, or the move that ends with the release.
    beginDragIfFar();
    // The delta is the step since the last event, not since the press. With a threshold of 10, two
    // moves of 6 start the drag at 12, and the first onDrag carries 6.
    if (data_.dragging && data_.delta != Vec2(0))
        send<DragHandler>(data_.pointerDrag.get(), "UI.onDrag", [&](DragHandler& h) { h.onDrag(data_); });
    if (e.kind != PointerEvent::Kind::Up) return;

    held_ = false;
    GameObject* pressed = data_.pointerPress.get();
    send<PointerUpHandler>(pressed, "UI.onPointerUp", [&](PointerUpHandler& h) { h.onPointerUp(data_); });
    // The click handler must match, not the hit itself: pressing a button's text and releasing on
    // its edge still clicks. When the dragged object is also the pressed one, clickTarget_
    // survives and a drag can end in a click.
    GameObject* clickNow = handlerObject<PointerClickHandler>(hit);
    if (clickTarget_ && clickNow == clickTarget_.get())
        send<PointerClickHandler>(clickNow, "UI.onPointerClick",
                                  [&](PointerClickHandler& h) { h.onPointerClick(data_); });
    if (data_.dragging)
        send<EndDragHandler>(data_.pointerDrag.get(), "UI.onEndDrag",
                             [&](EndDragHandler& h) { h.onEndDrag(data_); });
    // Cleared last, so the up, click and end-drag handlers can still see that a drag was under
    // way.
    data_.dragging = false;
    data_.pointerPress.reset();
    data_.pointerDrag.reset();
    clickTarget_.reset();
}

void EventSystem::beginDragIfFar() {
    if (data_.dragging || !data_.pointerDrag) return;
    // Reaching the threshold is enough: a move of (6, 8) has length 10 and starts a drag at the
    // default.
    if (glm::length(data_.position - data_.pressPosition) < dragThreshold) return;
    data_.dragging = true;
    // A drag taken by another object than the press (a list scrolled from one of its
    // buttons) ends the press: it is no click any more.
    if (data_.pointerPress && data_.pointerPress != data_.pointerDrag) {
        send<PointerUpHandler>(data_.pointerPress.get(), "UI.onPointerUp",
                               [&](PointerUpHandler& h) { h.onPointerUp(data_); });
        // With both cleared, the release sends no second onPointerUp and no click.
        data_.pointerPress.reset();
        clickTarget_.reset();
    }
    send<BeginDragHandler>(data_.pointerDrag.get(), "UI.onBeginDrag",
                           [&](BeginDragHandler& h) { h.onBeginDrag(data_); });
}

// Compares the old and new chains from the hit object up to its root, so only the differences are
// told. Going from one button to its sibling sends an exit and an enter to the buttons and nothing
// to their shared parent. A null hit sends exits to the whole old chain.
void EventSystem::updateHover(GameObject* hit) {
    std::vector<GameObject*> now;
    for (GameObject* o = hit; o; o = o->parent()) now.push_back(o);
    std::vector<GameObject*> before;
    for (auto& h : hoverChain_)
        if (GameObject* o = h.get()) before.push_back(o);
    auto contains = [](const std::vector<GameObject*>& list, GameObject* o) {
        return std::find(list.begin(), list.end(), o) != list.end();
    };
    for (GameObject* o : before)
        if (!contains(now, o))
            send<PointerExitHandler>(o, "UI.onPointerExit",
                                     [&](PointerExitHandler& h) { h.onPointerExit(data_); });
    for (GameObject* o : now)
        if (!contains(before, o))
            send<PointerEnterHandler>(o, "UI.onPointerEnter",
                                      [&](PointerEnterHandler& h) { h.onPointerEnter(data_); });
    hoverChain_.clear();
    for (GameObject* o : now) hoverChain_.emplace_back(o);
}

}  // namespace engine
