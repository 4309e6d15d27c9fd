#pragma once
// Steps that may throw run guarded: an exception ends the step that threw it, and is logged with
// the step's name instead of escaping into the frame. A component's steps are named
// "Class.step"; the name is made only when a step throws, as demangling a class name costs more
// than most steps.

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/core/Handle.h"
#include "platform/core/Log.h"

namespace engine {

// The class name of a type, without its namespaces.
std::string typeNameOf(const std::type_info& type);

// Runs `call`; an exception is reported under the name that `name()` gives, made only then.
template <class Name, class F>
void runGuarded(const Name& name, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::exception(name(), e.what());
    } catch (...) {
        Log::exception(name(), "unknown exception");
    }
}

// Runs one step of `owner`, reported as "Class.step". The type is taken before the call, as the
// step may destroy its own owner.
template <class F>
void guardedStep(const Object& owner, std::string_view step, F&& call) {
    const std::type_info& type = typeid(owner);
    runGuarded([&] { return typeNameOf(type) + "." + std::string(step); }, call);
}

}  // namespace engine
