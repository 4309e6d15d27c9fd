#include "platform/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Engine* engine = Engine::currentOrNull();
    if (!engine || !owner_ || destroyed_) return;
    if (!owner_->activeInHierarchy() || engine->constructing()) return;
    if (enabled)
        engine->activateComponent(*this);
    else if (enableCalled_)
        engine->disableComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && !destroyed_ && enableCalled_ && owner_->activeInHierarchy();
}

RoutineId Component::startRoutine(Routine routine) {
    return Engine::current().startRoutine(*this, std::move(routine));
}
void Component::stopRoutine(RoutineId id) {
    Engine::current().stopRoutine(id);
}
void Component::stopAllRoutines() {
    Engine::current().stopRoutinesOf(*this);
}

DelayedCallId Component::invoke(std::function<void()> call, double seconds) {
    return Engine::current().invoke(*this, std::move(call), seconds, -1);
}
DelayedCallId Component::invokeRepeating(std::function<void()> call, double seconds, double interval) {
    return Engine::current().invoke(*this, std::move(call), seconds, interval);
}
void Component::cancelInvoke(DelayedCallId id) {
    Engine::current().cancelInvoke(id);
}
void Component::cancelInvoke() {
    Engine::current().cancelInvokesOf(*this);
}
bool Component::isInvoking() const {
    return Engine::current().isInvoking(*this);
}

std::string Component::typeNameOf(const std::type_info& type) {
    const char* mangled = type.name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Drop namespaces: step names read as "Class.step".
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
