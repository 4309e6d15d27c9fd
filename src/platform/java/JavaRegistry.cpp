/*
 * Keeps class definitions by name and answers constructions, static calls and static field reads
 * from them. A definition is filled through chained calls, then `define` makes it constant and
 * shared. A lookup copies the shared pointer under the lock and runs the function it finds after
 * releasing it. Instance numbers are counted by class name alone, whether or not that class is
 * defined.
 */
#include "platform/java/JavaRegistry.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/core/Teardown.h"
#include "platform/java/JavaException.h"

namespace engine {

// This and the other adders return the definition itself so that calls can be chained. The order
// of adding matters, because lookups take the first entry that fits.
JavaClassDefinition& JavaClassDefinition::constructor(JavaSignature params, Constructor make) {
    constructors_.emplace_back(std::move(params), std::move(make));
    return *this;
}
JavaClassDefinition& JavaClassDefinition::staticMethod(std::string name, JavaSignature params,
                                                       StaticMethod body) {
    statics_.push_back({std::move(name), std::move(params), std::move(body)});
    return *this;
}
JavaClassDefinition& JavaClassDefinition::staticField(std::string name, StaticField read) {
    fields_.emplace_back(std::move(name), std::move(read));
    return *this;
}
JavaClassDefinition& JavaClassDefinition::countedOnly(std::string method) {
    countedOnly_.push_back(std::move(method));
    return *this;
}

// Gives the functions below read-only access to a definition's lists, by reference so that no list
// is copied.
struct JavaRegistryAccess {
    static const auto& constructors(const JavaClassDefinition& d) { return d.constructors_; }
    static const auto& statics(const JavaClassDefinition& d) { return d.statics_; }
    static const auto& fields(const JavaClassDefinition& d) { return d.fields_; }
    static const auto& countedOnly(const JavaClassDefinition& d) { return d.countedOnly_; }
};

namespace JavaRegistry {
namespace {
using Access = JavaRegistryAccess;
struct State {
    std::mutex mutex;
    // `std::less<>` lets `find` search with a string_view without building a string first.
    std::map<std::string, std::shared_ptr<const JavaClassDefinition>, std::less<>> classes;
    std::map<std::string, int, std::less<>> instanceCounts;
};
State& state() {
    static State s;
    return s;
}
// The classes and instance numbers belong to one run of the engine, so a second launch in the
// same process numbers its plug-in objects from 1 again.
[[maybe_unused]] const bool kResets = Teardown::add([] { reset(); });
// Definitions are immutable once registered, so calls run outside the lock: a stand-in may
// construct further objects or call other classes from inside a call.
std::shared_ptr<const JavaClassDefinition> find(std::string_view className) {
    std::lock_guard lock(state().mutex);
    auto it = state().classes.find(className);
    return it == state().classes.end() ? nullptr : it->second;
}
// For callers that can't go on without the class; `has` and `isCountedOnly` use `find`, since an
// unknown class is an ordinary answer there.
std::shared_ptr<const JavaClassDefinition> require(std::string_view className) {
    auto definition = find(className);
    if (!definition) throw JavaException(kClassNotFound, std::string(className));
    return definition;
}
}  // namespace

void define(JavaClassDefinition definition) {
    auto shared = std::make_shared<const JavaClassDefinition>(std::move(definition));
    std::lock_guard lock(state().mutex);
    // Defining a name again replaces the whole definition; overloads of the old one are not merged
    // in. The key comes from `shared` because the parameter has been moved from.
    state().classes[shared->name()] = shared;
}

bool has(std::string_view className) {
    return find(className) != nullptr;
}

std::shared_ptr<JavaInstance> construct(std::string_view className, const JavaArgs& args) {
    // This local pointer keeps the definition alive while `make` runs, even if the class is
    // replaced or the registry reset meanwhile.
    auto definition = require(className);
    for (auto& [params, make] : Access::constructors(*definition))
        if (matches(params, args)) {
            auto made = make(args);
            // Turning null into an exception here lets `JavaObject` read the new object's number
            // without a check.
            if (!made) throw JavaException(kNullPointer, std::string(className) + ".<init> made no object");
            return made;
        }
    throw JavaException(kNoSuchMethod, std::string(className) + ".<init>" + describeTypes(args));
}

JavaValue callStatic(std::string_view className, std::string_view method, const JavaArgs& args) {
    auto definition = require(className);
    // Name and argument types must both fit: a known name with other argument types fails just as
    // an unknown name does.
    for (auto& overload : Access::statics(*definition))
        if (overload.name == method && matches(overload.params, args)) return overload.body(args);
    throw JavaException(kNoSuchMethod, std::string(className) + "." + std::string(method) +
                                           describeTypes(args) + " (static)");
}

JavaValue getStatic(std::string_view className, std::string_view field) {
    auto definition = require(className);
    // The reader function runs on each access, so a field can give a different value from one read
    // to the next.
    for (auto& [name, read] : Access::fields(*definition))
        if (name == field) return read();
    throw JavaException(kNoSuchField, std::string(className) + "." + std::string(field));
}

bool isCountedOnly(std::string_view className, std::string_view method) {
    auto definition = find(className);
    // Answering false for an unknown class means the call is still reported to listeners before it
    // fails.
    if (!definition) return false;
    auto& counted = Access::countedOnly(*definition);
    return std::find(counted.begin(), counted.end(), method) != counted.end();
}

int nextInstanceNumber(std::string_view className) {
    std::lock_guard lock(state().mutex);
    auto it = state().instanceCounts.find(className);
    // A new class starts at 0 and is raised before the return, so its objects get 1, 2, 3. Finding
    // and raising under one lock keeps two threads from drawing the same number.
    if (it == state().instanceCounts.end())
        it = state().instanceCounts.emplace(std::string(className), 0).first;
    return ++it->second;
}

void reset() {
    std::lock_guard lock(state().mutex);
    // Only the registry's own references go; a call in progress finishes with the definition it
    // holds. Classes must be defined again before the next lookup.
    state().classes.clear();
    state().instanceCounts.clear();
}

}  // namespace JavaRegistry
}  // namespace engine
