/*
 * Registers a Java class whose constructor and static methods do nothing, or throw when the
 * configuration lists them as failing; one shared check is built first and wrapped into a handler
 * for each method.
 */
#include "host/sandbox/GamesHelperStandIn.h"

#include <memory>
#include <string>

#include "platform/java/JavaException.h"
#include "platform/java/JavaRegistry.h"

namespace host {

void GamesHelperStandIn::install(const SandboxConfig& config) {
    using engine::JavaArgs;
    using engine::JavaValue;
    using Type = JavaValue::Type;
    // What the sandbox lets fail, by "Class.method".
    auto failIfListed = [config](const char* method) {
        // The configuration is captured by value, since the registered handlers run after install
        // has returned and look it up on each call.
        if (config.pluginFails(kClass, method))
            throw engine::JavaException("java.lang.RuntimeException",
                                        std::string(method) + " failed (sandbox plugin_failures)");
    };
    auto nothing = [failIfListed](const char* method) {
        return [failIfListed, method](const JavaArgs&) {
            failIfListed(method);
            return JavaValue();
        };
    };
    engine::JavaRegistry::define(
        engine::JavaClassDefinition(kClass)
            .constructor({},
                         [failIfListed](const JavaArgs&) {
                             // A constructor goes by its JVM name, so the entry that makes it fail
                             // ends in ".<init>".
                             failIfListed("<init>");
                             return std::make_shared<engine::JavaStandInObject>(kClass);
                         })
            .staticMethod("login", {}, nothing("login"))
            .staticMethod("submitScore", {Type::Int, Type::Text}, nothing("submitScore"))
            .staticMethod("showLeaderBoard", {}, nothing("showLeaderBoard")));
}

}  // namespace host
