#include "platform/java/JavaProxy.h"

#include <mutex>

#include "platform/java/JavaInstance.h"

namespace engine {

// What the Java side holds of a proxy. It may outlive the proxy; from then on calls are dropped.
// The lock makes calls to one proxy run one at a time, and lets `detach` wait for one in progress.
class JavaProxy::Face final : public JavaInstance {
  public:
    Face(std::string interfaceName, JavaProxy* owner)
        : JavaInstance(std::move(interfaceName)), owner_(owner) {}

    JavaValue call(std::string_view method, const JavaArgs& args) override {
        std::lock_guard lock(mutex_);
        if (!owner_) return {};
        return owner_->invoke(method, args);
    }
    void detach() {
        std::lock_guard lock(mutex_);
        owner_ = nullptr;
    }

  private:
    std::recursive_mutex mutex_;
    JavaProxy* owner_;
};

JavaProxy::JavaProxy(std::string interfaceName)
    : interfaceName_(interfaceName), javaSide_(std::make_shared<Face>(std::move(interfaceName), this)) {}

JavaProxy::~JavaProxy() {
    detach();
}

void JavaProxy::detach() {
    static_cast<Face&>(*javaSide_).detach();
}

}  // namespace engine
