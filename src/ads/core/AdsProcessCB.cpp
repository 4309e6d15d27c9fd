#include "ads/core/AdsProcessCB.h"

#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "foundation/SdkUtil.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace muster {

namespace {
constexpr const char* kMissingQueue =
    "AdsProcessCB could not find the queue object. Please ensure you have added the main-thread executor "
    "object (AdsProcessCB) to your scene.";

struct QueueState {
    std::mutex queueLock;  // guards _executionQueue and _instance
    // Due entries leave from the front: a burst of callbacks posted in one frame runs in one pass
    // without moving the rest of the list for each.
    std::deque<AdsCBPro> _executionQueue;
    AdsProcessCB* _instance = nullptr;
};

QueueState& state() {
    static QueueState s;
    return s;
}

// Empties the process-wide list when the engine that ran it goes, so the next launch starts clean;
// while it lives, the list's entries count among the engine's queued work (the driver's `stats`).
struct QueueReset {
    explicit QueueReset(engine::Engine& engine) {
        engine.addStatsCounter("queued", [] { return long(AdsProcessCB::queued()); });
    }
    ~QueueReset() {
        std::lock_guard lock(state().queueLock);
        state()._executionQueue.clear();
    }
};

// Once per engine.
void armReset() {
    if (engine::Engine* e = engine::Engine::currentOrNull()) e->serviceOrMake<QueueReset>();
}
}  // namespace

AdsProcessCB& AdsProcessCB::Instance() {
    std::lock_guard lock(state().queueLock);
    if (!state()._instance) throw std::runtime_error(kMissingQueue);
    return *state()._instance;
}

bool AdsProcessCB::Exists() {
    std::lock_guard lock(state().queueLock);
    return state()._instance != nullptr;
}

bool AdsProcessCB::EnqueueFromPlugin(std::function<void()> action, float seconds) {
    if (!post(std::move(action), seconds, true)) {
        engine::Log::error(kMissingQueue);
        return false;
    }
    return true;
}

void AdsProcessCB::Enqueue(std::function<void()> action) {
    post(std::move(action), 0, false);
}

void AdsProcessCB::Enqueue(std::function<void()> action, float time) {
    post(std::move(action), time, false);
}

bool AdsProcessCB::post(std::function<void()> action, float seconds, bool onlyWithQueueObject) {
    AdsCBPro entry;
    entry.cb = std::move(action);
    // The product is taken in single precision, as the delay is given, then truncated toward
    // zero: 0.7 s is 700 ms, 0.1009 s is 100 ms.
    entry.timeDelay = int64_t(seconds * 1000.0f);
    // Only a delay needs the posting time; an entry for the next pass leaves the clock (and the
    // engine) unread, as plug-in threads post those.
    if (entry.timeDelay != 0) entry.tAddCb = SdkUtil::CurrentTimeMilis();
    std::lock_guard lock(state().queueLock);
    if (onlyWithQueueObject && !state()._instance) return false;
    state()._executionQueue.push_back(std::move(entry));
    return true;
}

size_t AdsProcessCB::queued() {
    std::lock_guard lock(state().queueLock);
    return state()._executionQueue.size();
}

void AdsProcessCB::awake() {
    armReset();
    std::lock_guard lock(state().queueLock);
    if (!state()._instance) state()._instance = this;
}

void AdsProcessCB::onDestroy() {
    std::lock_guard lock(state().queueLock);
    if (state()._instance == this) state()._instance = nullptr;
}

void AdsProcessCB::update() {
    runPass();
}

void AdsProcessCB::runPass() {
    {
        std::lock_guard lock(state().queueLock);
        if (state()._executionQueue.empty()) return;
    }
    tcurr = SdkUtil::CurrentTimeMilis();
    size_t position = 0;
    for (;;) {
        AdsCBPro due;
        {
            std::lock_guard lock(state().queueLock);
            auto& list = state()._executionQueue;
            while (position < list.size()) {
                const AdsCBPro& entry = list[position];
                if (entry.timeDelay == 0 || tcurr - entry.tAddCb >= entry.timeDelay) break;
                ++position;
            }
            if (position >= list.size()) return;
            due = std::move(list[position]);
            list.erase(list.begin() + long(position));
        }
        // The entry is off the list before it runs; a failure ends this pass, and the entries
        // after it wait for the next one.
        if (due.cb) due.cb();
    }
}

}  // namespace muster
