#include "host/sandbox/GamesHelperStandIn.h"

#include <memory>

#include "platform/java/JavaRegistry.h"

namespace host {

void GamesHelperStandIn::install() {
    using engine::JavaArgs;
    using engine::JavaValue;
    using Type = JavaValue::Type;
    auto nothing = [](const JavaArgs&) { return JavaValue(); };
    engine::JavaRegistry::define(
        engine::JavaClassDefinition(kClass)
            .constructor({},
                         [](const JavaArgs&) { return std::make_shared<engine::JavaStandInObject>(kClass); })
            .staticMethod("login", {}, nothing)
            .staticMethod("submitScore", {Type::Int, Type::Text}, nothing)
            .staticMethod("showLeaderBoard", {}, nothing));
}

}  // namespace host
