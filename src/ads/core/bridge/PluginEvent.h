#pragma once
// How a bridge receives a plug-in callback for one of its static events, on the plug-in's thread:
// with nobody listening the callback is dropped there (no allocation, no queue entry, no log);
// otherwise its values are captured and one action is posted to the ads layer's main-thread queue,
// which raises the event there if anybody still listens. Callbacks so keep the plug-in's order.
//
// `keep` is whatever owns the event (a bridge's per-engine state): the action holds it, so the
// event outlives every action posted for it.

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "ads/core/AdsProcessCB.h"
#include "foundation/StaticEvent.h"

namespace muster {

// True when an action was posted.
template <class Owner, class... Params, class... Values>
bool postPluginEvent(const std::shared_ptr<Owner>& keep, StaticEvent<Params...>& event, Values&&... values) {
    if (!event.hasSubscribers()) return false;
    return AdsProcessCB::EnqueueFromPlugin(
        [keep, &event, captured = std::tuple<std::decay_t<Params>...>(std::forward<Values>(values)...)] {
            if (!event.hasSubscribers()) return;
            std::apply([&event](const auto&... v) { event.raise(v...); }, captured);
        });
}

}  // namespace muster
