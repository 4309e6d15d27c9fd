// What the scene's bookkeeping costs as it grows: destroying many siblings one by one (each with
// a routine and a delayed call pending, as a track's runners have), and hiding one object among
// many that own routines. Both should cost the same per object at any size; the fitted
// complexity of each is printed.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

using namespace engine;

namespace {

constexpr double kLongWait = 1e6;  // game seconds: longer than any run

Routine waitLong() {
    co_await seconds(kLongWait);
}

struct Busy : Component {
    void awake() override {
        startRoutine(waitLong());
        invoke([] {}, kLongWait);
    }
};

// Builds `count` children of one parent, each busy.
GameObject& busyChildren(int count) {
    GameObject& parent = GameObject::create("parent");
    for (int i = 0; i < count; ++i) GameObject::create("child", &parent).addComponent<Busy>();
    return parent;
}

void BM_DestroySiblingsOneByOne(benchmark::State& state) {
    Log::setQuiet(true);
    Engine e;
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        GameObject& parent = busyChildren(count);
        std::vector<GameObject*> children;
        for (auto& child : parent.children()) children.push_back(child.get());
        state.ResumeTiming();
        for (GameObject* child : children) GameObject::destroy(child);
        e.step();
        state.PauseTiming();
        GameObject::destroyImmediate(&parent);
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
    Log::reset();
}
BENCHMARK(BM_DestroySiblingsOneByOne)
    ->RangeMultiplier(4)
    ->Range(1000, 16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_HideOneAmongManyRoutines(benchmark::State& state) {
    Log::setQuiet(true);
    Engine e;
    const int count = int(state.range(0));
    GameObject& parent = busyChildren(count);
    GameObject& hidden = *parent.children().front();
    for (auto _ : state) {
        hidden.setActive(false);
        hidden.setActive(true);
    }
    state.SetComplexityN(count);
    Log::reset();
}
BENCHMARK(BM_HideOneAmongManyRoutines)
    ->RangeMultiplier(4)
    ->Range(1000, 16000)
    ->Unit(benchmark::kNanosecond)
    ->Complexity();

}  // namespace
