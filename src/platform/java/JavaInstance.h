#pragma once
// An object on the Java side of the bridge: a stand-in plug-in object, an Android platform object,
// or the Java face of one of our proxies. Each has its class name and a number counting the
// objects made of that class (1 for the first), which tells two objects of one class apart in
// call records. `JavaStandInObject` is the form the host's stand-ins take: a table of methods.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/java/JavaValue.h"

namespace engine {

class JavaInstance {
  public:
    explicit JavaInstance(std::string className);
    virtual ~JavaInstance() = default;
    JavaInstance(const JavaInstance&) = delete;
    JavaInstance& operator=(const JavaInstance&) = delete;

    const std::string& className() const { return className_; }
    int number() const { return number_; }
    // The current activity is passed to many plug-in calls; call records leave it out.
    virtual bool isActivity() const { return false; }
    // Calls an instance method by name. Throws a JavaException when no method of that name takes
    // these arguments, or when the method itself fails. May be called from any thread.
    virtual JavaValue call(std::string_view method, const JavaArgs& args) = 0;

  private:
    std::string className_;
    int number_;
};

// A Java-side object whose methods are functions looked up by name and parameter types, so that
// overloads resolve as they would in Java. Methods are defined before the object is shared.
class JavaStandInObject : public JavaInstance {
  public:
    using Method = std::function<JavaValue(const JavaArgs&)>;
    explicit JavaStandInObject(std::string className) : JavaInstance(std::move(className)) {}

    void define(std::string method, JavaSignature params, Method body);
    JavaValue call(std::string_view method, const JavaArgs& args) override;

  private:
    struct Entry {
        std::string name;
        JavaSignature params;
        Method body;
    };
    std::vector<Entry> methods_;
};

// A `java.lang.Runnable` whose `run` calls a function: how an action is handed to a Java thread.
class JavaRunnable final : public JavaInstance {
  public:
    explicit JavaRunnable(std::function<void()> action);
    JavaValue call(std::string_view method, const JavaArgs& args) override;

  private:
    std::mutex mutex_;
    std::function<void()> action_;
};

}  // namespace engine
