#pragma once
// The conversion of a component to a class it may be, as a dynamic cast gives it, looked up from
// the component's own class after the first time. A dynamic cast that fails compares class names
// along the whole chain of bases, and component look-ups and the UI walks run many every frame.

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace engine {

template <class T, class From>
T* componentCast(From* from) {
    if (!from) return nullptr;
    // The place of the T part inside an object of a given class is the same for every object of
    // that class; kNone marks a class that is no T. One table per thread: no locking.
    constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*from);
    auto it = offsets.find(type);
    if (it == offsets.end()) {
        T* to = dynamic_cast<T*>(from);
        std::ptrdiff_t offset =
            to ? reinterpret_cast<const char*>(to) - reinterpret_cast<const char*>(from) : kNone;
        it = offsets.emplace(type, offset).first;
    }
    if (it->second == kNone) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(from) + it->second);
}

}  // namespace engine
