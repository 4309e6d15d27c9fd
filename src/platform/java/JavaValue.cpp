/*
 * Builds, reads, matches and prints the boxed values that cross the Java bridge. Each typed read
 * asks the variant for one exact alternative and ends in a shared throw when it holds another, so
 * nothing is converted. Overload matching is as strict, with null as its one exception. All of it
 * leans on type(), a plain cast of the variant's index: the Type enum and the variant's
 * alternatives must keep the same order.
 */
#include "platform/java/JavaValue.h"

#include <fmt/format.h>

#include "platform/java/JavaException.h"
#include "platform/java/JavaInstance.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaProxy.h"

namespace engine {
namespace {
[[noreturn]] void badCast(JavaValue::Type have, JavaValue::Type want) {
    throw JavaException("java.lang.ClassCastException",
                        fmt::format("{} is not {}", JavaValue::typeName(have), JavaValue::typeName(want)));
}
}  // namespace

// A null pointer leaves the variant in its empty state, so the value is Null, not an Object
// holding nothing. describe() relies on this when it dereferences the object.
JavaValue::JavaValue(std::shared_ptr<JavaInstance> object) {
    if (object) value_ = std::move(object);
}
JavaValue::JavaValue(const JavaObject& object) : JavaValue(object.instance()) {}
JavaValue::JavaValue(const JavaProxy& proxy) : JavaValue(proxy.javaSide()) {}

// The reference points into this value, so it lasts only while the value lives and is not
// reassigned. A null value throws here, unlike in object().
const std::string& JavaValue::text() const {
    if (auto* v = std::get_if<std::string>(&value_)) return *v;
    badCast(type(), Type::Text);
}
int32_t JavaValue::intValue() const {
    if (auto* v = std::get_if<int32_t>(&value_)) return *v;
    badCast(type(), Type::Int);
}
bool JavaValue::boolValue() const {
    if (auto* v = std::get_if<bool>(&value_)) return *v;
    badCast(type(), Type::Bool);
}
float JavaValue::floatValue() const {
    if (auto* v = std::get_if<float>(&value_)) return *v;
    badCast(type(), Type::Float);
}
// An Int is not widened: a value made from an int32_t throws here, even though Java would convert
// int to long.
int64_t JavaValue::longValue() const {
    if (auto* v = std::get_if<int64_t>(&value_)) return *v;
    badCast(type(), Type::Long);
}
double JavaValue::doubleValue() const {
    if (auto* v = std::get_if<double>(&value_)) return *v;
    badCast(type(), Type::Double);
}
std::shared_ptr<JavaInstance> JavaValue::object() const {
    // Null is a legal reference, so it reads as nullptr instead of a failed cast.
    if (isNull()) return nullptr;
    if (auto* v = std::get_if<std::shared_ptr<JavaInstance>>(&value_)) return *v;
    badCast(type(), Type::Object);
}

const char* JavaValue::typeName(Type type) {
    switch (type) {
        case Type::Null:
            return "null";
        case Type::Text:
            return "String";
        case Type::Int:
            return "int";
        case Type::Bool:
            return "boolean";
        case Type::Float:
            return "float";
        case Type::Long:
            return "long";
        case Type::Object:
            return "Object";
        case Type::Double:
            return "double";
    }
    // Reached only by a number outside the enum, since the switch covers each enumerator.
    return "?";
}

// The suffixes keep number types apart in logs: an int 3 prints as 3, a long as 3L, a float 1.5 as
// 1.5f.
std::string JavaValue::describe() const {
    switch (type()) {
        case Type::Null:
            return "null";
        case Type::Text:
            return fmt::format("\"{}\"", text());
        case Type::Int:
            return std::to_string(intValue());
        case Type::Bool:
            return boolValue() ? "true" : "false";
        case Type::Float:
            return fmt::format("{}f", floatValue());
        case Type::Long:
            return fmt::format("{}L", longValue());
        case Type::Object: {
            auto o = object();
            return fmt::format("{}#{}", o->className(), o->number());
        }
        case Type::Double:
            return fmt::format("{}d", doubleValue());
    }
    return "?";
}

bool matches(const JavaSignature& params, const JavaArgs& args) {
    if (params.size() != args.size()) return false;
    for (size_t i = 0; i < params.size(); ++i) {
        auto have = args[i].type();
        auto want = params[i];
        if (have == want) continue;
        // For (Text, Int), the arguments (null, 3) fit, but (3, null) do not, because null never
        // stands for a primitive.
        if (have == JavaValue::Type::Null &&
            (want == JavaValue::Type::Text || want == JavaValue::Type::Object))
            continue;
        return false;
    }
    return true;
}

// Null arguments show as "null", since their intended type is unknown; an empty list gives "()".
std::string describeTypes(const JavaArgs& args) {
    std::string out = "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += JavaValue::typeName(args[i].type());
    }
    return out + ")";
}

}  // namespace engine
