/*
 * Carries engine calls to the Java side: constructions and static members go through the registry,
 * instance calls go straight to the object held. Method calls are reported to the call log before
 * they are made, constructions after the attempt, and static field reads not at all.
 */
#include "platform/java/JavaObject.h"

#include <fmt/format.h>

#include "platform/java/JavaCallLog.h"
#include "platform/java/JavaRegistry.h"

namespace engine {

namespace java_detail {
// `convert` does no widening or narrowing: a Long result of `getCount` asked for as int32_t ends
// here, with a message that closes in "not int".
void wrongResult(const JavaValue& value, const char* wanted, std::string_view what) {
    throw JavaException(
        kNoSuchMethod, fmt::format("{} answers {}, not {}", what, JavaValue::typeName(value.type()), wanted));
}
}  // namespace java_detail

JavaValue JavaClass::callStaticValue(std::string_view method, const JavaArgs& args) const {
    // Reported before the lookup, so a call that then fails for want of a class or method is still
    // in the log.
    JavaCallLog::report(name_, 0, method, args);
    return JavaRegistry::callStatic(name_, method, args);
}

JavaValue JavaClass::getStaticValue(std::string_view field) const {
    return JavaRegistry::getStatic(name_, field);
}

JavaObject::JavaObject(std::string_view className, const JavaArgs& args) {
    std::string name(className);
    // The instance number is known only once the object exists, so the construction is reported
    // after it; a failed construction is reported with instance 0.
    try {
        instance_ = JavaRegistry::construct(name, args);
    } catch (...) {
        JavaCallLog::report(name, 0, "<init>", args);
        throw;
    }
    JavaCallLog::report(name, instance_->number(), "<init>", args);
}

std::string JavaObject::className() const {
    return instance_ ? instance_->className() : std::string();
}

std::string JavaObject::requireClass() const {
    // `className` answers an empty string for null; here that would send the registry looking for
    // a class without a name, so null throws instead.
    if (!instance_) throw JavaException(kNullPointer, "static member through a null reference");
    return instance_->className();
}

JavaValue JavaObject::callValue(std::string_view method, const JavaArgs& args) const {
    if (!instance_) throw JavaException(kNullPointer, fmt::format("{} called on a null reference", method));
    // Reporting first puts this record ahead of those for calls that the method makes in turn.
    JavaCallLog::report(instance_->className(), instance_->number(), method, args);
    return instance_->call(method, args);
}

}  // namespace engine
