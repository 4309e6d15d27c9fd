#pragma once
// Every call out across the Java bridge, as it is made: constructions (method "<init>"), instance
// methods and static methods, with the arguments minus the activity. The test driver prints them
// as `plugin` records. Calls that their class marks as counted-only (the device clock) are only
// counted. Listeners run on the calling thread, which is the main thread for nearly all calls.
// The callbacks that plug-ins make into our proxies are reported here too, marked as callbacks
// (the driver's `plugin_callback` records); those come from the plug-in's threads.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/java/JavaValue.h"

namespace engine {

struct JavaCallRecord {
    std::string className;
    int instance = 0;  // which object of the class, from 1; 0 for a static call
    std::string method;
    JavaArgs args;
    bool callback = false;  // a plug-in's call into one of our proxies; `className` is its interface
};

namespace JavaCallLog {
int addListener(std::function<void(const JavaCallRecord&)> listener);
void removeListener(int id);
// Used by the bridge: reports a call, or counts it when its class marks it counted-only.
void report(const std::string& className, int instance, std::string_view method, const JavaArgs& args);
// Used by proxies: reports a callback received by proxy `instance` of the interface.
void reportCallback(const std::string& interfaceName, int instance, std::string_view method,
                    const JavaArgs& args);
int64_t countedCalls();
void reset();
}  // namespace JavaCallLog

}  // namespace engine
