#pragma once
// Process-wide state of the services layer that must start afresh with every engine: caches,
// static events, wait lists. Each kind lives as a service of the running engine, made on first
// use, so tearing the engine down resets it and a test can launch, quit and launch again.
// Main thread only.

#include <memory>

#include "platform/engine/Engine.h"

namespace muster {

template <class T>
T& perEngine() {
    return engine::Engine::current().serviceOrMake<T>();
}

}  // namespace muster
