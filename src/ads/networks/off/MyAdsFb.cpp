/*
 * Sends show and hide calls to the plug-in and turns its two load callbacks into events on the
 * main thread. A callback runs its row of the table, and raiseLater posts an action that shares
 * ownership of the events and can therefore outlive the proxy. The sender pointer kept with the
 * events tells that action whether the proxy still exists.
 */
#include "ads/networks/off/MyAdsFb.h"

#include "ads/core/AdsProcessCB.h"
#include "platform/core/Log.h"

namespace muster {

namespace {
using engine::JavaArgs;
using T = engine::JavaValue::Type;
using Event = StaticEvent<MyAdsFb&>;

// Posts the raise of `event` (a member of the proxy's events) when it has listeners.
void raiseLater(PluginProxy& self, Event MyAdsFbEvents::*event) {
    const std::shared_ptr<MyAdsFbEvents>& events = static_cast<MyAdsFb&>(self).sharedEvents();
    // Spares a post nobody would hear; the action tests again, as listeners may have left before
    // it runs.
    if (!((*events).*event).hasSubscribers()) return;
    AdsProcessCB::EnqueueFromPlugin([events, event] {
        Event& raised = (*events).*event;
        if (events->sender && raised.hasSubscribers()) raised.raise(*events->sender);
    });
}

void onNativeLoaded(PluginProxy& self, const JavaArgs&) {
    raiseLater(self, &MyAdsFbEvents::HandleOnNativeLoaded);
}
void onNativeLoadFail(PluginProxy& self, const JavaArgs&) {
    raiseLater(self, &MyAdsFbEvents::HandleOnNativeLoadFail);
}

const PluginProxy::Callback kCallbacks[] = {
    {"onNativeLoaded", {}, onNativeLoaded},
    {"onNativeLoadFail", {T::Text}, onNativeLoadFail},
};
}  // namespace

std::span<const PluginProxy::Callback> MyAdsFb::callbackTable() {
    return kCallbacks;
}

MyAdsFb::MyAdsFb() : PluginProxy(IFMyAdsFbName, kCallbacks), events_(std::make_shared<MyAdsFbEvents>()) {
    engine::Log::info("mysdk: MyAdsFb 1");
    events_->sender = this;
    myAdsFb_ = createPluginOrThrow(MyAdsFbName);
    engine::Log::info("mysdk: MyAdsFb 2");
}

MyAdsFb::~MyAdsFb() {
    detach();
    // An action still queued now finds no sender and raises nothing, instead of handing listeners
    // a destroyed proxy.
    events_->sender = nullptr;
}

void MyAdsFb::showNative(const std::string& nativeId, float x, float y, float w, float h) {
    callOut(myAdsFb_, "showNative", {nativeId, x, y, w, h});
}

void MyAdsFb::hideNative() {
    callOut(myAdsFb_, "hideNative", {});
}

}  // namespace muster
