/*
 * Shows placeholder panels in place of real ads by switching scene objects on and off. Each show
 * call first activates the common root, then its own panel; the interstitial and rewarded panels
 * replace each other, while the rectangle is independent of both.
 */
#include "ads/core/editor/EditorPanels.h"

#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace muster {

namespace {
// The rectangle: 300 × 250 density-independent pixels, scaled by 1.5.
constexpr float kRectWidthDp = 300;
constexpr float kRectHeightDp = 250;
constexpr float kRectScale = 1.5f;
constexpr float kBaseDpi = 160;

// An unset or expired handle is skipped, so a scene may leave out a panel.
void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}
template <class T>
void setActive(const engine::Handle<T>& component, bool active) {
    if (T* c = component.get()) c->gameObject().setActive(active);
}
}  // namespace

void AdsEditorCtr::start() {
    // The panels take touches through the app's event system; a scene without one gets the
    // panels' own.
    if (engine::EventSystem::currentOrNull()) return;
    // The holder is switched on before the engine's event system is requested.
    setActive(eventSystemHolder, true);
    engine::EventSystem::of(engine::Engine::current());
}

void AdsEditorCtr::showFullEditor() {
    setActive(adsEditor, true);
    setActive(fullEditor, true);
    setActive(giftEditor, false);
}

void AdsEditorCtr::showGiftEditor() {
    setActive(adsEditor, true);
    setActive(giftEditor, true);
    setActive(fullEditor, false);
}

void AdsEditorCtr::showRect(int location, float /*width*/, int /*maxH*/, float dxCenter, float dyVertical) {
    setActive(adsEditor, true);
    engine::RectTransform* rect = rectEditor.get();
    if (!rect) return;
    rect->gameObject().setActive(true);
    const engine::Screen& screen = engine::Screen::of(engine::Engine::current());
    // Pixels per dp are dpi / 160, so at 160 dpi k is 240 and the panel measures 450 × 375 pixels.
    const float k = screen.dpi() * kRectScale;
    rect->sizeDelta = engine::Vec2(k * kRectWidthDp / kBaseDpi, k * kRectHeightDp / kBaseDpi);
    const engine::Vec2 edge = location == kTopPosition ? engine::Vec2(0.5f, 1) : engine::Vec2(0.5f, 0);
    // Pivot and both anchors share one edge point, so the position below is an offset from the
    // middle of that screen edge.
    rect->pivot = rect->anchorMin = rect->anchorMax = edge;
    rect->setAnchoredPosition(
        engine::Vec2(float(screen.width()) * dxCenter, float(screen.height()) * dyVertical));
}

// Only the rectangle goes; the root stays active for the other panels.
void AdsEditorCtr::hideRect() {
    setActive(rectEditor, false);
}

}  // namespace muster
