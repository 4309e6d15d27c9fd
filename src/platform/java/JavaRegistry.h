#pragma once
// The Java classes the bridge can reach, by fully qualified name: each with its constructors,
// static methods and static fields. The host registers stand-ins for the plug-in and the Android
// platform here; a build that runs on a real Java VM puts its VM calls behind the same functions.
// Class names use Java's binary form, so a nested class reads "android.os.Build$VERSION".

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/java/JavaInstance.h"
#include "platform/java/JavaValue.h"

namespace engine {

class JavaClassDefinition {
  public:
    using Constructor = std::function<std::shared_ptr<JavaInstance>(const JavaArgs&)>;
    using StaticMethod = std::function<JavaValue(const JavaArgs&)>;
    using StaticField = std::function<JavaValue()>;

    explicit JavaClassDefinition(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    JavaClassDefinition& constructor(JavaSignature params, Constructor make);
    JavaClassDefinition& staticMethod(std::string name, JavaSignature params, StaticMethod body);
    JavaClassDefinition& staticField(std::string name, StaticField read);
    // Calls of this method (static or on an object of the class) are counted, not recorded:
    // frequent reads such as the device clock would drown the call records.
    JavaClassDefinition& countedOnly(std::string method);

  private:
    friend struct JavaRegistryAccess;
    struct Overload {
        std::string name;
        JavaSignature params;
        StaticMethod body;
    };
    std::string name_;
    std::vector<std::pair<JavaSignature, Constructor>> constructors_;
    std::vector<Overload> statics_;
    std::vector<std::pair<std::string, StaticField>> fields_;
    std::vector<std::string> countedOnly_;
};

namespace JavaRegistry {
// Adds a class, replacing one of the same name.
void define(JavaClassDefinition definition);
bool has(std::string_view className);
// Each throws a JavaException naming the class and member when there is no match.
std::shared_ptr<JavaInstance> construct(std::string_view className, const JavaArgs& args);
JavaValue callStatic(std::string_view className, std::string_view method, const JavaArgs& args);
JavaValue getStatic(std::string_view className, std::string_view field);
bool isCountedOnly(std::string_view className, std::string_view method);
// The number the next object of the class gets (1, 2, ...). Used by JavaInstance.
int nextInstanceNumber(std::string_view className);
// Forgets every class and restarts instance numbers.
void reset();
}  // namespace JavaRegistry

}  // namespace engine
