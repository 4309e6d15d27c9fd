#pragma once
// A boxed value crossing the Java bridge: null, a text (Java String), an int, a boolean, a float,
// a long, a double (only in callbacks received: a network's paid value), or a reference to a
// Java-side object (a plug-in object, the activity, or one of our proxies). Arguments of every
// call are a list of these, and so is what a proxy receives.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class JavaInstance;
class JavaObject;
class JavaProxy;

class JavaValue {
  public:
    enum class Type { Null, Text, Int, Bool, Float, Long, Object, Double };

    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(const char* text) : value_(std::string(text)) {}
    JavaValue(std::string text) : value_(std::move(text)) {}
    JavaValue(std::string_view text) : value_(std::string(text)) {}
    JavaValue(int32_t value) : value_(value) {}
    JavaValue(int64_t value) : value_(value) {}
    JavaValue(bool value) : value_(value) {}
    JavaValue(float value) : value_(value) {}
    JavaValue(double value) : value_(value) {}
    JavaValue(std::shared_ptr<JavaInstance> object);
    template <class T>
    requires std::is_base_of_v<JavaInstance, T> JavaValue(std::shared_ptr<T> object)
        : JavaValue(std::shared_ptr<JavaInstance>(std::move(object))) {}
    JavaValue(const JavaObject& object);
    JavaValue(const JavaProxy& proxy);

    Type type() const { return Type(value_.index()); }
    bool isNull() const { return type() == Type::Null; }

    // Typed reads; a value of another type throws a JavaException (a Java cast would fail too).
    const std::string& text() const;
    int32_t intValue() const;
    bool boolValue() const;
    float floatValue() const;
    int64_t longValue() const;
    double doubleValue() const;
    // The referenced object; null for a null value.
    std::shared_ptr<JavaInstance> object() const;

    // Java's name for the type: "String", "int", "boolean", "float", "long", "Object", "double",
    // "null".
    static const char* typeName(Type type);
    // A short readable form for logs: texts quoted, objects by class and number.
    std::string describe() const;

    friend bool operator==(const JavaValue& a, const JavaValue& b) { return a.value_ == b.value_; }

  private:
    std::variant<std::monostate, std::string, int32_t, bool, float, int64_t, std::shared_ptr<JavaInstance>,
                 double>
        value_;
};

using JavaArgs = std::vector<JavaValue>;
// The parameter types of a method or constructor. A null argument matches a String or Object
// parameter, as in Java.
using JavaSignature = std::vector<JavaValue::Type>;

// True when the arguments fit the parameter types.
bool matches(const JavaSignature& params, const JavaArgs& args);
// "(String, int)" for messages.
std::string describeTypes(const JavaArgs& args);

}  // namespace engine
