/*
 * Turns a type's runtime name into a short readable one, such as "ClipPlayer" for
 * engine::ClipPlayer.
 */
#include "platform/core/Guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string typeNameOf(const std::type_info& type) {
    const char* mangled = type.name();
    int status = 0;
    // The demangler allocates its result with malloc, hence `free`; if it fails, the mangled name
    // is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Drop namespaces: step names read as "Class.step".
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
