#pragma once
// The full name of a class as the resource folders of popup and screen templates use it:
// namespaces joined with ".", as in "muster.PopupRate".

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace muster {

inline std::string fullTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
        name.replace(at, 2, ".");
    return name;
}

template <class T>
std::string fullTypeName() {
    return fullTypeName(typeid(T));
}

}  // namespace muster
