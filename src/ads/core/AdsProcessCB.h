#pragma once
// The main-thread callback queue of the ads layer. Plug-in callback threads and main-thread code
// post work here, with or without a delay; every frame the queue runs the entries that are due,
// in posting order. Delays follow the wall clock (UTC, whole milliseconds) and not the game
// clock, so they also run while the game stands still behind an ad. The list is process-wide and
// guarded by its lock; one queue object in the services scene drives it.

#include <cstdint>
#include <functional>

#include "platform/scene/Component.h"

namespace muster {

// One queued entry.
struct AdsCBPro {
    std::function<void()> cb;
    int64_t timeDelay = 0;  // milliseconds; 0: the next pass
    int64_t tAddCb = 0;     // UTC milliseconds when posted
};

class AdsProcessCB : public engine::Component {
  public:
    // The registered queue object; throws when none is registered (the services scene must hold one).
    static AdsProcessCB& Instance();
    // Whether a queue object is registered.
    static bool Exists();
    // Posts from a plug-in callback thread: with no queue object registered the report cannot be
    // run, so it is dropped with an error in the log instead of failing the thread. True when queued.
    static bool EnqueueFromPlugin(std::function<void()> action, float seconds = 0);

    // Runs `action` on the main thread at the next pass, or once `time` seconds have passed.
    void Enqueue(std::function<void()> action);
    void Enqueue(std::function<void()> action, float time);

    // Entries waiting to run (for the driver's stats).
    static size_t queued();

    void awake() override;
    void update() override;
    void onDestroy() override;

  private:
    // False, posting nothing, when `onlyWithQueueObject` and no queue object is registered.
    static bool post(std::function<void()> action, float seconds, bool onlyWithQueueObject);
    // Runs the due entries of one pass.
    void runPass();
    int64_t tcurr = 0;
};

}  // namespace muster
