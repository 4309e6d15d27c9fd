#include "platform/pool/PoolManager.h"

#include <malloc.h>

#include "platform/engine/Engine.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-9;
}

PoolManager::PoolManager(Engine& engine) : engine_(engine) {
    hook_ = engine_.addFrameHook(Phase::Routines, "PoolManager.step", [this] { step(); });
}

PoolManager& PoolManager::of(Engine& engine) {
    return engine.serviceOrMake<PoolManager>();
}

PoolManager& PoolManager::current() {
    return of(Engine::current());
}

Pool& PoolManager::pool(std::string_view name) {
    auto it = pools_.find(name);
    if (it != pools_.end()) return *it->second;
    auto made = std::make_unique<Pool>(*this, std::string(name));
    Pool& ref = *made;
    pools_.emplace(std::string(name), std::move(made));
    return ref;
}

Pool* PoolManager::find(std::string_view name) {
    auto it = pools_.find(name);
    return it == pools_.end() ? nullptr : it->second.get();
}

void PoolManager::trimResting(int keepPerTemplate) {
    for (auto& [name, pool] : pools_) pool->trimResting(keepPerTemplate);
    releaseFreed();
}

void PoolManager::releaseFreed() {
    releaseDue_ = true;
}

void PoolManager::later(float seconds, std::function<void()> returnIt) {
    later_.push_back({engine_.frameTime().time + double(seconds), std::move(returnIt)});
}

void PoolManager::step() {
    // The members trimmed last frame are gone by now: hand the memory they held back to the
    // system, or the process keeps the busiest level's peak although nothing uses it.
    if (releaseDue_) {
        releaseDue_ = false;
        malloc_trim(0);
    }
    double now = engine_.frameTime().time + kTimeEpsilon;
    // Take the due entries out first: a return may schedule more.
    std::vector<Later> due;
    for (auto it = later_.begin(); it != later_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = later_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& d : due) Engine::guarded("pool return", d.call);
}

}  // namespace engine
