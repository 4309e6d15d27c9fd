/*
 * Runs timed callbacks in two ways: `Delay` as a routine on the persistent host, and counters as
 * entries in a per-engine list that the host's update event ticks through `UpdateLogic`. Both
 * reach the host through `Object`, which creates it on demand and connects the tick. The list
 * shares ownership of its counters, so one whose creator drops the reference still runs until it
 * fires or is removed.
 */
#include "game/Helper.h"

#include <algorithm>
#include <vector>

#include "foundation/PerEngine.h"
#include "foundation/SdkUtil.h"
#include "game/ImmortalObject.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace muster {

namespace {
// A counter made with no time left still waits for one tick.
constexpr float kMinimumCounterTime = 0.000001f;

struct HelperState {
    // The host of the routines and the tick of the counters.
    engine::Handle<ImmortalObject> _obj;
    std::vector<Helper::CounterRef> counters;
    int updateSubscription = 0;
};

engine::Routine delayRoutine(float duration, std::function<void()> callBack) {
    float remaining = duration;
    // The step is subtracted before the wait, so the starting frame counts: 0.05 s at steps of
    // 0.02 leaves 0.03, 0.01, then -0.01, and the callback follows the third wait.
    while (remaining > 0) {
        remaining -= engine::Time::deltaTime();
        co_await engine::nextFrame();
    }
    if (callBack) callBack();
}
}  // namespace

Helper::Counter::Counter(float duration, std::function<void()> complete)
    : timer_(duration <= 0 ? kMinimumCounterTime : duration) {
    if (complete) OnComplete.subscribe(std::move(complete));
}

void Helper::Counter::UpdateCounter(float delta) {
    // A timer at zero or below counts as finished, which is why the constructor raises a duration
    // of 0: stored as it is, it would never fire.
    if (pause_ || timer_ <= 0) return;
    timer_ -= delta;
    if (timer_ > 0) return;
    OnComplete.raise();
    OnComplete.clear();
}

void Helper::Counter::Cancel() {
    timer_ = 0;
    // Must stay the last statement: the list may hold the final reference, and then the counter is
    // gone when this returns.
    Helper::RemoveCounter(this);
}

ImmortalObject& Helper::Object() {
    auto& state = perEngine<HelperState>();
    if (ImmortalObject* host = state._obj.get()) return *host;
    auto& object = engine::GameObject::create("ImmortalObject");
    ImmortalObject& host = object.addComponent<ImmortalObject>();
    state._obj = engine::Handle<ImmortalObject>(&host);
    // The subscription sits on the new host's own event, so it has to be made again with each
    // host.
    state.updateSubscription = host.OnUpdate.subscribe([](float delta) { Helper::UpdateLogic(delta); });
    return host;
}

void Helper::Delay(float duration, std::function<void()> callBack) {
    StartRoutine(delayRoutine(duration, std::move(callBack)));
}

void Helper::StartRoutine(engine::Routine routine) {
    Object().startRoutine(std::move(routine));
}

Helper::CounterRef Helper::CreateCounter(float duration, std::function<void()> complete) {
    auto counter = std::make_shared<Counter>(duration, std::move(complete));
    Counter* raw = counter.get();
    // A shared pointer here would make the counter own itself through its event. Joined after
    // `complete`, this handler removes the counter once the caller's callback has run.
    counter->OnComplete.subscribe([raw] { Helper::RemoveCounter(raw); });
    counter->listed_ = true;
    perEngine<HelperState>().counters.push_back(counter);
    Object();  // the host ticks the counters
    return counter;
}

void Helper::RemoveCounter(const CounterRef& counter) {
    RemoveCounter(counter.get());
}

void Helper::RemoveCounter(Counter* counter) {
    if (!counter || !counter->listed_) return;
    counter->listed_ = false;
    auto& list = perEngine<HelperState>().counters;
    std::erase_if(list, [counter](const CounterRef& c) { return c.get() == counter; });
}

void Helper::UpdateLogic(float delta) {
    // The copy lets handlers add or remove counters during the loop, and keeps a counter alive
    // while its own completion drops it from the list.
    auto snapshot = perEngine<HelperState>().counters;
    for (auto& counter : snapshot)
        if (counter->listed_) counter->UpdateCounter(delta);
}

size_t Helper::counterCount() {
    return perEngine<HelperState>().counters.size();
}

std::string Helper::ConvertMoneyToString(int64_t money) {
    return SdkUtil::convertMoneyToString(money);
}

}  // namespace muster
