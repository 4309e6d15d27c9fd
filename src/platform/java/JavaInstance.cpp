/*
 * Numbers each bridge object by class and answers calls by method name, either from a table of
 * functions or, for a runnable, by accepting only `run` without arguments.
 */
#include "platform/java/JavaInstance.h"

#include "platform/java/JavaException.h"
#include "platform/java/JavaRegistry.h"

namespace engine {

// `className_` is declared before `number_`, so it is already set when the number is drawn; the
// parameter has been moved from by then.
JavaInstance::JavaInstance(std::string className)
    : className_(std::move(className)), number_(JavaRegistry::nextInstanceNumber(className_)) {}

void JavaStandInObject::define(std::string method, JavaSignature params, Method body) {
    methods_.push_back({std::move(method), std::move(params), std::move(body)});
}

JavaValue JavaStandInObject::call(std::string_view method, const JavaArgs& args) {
    // Entries are tried in the order they were defined, so when two fit the same arguments the
    // earlier one wins.
    for (auto& entry : methods_)
        if (entry.name == method && matches(entry.params, args)) return entry.body(args);
    throw JavaException(kNoSuchMethod, className() + "." + std::string(method) + describeTypes(args));
}

JavaRunnable::JavaRunnable(std::function<void()> action)
    : JavaInstance("java.lang.Runnable"), action_(std::move(action)) {}

JavaValue JavaRunnable::call(std::string_view method, const JavaArgs& args) {
    if (method != "run" || !args.empty())
        throw JavaException(kNoSuchMethod, className() + "." + std::string(method) + describeTypes(args));
    // Held while the action runs, so runs from two threads don't overlap; the action must not run
    // this same runnable again. An empty function does nothing.
    std::lock_guard lock(mutex_);
    if (action_) action_();
    return {};
}

}  // namespace engine
