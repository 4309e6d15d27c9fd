#pragma once
// The base of every plug-in proxy: an object of ours that implements a plug-in's Java callback
// interface and holds the plug-in object it made. Callbacks are dispatched through the proxy's
// table of callbacks (Java method name and parameter types → receiving function); each one that
// arrives is reported to the Java call log (the driver's `plugin_callback` records: the method,
// the interface, the proxy's number and the arguments), and an unknown method or wrong argument
// types give a warning line, never an exception. A null String reads as absent.
//
// Call-outs go through the base too, so that a plug-in that cannot be made, or a method that
// fails, makes the network unavailable instead of stopping its caller: one error line per proxy,
// later failures are quiet, and a call that wanted an answer reads false.
//
// Live proxies can be found by interface and number, so the test driver can deliver a callback
// as that object's plug-in thread would.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/java/JavaObject.h"
#include "platform/java/JavaProxy.h"
#include "platform/java/JavaValue.h"

namespace muster {

class PluginProxy : public engine::JavaProxy {
  public:
    // One callback of the interface. `receive` runs on the plug-in's thread with arguments that
    // match `params`; it gets the proxy it was sent to.
    struct Callback {
        std::string_view method;
        engine::JavaSignature params;
        void (*receive)(PluginProxy& self, const engine::JavaArgs& args);
    };

    // `callbacks` must outlive the proxy (a static table).
    PluginProxy(std::string interfaceName, std::span<const Callback> callbacks);
    ~PluginProxy() override;

    // Which proxy of its interface this is (1 for the first): the `instance` of its records.
    int number() const;
    std::span<const Callback> callbacks() const { return callbacks_; }
    // The first row of that name, or null.
    const Callback* callbackNamed(std::string_view method) const;
    // Whether the plug-in object was made and no call-out has failed.
    bool available() const { return available_; }

    // The live proxy of that interface and number, or null. Main thread.
    static PluginProxy* find(std::string_view interfaceName, int number);

    // Reading callback arguments: a null String is absent; `textOrEmpty` reads it as an empty
    // text, without a copy.
    static std::optional<std::string> optionalText(const engine::JavaValue& value);
    static const std::string& textOrEmpty(const engine::JavaValue& value);

  protected:
    // Makes the plug-in object of `className` with the current activity and this proxy as its
    // constructor's arguments. On failure: one error line, the proxy unavailable, a null object.
    engine::JavaObject createPlugin(std::string_view className);
    // The same for a creator that wants the failure: the error line, then the JavaException again.
    engine::JavaObject createPluginOrThrow(std::string_view className);
    // Calls `method` on `plugin`. A failure (or a null plug-in) is an error line the first time and
    // leaves the proxy unavailable; the call then does nothing. True when the call went through.
    bool callOut(const engine::JavaObject& plugin, std::string_view method, const engine::JavaArgs& args);
    // The same for a method with a boolean answer; false when the call failed.
    bool callOutForAnswer(const engine::JavaObject& plugin, std::string_view method,
                          const engine::JavaArgs& args);

  private:
    engine::JavaValue invoke(std::string_view method, const engine::JavaArgs& args) final;
    void failed(std::string_view what, std::string_view why);

    std::span<const Callback> callbacks_;
    bool available_ = true;
    bool failureLogged_ = false;
};

}  // namespace muster
