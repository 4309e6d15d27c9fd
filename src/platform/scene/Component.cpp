/*
 * Connects a component to the running engine: switching it on or off goes to the lifecycle,
 * routines and delayed calls go to its scheduler with the component as owner. Scheduler calls
 * throw when no engine runs, whereas setEnabled then just keeps the flag.
 */
#include "platform/scene/Component.h"

#include <stdexcept>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneRuntime.h"

namespace engine {

namespace {
Scheduler& scheduler() {
    SceneRuntime* runtime = SceneRuntime::currentOrNull();
    if (!runtime) throw std::logic_error("no engine is running");
    return runtime->lifecycle.scheduler();
}
}  // namespace

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SceneRuntime* runtime = SceneRuntime::currentOrNull();
    if (!runtime || !owner_ || destroyed()) return;
    Lifecycle& lifecycle = runtime->lifecycle;
    // On a hidden object or during construction only the flag changes; no lifecycle step runs from
    // here.
    if (!owner_->activeInHierarchy() || lifecycle.constructing()) return;
    if (enabled)
        lifecycle.activate(*this);
    else
        lifecycle.disable(*this);
}

bool Component::isActiveAndEnabled() const {
    // The flag alone is not enough: on() also requires that the component has reached the Enabled
    // or Started stage.
    return enabled_ && owner_ && on() && owner_->activeInHierarchy();
}

RoutineId Component::startRoutine(Routine routine) {
    Scheduler& routines = scheduler();
    if (!routine.valid()) return 0;
    // Only the object's active state counts, not enabled_. A refused routine is destroyed on
    // return without having run a line.
    if (!owner_ || !owner_->activeInHierarchy() || destroyed()) {
        Log::warning("a routine cannot start on an inactive object: " + name());
        return 0;
    }
    return routines.startRoutine(*this, std::move(routine));
}
void Component::stopRoutine(RoutineId id) {
    scheduler().stopRoutine(id);
}
void Component::stopAllRoutines() {
    // The owner is this component, so routines of other components on the same object go on.
    scheduler().stopRoutinesOf(*this);
}

DelayedCallId Component::invoke(std::function<void()> call, double seconds) {
    return scheduler().invoke(*this, std::move(call), seconds, -1);
}
DelayedCallId Component::invokeRepeating(std::function<void()> call, double seconds, double interval) {
    // A negative interval makes this a single call, just as in invoke.
    return scheduler().invoke(*this, std::move(call), seconds, interval);
}
void Component::cancelInvoke(DelayedCallId id) {
    scheduler().cancelInvoke(id);
}
void Component::cancelInvoke() {
    scheduler().cancelInvokesOf(*this);
}
bool Component::isInvoking() const {
    return scheduler().isInvoking(*this);
}

std::string Component::typeNameOf(const std::type_info& type) {
    // Without the engine:: qualifier the name would find this member and call itself for ever.
    return engine::typeNameOf(type);
}

}  // namespace engine
