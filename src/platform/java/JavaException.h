#pragma once
// The failure of a call across the Java bridge, as a Java exception would surface: a class that
// does not exist, a method or field with no match for the name and argument types, a result of
// another type than asked for, or an exception thrown on the Java side. Callers catch it.

#include <stdexcept>
#include <string>

namespace engine {

class JavaException : public std::runtime_error {
  public:
    // `javaClass` names the Java exception, as "java.lang.NoSuchMethodError"; `detail` says which
    // class and member the call was for.
    JavaException(std::string javaClass, const std::string& detail)
        : std::runtime_error(javaClass + ": " + detail), javaClass_(std::move(javaClass)) {}
    const std::string& javaClass() const { return javaClass_; }

  private:
    std::string javaClass_;
};

inline constexpr const char* kClassNotFound = "java.lang.ClassNotFoundException";
inline constexpr const char* kNoSuchMethod = "java.lang.NoSuchMethodError";
inline constexpr const char* kNoSuchField = "java.lang.NoSuchFieldError";
inline constexpr const char* kNullPointer = "java.lang.NullPointerException";

}  // namespace engine
