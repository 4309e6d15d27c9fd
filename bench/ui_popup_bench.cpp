// The cost of the UI each frame: laying out and listing a full popup over a menu, and
// hit-testing a point, as the frame does for every pointer event.
#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Kit.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiDraw.h"

using namespace engine;

namespace {

// A measurer as cheap as a cache hit in the renderer's font cache.
UiResources measuringResources() {
    return {.measureText = [](const std::string& text, float size, FontId) {
        return Vec2(float(text.size()) * size * 0.55f, size);
    }};
}

// A menu with four buttons under a popup: backdrop, panel, title, progress bar, three buttons
// and a close button.
void buildPopupScene() {
    GameObject& menu = kit::canvas("Menu", 0);
    for (int i = 0; i < 4; ++i) {
        Button& b = kit::button(menu, "Menu" + std::to_string(i), "MENU", kit::ButtonColour::Blue);
        kit::rectOf(b).setAnchoredPosition({0, 400 - 200.0f * float(i)});
    }
    GameObject& popup = kit::canvas("Popup", 10);
    kit::backdrop(popup);
    Image& panel = kit::panel(popup, "Panel", {960, 1400});
    kit::rectOf(kit::title(panel.gameObject(), "Title", "LEVEL COMPLETE", {700, 140}))
        .setAnchoredPosition({0, 560});
    auto& bar = kit::progressBar(panel.gameObject(), "Progress");
    bar.setValue(0.6f);
    kit::rectOf(bar).setAnchoredPosition({0, 360});
    const char* names[] = {"Claim", "Double", "Later"};
    for (int i = 0; i < 3; ++i) {
        Button& b = kit::button(panel.gameObject(), names[i], names[i], kit::ButtonColour(i));
        kit::rectOf(b).setAnchoredPosition({0, 120 - 200.0f * float(i)});
    }
    kit::closeButton(panel.gameObject());
}

void BM_PopupDrawList(benchmark::State& state) {
    Log::setQuiet(true);
    Engine engine;
    Screen::of(engine).setSize(540, 960);
    buildPopupScene();
    const UiResources resources = measuringResources();
    UiDrawList list;
    for (auto _ : state) {
        list.commands.clear();
        buildUiDrawList(engine, list, resources);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = double(list.commands.size());
}
BENCHMARK(BM_PopupDrawList)->Unit(benchmark::kMicrosecond);

void BM_PopupRaycast(benchmark::State& state) {
    Log::setQuiet(true);
    Engine engine;
    Screen::of(engine).setSize(540, 960);
    buildPopupScene();
    EventSystem& events = EventSystem::of(engine);
    for (auto _ : state) benchmark::DoNotOptimize(events.raycast({270, 560}));
}
BENCHMARK(BM_PopupRaycast)->Unit(benchmark::kMicrosecond);

void BM_PopupVisibleControls(benchmark::State& state) {
    Log::setQuiet(true);
    Engine engine;
    Screen::of(engine).setSize(540, 960);
    buildPopupScene();
    EventSystem& events = EventSystem::of(engine);
    for (auto _ : state) benchmark::DoNotOptimize(events.visibleControls());
}
BENCHMARK(BM_PopupVisibleControls)->Unit(benchmark::kMicrosecond);

}  // namespace
