/*
 * Passes each reported bridge call to the registered listeners, or only counts it when the
 * registry marks the method as counted-only. Both report functions meet in `tell`, which builds
 * one record and hands it to a copy of the listener list. A mutex guards the list, while two
 * atomic counters can be read without it.
 */
#include "platform/java/JavaCallLog.h"

#include <atomic>
#include <mutex>

#include "platform/core/Teardown.h"
#include "platform/java/JavaInstance.h"
#include "platform/java/JavaRegistry.h"

namespace engine::JavaCallLog {
namespace {
struct State {
    std::mutex mutex;
    std::vector<std::pair<int, std::function<void(const JavaCallRecord&)>>> listeners;
    int nextId = 1;
    std::atomic<size_t> listening{0};  // listeners.size(), so a call with none takes no lock
    std::atomic<int64_t> counted{0};
};
// Built on first use, so a static initialiser in another source file can add a listener before
// this file's own statics have run.
State& state() {
    static State s;
    return s;
}
// Listeners and counts belong to one run of the engine.
[[maybe_unused]] const bool kResets = Teardown::add([] { reset(); });
}  // namespace

int addListener(std::function<void(const JavaCallRecord&)> listener) {
    std::lock_guard lock(state().mutex);
    int id = state().nextId++;
    state().listeners.emplace_back(id, std::move(listener));
    state().listening = state().listeners.size();
    return id;
}

// An unknown id removes nothing. A `tell` that has already copied the list still calls the removed
// listener for that record.
void removeListener(int id) {
    std::lock_guard lock(state().mutex);
    std::erase_if(state().listeners, [id](auto& entry) { return entry.first == id; });
    state().listening = state().listeners.size();
}

namespace {
void tell(const std::string& className, int instance, std::string_view method, const JavaArgs& args,
          bool callback) {
    if (state().listening == 0) return;
    std::vector<std::function<void(const JavaCallRecord&)>> listeners;
    {
        // The list is copied under the lock and called after it is released, so a listener may add
        // or remove listeners, or make a bridge call itself, without blocking on this mutex.
        std::lock_guard lock(state().mutex);
        for (auto& [id, listener] : state().listeners) listeners.push_back(listener);
    }
    // The last listener may have gone between the unlocked check above and the copy.
    if (listeners.empty()) return;
    JavaCallRecord record{className, instance, std::string(method), {}, callback};
    for (auto& arg : args) {
        auto object = arg.type() == JavaValue::Type::Object ? arg.object() : nullptr;
        // Later arguments move up: a call with (activity, "x", 3) is recorded as ("x", 3).
        if (object && object->isActivity()) continue;
        record.args.push_back(arg);
    }
    for (auto& listener : listeners) listener(record);
}
}  // namespace

void report(const std::string& className, int instance, std::string_view method, const JavaArgs& args) {
    if (JavaRegistry::isCountedOnly(className, method)) {
        ++state().counted;
        return;
    }
    tell(className, instance, method, args, false);
}

void reportCallback(const std::string& interfaceName, int instance, std::string_view method,
                    const JavaArgs& args) {
    tell(interfaceName, instance, method, args, true);
}

int64_t countedCalls() {
    return state().counted.load();
}

void reset() {
    std::lock_guard lock(state().mutex);
    state().listeners.clear();
    // `nextId` is left as it is, so an id handed out before a reset can't remove a listener added
    // after it.
    state().listening = 0;
    state().counted = 0;
}

}  // namespace engine::JavaCallLog
