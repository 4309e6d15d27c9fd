/*
 * Carries calls both ways between a plug-in object and its proxy. Incoming callbacks are logged,
 * then matched by name and parameter types against the proxy's table, whose row receives them.
 * Outgoing calls turn a JavaException into a failure recorded on the proxy, which nothing here
 * clears again. A mutex-guarded list of proxies, joined at construction and left at destruction,
 * serves lookups by interface and number.
 */
#include "ads/core/bridge/PluginProxy.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/core/Log.h"
#include "platform/java/JavaCallLog.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaInstance.h"
#include "platform/java/JavaPlayer.h"

namespace muster {

namespace {
// The live proxies, for `find`. Each proxy joins at construction and leaves at destruction, so
// the list empties with the engine that owns them.
struct Live {
    std::mutex mutex;
    std::vector<PluginProxy*> proxies;
};
Live& live() {
    // Built on first use, inside the first proxy's constructor, so the list exists before any
    // proxy joins it.
    static Live l;
    return l;
}
}  // namespace

PluginProxy::PluginProxy(std::string interfaceName, std::span<const Callback> callbacks)
    : engine::JavaProxy(std::move(interfaceName)), callbacks_(callbacks) {
    std::lock_guard lock(live().mutex);
    live().proxies.push_back(this);
}

PluginProxy::~PluginProxy() {
    // Detaching comes first, while the callback table and the other members of this class still
    // exist.
    detach();
    std::lock_guard lock(live().mutex);
    std::erase(live().proxies, this);
}

int PluginProxy::number() const {
    return javaSide()->number();
}

const PluginProxy::Callback* PluginProxy::callbackNamed(std::string_view method) const {
    auto it = std::find_if(callbacks_.begin(), callbacks_.end(),
                           [method](const Callback& c) { return c.method == method; });
    return it == callbacks_.end() ? nullptr : &*it;
}

PluginProxy* PluginProxy::find(std::string_view interfaceName, int number) {
    // The lock covers the search only; the returned pointer is not owned and is valid only as long
    // as the proxy lives.
    std::lock_guard lock(live().mutex);
    for (PluginProxy* proxy : live().proxies)
        if (proxy->interfaceName() == interfaceName && proxy->number() == number) return proxy;
    return nullptr;
}

std::optional<std::string> PluginProxy::optionalText(const engine::JavaValue& value) {
    if (value.type() != engine::JavaValue::Type::Text) return std::nullopt;
    return value.text();
}

const std::string& PluginProxy::textOrEmpty(const engine::JavaValue& value) {
    // Static, so the reference stays valid after the return. In the text case the reference points
    // into the argument, so a receiver that keeps it longer must copy it.
    static const std::string kAbsent;
    return value.type() == engine::JavaValue::Type::Text ? value.text() : kAbsent;
}

engine::JavaValue PluginProxy::invoke(std::string_view method, const engine::JavaArgs& args) {
    engine::JavaCallLog::reportCallback(interfaceName(), number(), method, args);
    for (const Callback& row : callbacks_) {
        // A name match with other parameter types does not end the search, so a table may hold
        // overloads of one method as separate rows.
        if (row.method != method || !engine::matches(row.params, args)) continue;
        row.receive(*this, args);
        return {};
    }
    engine::Log::warning(
        fmt::format("mysdk: {} has no callback {}{}", interfaceName(), method, engine::describeTypes(args)));
    return {};
}

engine::JavaObject PluginProxy::createPlugin(std::string_view className) {
    try {
        return createPluginOrThrow(className);
    } catch (const engine::JavaException&) {
        // The null object needs no special care from the caller: a later call-out on it takes the
        // null branch and reports failure.
        return {};  // logged
    }
}

engine::JavaObject PluginProxy::createPluginOrThrow(std::string_view className) {
    try {
        engine::JavaObject activity = engine::JavaPlayer::currentActivity();
        return engine::JavaObject(className, {activity, *this});
    } catch (const engine::JavaException& e) {
        // Recorded before the rethrow, so the proxy is already unavailable when the creator
        // catches the exception.
        failed(fmt::format("{}.<init>", className), e.what());
        throw;
    }
}

bool PluginProxy::callOut(const engine::JavaObject& plugin, std::string_view method,
                          const engine::JavaArgs& args) {
    if (plugin.isNull()) {
        failed(method, "no plug-in object");
        return false;
    }
    try {
        plugin.call(method, args);
        return true;
    } catch (const engine::JavaException& e) {
        failed(method, e.what());
        return false;
    }
}

bool PluginProxy::callOutForAnswer(const engine::JavaObject& plugin, std::string_view method,
                                   const engine::JavaArgs& args) {
    if (plugin.isNull()) {
        failed(method, "no plug-in object");
        return false;
    }
    try {
        // A false result may be the plug-in's own answer or a failed call; only the failure also
        // makes available() false.
        return plugin.call<bool>(method, args);
    } catch (const engine::JavaException& e) {
        failed(method, e.what());
        return false;
    }
}

void PluginProxy::failed(std::string_view what, std::string_view why) {
    // Set ahead of the early return, so every failure marks the proxy, while only the first writes
    // a line.
    available_ = false;
    if (failureLogged_) return;
    failureLogged_ = true;
    engine::Log::error(fmt::format("mysdk: {} unavailable: {} failed: {}", interfaceName(), what, why));
}

}  // namespace muster
