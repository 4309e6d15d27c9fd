#pragma once
// A proxy: an object of ours that implements a named Java interface, so that a plug-in can call
// us back by method name. The plug-in calls from its own threads, never the main thread; calls to
// one proxy run one at a time and in the order made. A proxy that touches shared state posts to
// the main-thread dispatcher first. Once detached (at the latest when destroyed), calls still
// made from the Java side are dropped.

#include <memory>
#include <string>
#include <string_view>

#include "platform/java/JavaValue.h"

namespace engine {

class JavaInstance;

class JavaProxy {
  public:
    explicit JavaProxy(std::string interfaceName);
    virtual ~JavaProxy();
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;

    const std::string& interfaceName() const { return interfaceName_; }
    // The Java face of the proxy, to pass as an argument (a JavaValue made from the proxy is it).
    const std::shared_ptr<JavaInstance>& javaSide() const { return javaSide_; }
    // Stops calls from reaching `invoke`; waits for a call in progress. A subclass with state of
    // its own calls this first in its destructor.
    void detach();

  protected:
    // One call of the interface by method name. Unknown methods should throw a JavaException.
    virtual JavaValue invoke(std::string_view method, const JavaArgs& args) = 0;

  private:
    class Face;
    std::string interfaceName_;
    std::shared_ptr<JavaInstance> javaSide_;
};

}  // namespace engine
