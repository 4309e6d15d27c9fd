#pragma once
// The pools of the running engine, by name ("Character", "FX", "Projectile", ...), made on
// first use. It also keeps the clock of delayed returns, which run on game time in the
// engine's delayed-call phase. Each engine has one manager, gone with the engine.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/FrameHook.h"
#include "platform/pool/Pool.h"

namespace engine {

class Engine;

class PoolManager {
  public:
    explicit PoolManager(Engine& engine);
    PoolManager(const PoolManager&) = delete;
    PoolManager& operator=(const PoolManager&) = delete;

    // The engine's pools, made on first use; `current` is the running engine's.
    static PoolManager& of(Engine& engine);
    static PoolManager& current();

    Pool& pool(std::string_view name);
    Pool* find(std::string_view name);
    // Trims every pool's resting members to `keepPerTemplate` of each template.
    void trimResting(int keepPerTemplate);
    // After a trim: once the trimmed members are destroyed, the next step returns the freed
    // memory to the system.
    void releaseFreed();
    // Runs `returnIt` after `seconds` of game time.
    void later(float seconds, std::function<void()> returnIt);

  private:
    void step();
    struct Later {
        double due;
        std::function<void()> call;
    };
    Engine& engine_;
    FrameHook hook_;
    std::map<std::string, std::unique_ptr<Pool>, std::less<>> pools_;
    std::vector<Later> later_;
    bool releaseDue_ = false;
};

}  // namespace engine
