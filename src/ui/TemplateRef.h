#pragma once
// A popup or screen template named in a manager's list: its resource path and the class of the
// component at its root, so that a manager can ask "is this template a T?" without building it.
// The class travels as a throwable null pointer, whose catch clauses follow the class's bases.

#include <functional>
#include <string>

namespace muster {

struct TemplateRef {
    std::string path;
    std::function<void()> raiseRootType;

    template <class Root>
    static TemplateRef of(std::string path) {
        return {std::move(path), [] { throw static_cast<Root*>(nullptr); }};
    }
    // Whether the root component is a T or derives from it.
    template <class T>
    bool is() const {
        if (!raiseRootType) return false;
        try {
            raiseRootType();
        } catch (T*) {
            return true;
        } catch (...) {
        }
        return false;
    }
};

}  // namespace muster
