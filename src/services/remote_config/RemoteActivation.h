#pragma once
// What the analytics component does once its remote-configuration fetch has completed: when the
// fetch succeeded it activates the fetched values and, on the activation's completion, parses
// them (`parserConfig`) into the ad policy, the adapters, the billboard and audio managers, the
// start-up controller and the settings store, then raises `CBGetconfig`. A failed fetch is only
// logged: the values stored by earlier runs stay in force, and nothing retries.
//
// The parse reads its sections in one fixed order under one guard: the first error (a malformed
// value, an absent component that a step needs) is logged as "mysdk: fir ex=" with its
// description, and every later step is skipped; what was written before stays.

#include <cstdint>
#include <functional>
#include <string_view>

#include "foundation/StaticEvent.h"

namespace muster {

class RemoteReads;

class RemoteActivation {
  public:
    // The component's creation and fetch-request times (UTC ms), for the timing events.
    struct Times {
        int64_t created = 0;
        int64_t fetchStarted = 0;
    };

    // The fetch task completed. `alive` tells whether the component still exists when the
    // activation completes.
    static void fetchRemote(std::function<bool()> alive, std::function<Times()> times);
    // The parse of every section, over the running remote configuration.
    static void parserConfig();
    static void parserConfig(const RemoteReads& remote);
    // Raised after each parse; nothing subscribes in the app.
    static StaticEvent<>& CBGetconfig();
};

}  // namespace muster
