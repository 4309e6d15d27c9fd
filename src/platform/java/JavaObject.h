#pragma once
// The engine side of the Java bridge: `JavaClass` reaches a class's static methods and fields by
// name, `JavaObject` holds a reference to one Java object and calls its methods by name. Arguments
// are boxed values; the result type is asked for by the caller (void, bool, int, long, float,
// text, an optional text for a String that may be null, an object, or the boxed value itself).
// Every failure surfaces as a JavaException; every call is reported to the call log.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/java/JavaException.h"
#include "platform/java/JavaInstance.h"
#include "platform/java/JavaValue.h"

namespace engine {

class JavaObject;

namespace java_detail {
// Converts a call's boxed result to the type the caller asked for; `what` names the call for the
// error. A result of another type fails as a Java call with the wrong return type would.
template <class R>
R convert(JavaValue&& value, std::string_view what);
[[noreturn]] void wrongResult(const JavaValue& value, const char* wanted, std::string_view what);
}  // namespace java_detail

class JavaClass {
  public:
    explicit JavaClass(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    JavaValue callStaticValue(std::string_view method, const JavaArgs& args = {}) const;
    template <class R = void>
    R callStatic(std::string_view method, const JavaArgs& args = {}) const {
        return java_detail::convert<R>(callStaticValue(method, args), method);
    }
    JavaValue getStaticValue(std::string_view field) const;
    template <class R>
    R getStatic(std::string_view field) const {
        return java_detail::convert<R>(getStaticValue(field), field);
    }

  private:
    std::string name_;
};

class JavaObject {
  public:
    // A null reference.
    JavaObject() = default;
    // Creates an object of the class with the constructor that takes these arguments.
    explicit JavaObject(std::string_view className, const JavaArgs& args = {});
    // Refers to an object the Java side already has.
    explicit JavaObject(std::shared_ptr<JavaInstance> instance) : instance_(std::move(instance)) {}

    bool isNull() const { return !instance_; }
    explicit operator bool() const { return !isNull(); }
    const std::shared_ptr<JavaInstance>& instance() const { return instance_; }
    // The object's class name; empty for null.
    std::string className() const;

    JavaValue callValue(std::string_view method, const JavaArgs& args = {}) const;
    template <class R = void>
    R call(std::string_view method, const JavaArgs& args = {}) const {
        return java_detail::convert<R>(callValue(method, args), method);
    }
    // Static members of the object's class, as Java allows through a reference.
    template <class R = void>
    R callStatic(std::string_view method, const JavaArgs& args = {}) const {
        return JavaClass(requireClass()).callStatic<R>(method, args);
    }
    template <class R>
    R getStatic(std::string_view field) const {
        return JavaClass(requireClass()).getStatic<R>(field);
    }

  private:
    std::string requireClass() const;
    std::shared_ptr<JavaInstance> instance_;
};

namespace java_detail {
template <class R>
R convert(JavaValue&& value, std::string_view what) {
    using T = JavaValue::Type;
    if constexpr (std::is_void_v<R>) {
        (void)value;
        (void)what;
    } else if constexpr (std::is_same_v<R, JavaValue>) {
        return std::move(value);
    } else if constexpr (std::is_same_v<R, bool>) {
        if (value.type() != T::Bool) wrongResult(value, "boolean", what);
        return value.boolValue();
    } else if constexpr (std::is_same_v<R, int32_t>) {
        if (value.type() != T::Int) wrongResult(value, "int", what);
        return value.intValue();
    } else if constexpr (std::is_same_v<R, int64_t>) {
        if (value.type() != T::Long) wrongResult(value, "long", what);
        return value.longValue();
    } else if constexpr (std::is_same_v<R, float>) {
        if (value.type() != T::Float) wrongResult(value, "float", what);
        return value.floatValue();
    } else if constexpr (std::is_same_v<R, std::string>) {
        // A null String reads as empty; ask for std::optional<std::string> to tell them apart.
        if (value.isNull()) return std::string();
        if (value.type() != T::Text) wrongResult(value, "String", what);
        return value.text();
    } else if constexpr (std::is_same_v<R, std::optional<std::string>>) {
        if (value.isNull()) return std::nullopt;
        if (value.type() != T::Text) wrongResult(value, "String", what);
        return value.text();
    } else if constexpr (std::is_same_v<R, JavaObject>) {
        if (!value.isNull() && value.type() != T::Object) wrongResult(value, "Object", what);
        return JavaObject(value.object());
    } else {
        static_assert(std::is_void_v<R>, "no Java result type for this C++ type");
    }
}
}  // namespace java_detail

}  // namespace engine
