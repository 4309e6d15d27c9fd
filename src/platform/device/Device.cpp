#include "platform/device/Device.h"

#include <memory>

#include "platform/engine/Engine.h"

namespace engine {

Device& Device::of(Engine& engine) {
    if (Device* existing = engine.service<Device>()) return *existing;
    auto made = std::make_shared<Device>();
    Device& ref = *made;
    engine.provide<Device>(std::move(made));
    return ref;
}

Device& Device::current() {
    return of(Engine::current());
}

}  // namespace engine
