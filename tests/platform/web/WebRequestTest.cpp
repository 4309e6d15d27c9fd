/*
 * Checks how form text is escaped and how the web layer turns finished transfers into callbacks,
 * with a backend that finishes a transfer only on request. Sending a request records it in the
 * backend; a test then releases it by its index, and the next engine step collects it and runs the
 * observer and the callback. The web layer owns the backend while the test keeps a raw pointer to
 * it, so that pointer is good only as long as the web layer lives. Deadlines follow a clock the
 * test moves by hand, so nothing waits in real time.
 */
#include "platform/web/WebRequest.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/web/Web.h"

namespace engine {
namespace {

// Escaping works on UTF-8 bytes, not characters: the one accented letter in "Thủy" becomes three
// escapes, %e1%bb%a7. The hex digits are lower case, and a space becomes %20, not a plus.
TEST(WebRequest, FormTextIsEscapedByteByByte) {
    struct Case {
        // A string with its own length, so that a case can hold a zero byte; a plain character
        // pointer would end at it.
        std::string text;
        const char* escaped;
    };
    const Case cases[] = {
        {"abcXYZ019-_.~*()", "abcXYZ019-_.~*()"},
        {"a b", "a%20b"},
        {"@&;:<>=?\"'/\\!#%+$,{}|^[]`",
         "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
        {"\n\t\x7f", "%0a%09%7f"},
        {"Thủy", "Th%e1%bb%a7y"},
        {std::string("\0", 1), "%00"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(escapeFormText(c.text), c.escaped) << c.text;
}

// A backend that finishes its transfers only when told.
class HeldBackend final : public WebBackend {
  public:
    // Kept in sending order and never shortened, so the index of a request stays valid for
    // release() through the whole test.
    std::vector<std::shared_ptr<WebRequest>> started;
    std::vector<Finished> released;
    void start(std::shared_ptr<WebRequest> request) override { started.push_back(std::move(request)); }
    // Hands over in the order of release and then empties the queue, so each transfer is reported
    // once.
    void poll(std::vector<Finished>& finished) override {
        for (auto& item : released) finished.push_back(std::move(item));
        released.clear();
    }
    void wait(double, const std::function<bool(const WebRequest&)>&) override {}
    size_t inFlight() const override { return started.size() - cancelled.size(); }
    // Records the request so that a test can see exactly which ones were given up, and always
    // reports success.
    bool cancel(const std::shared_ptr<WebRequest>& request) override {
        cancelled.push_back(request);
        return true;
    }
    std::vector<std::shared_ptr<WebRequest>> cancelled;
    // Queues a successful answer for a request already sent; the request learns of it at the next
    // poll. An index that was never sent throws from at().
    void release(size_t index, std::string body) {
        WebResponse response;
        response.outcome = WebOutcome::Success;
        response.status = 200;
        response.body = std::move(body);
        released.push_back({started.at(index), std::move(response)});
    }
};

TEST(Web, CallbacksRunInFinishingOrderOrSentOrderOnceSettledAndOneThrowingStopsNoOther) {
    Engine engine;
    auto owned = std::make_unique<HeldBackend>();
    // Taken before the move below, after which the local owner is empty.
    HeldBackend* backend = owned.get();
    auto web = Web::install(engine, std::move(owned));
    std::vector<std::string> order;
    std::vector<std::string> observed;
    web->setObserver([&observed](const WebRequest& r) { observed.push_back(r.url()); });
    for (const char* url : {"http://a/", "http://b/", "http://c/"}) {
        auto request = WebRequest::get(url);
        request->onComplete([&order](WebRequest& r) {
            order.push_back(r.url());
            // Throws after recording itself. This request is released first, so the callback that
            // follows shows that the exception was contained.
            if (r.url() == "http://c/") throw std::runtime_error("callback failed");
        });
        web->send(request);
    }
    Log::setQuiet(true);
    backend->release(2, "c");
    backend->release(0, "a");
    engine.step();
    Log::setQuiet(false);
    EXPECT_EQ(order, (std::vector<std::string>{"http://c/", "http://a/"}));
    EXPECT_EQ(observed, order);
    EXPECT_TRUE(backend->started[2]->isDone());
    EXPECT_FALSE(backend->started[1]->isDone());
    EXPECT_EQ(backend->started[0]->text(), "a");

    // Settled between frames, as the test driver does, what finished is delivered in the order
    // it was sent, however the transfers raced.
    order.clear();
    auto late = WebRequest::get("http://d/");
    late->onComplete([&order](WebRequest& r) { order.push_back(r.url()); });
    web->send(late);
    // Released against the sending order, d before b. With settle() called before the step, the
    // callbacks come out as b, then d.
    backend->release(3, "d");
    backend->release(1, "b");
    web->settle();
    engine.step();
    EXPECT_EQ(order, (std::vector<std::string>{"http://b/", "http://d/"}));
}

TEST(Web, ATransferPastItsDeadlineOnTheWallClockIsCancelledAsATimeout) {
    auto clock = std::make_shared<ManualWallClock>();
    Engine engine(Engine::Options{.wallClock = clock});
    auto owned = std::make_unique<HeldBackend>();
    HeldBackend* backend = owned.get();
    auto web = Web::install(engine, std::move(owned));
    auto slow = WebRequest::get("http://slow/");
    slow->setTimeoutSeconds(30);
    auto quick = WebRequest::get("http://quick/");
    quick->setTimeoutSeconds(30);
    auto unbounded = WebRequest::get("http://unbounded/");
    for (auto& request : {slow, quick, unbounded}) web->send(request);
    // 29,999,000 microseconds is 29.999 of the 30 seconds allowed.
    clock->advanceMicros(29'999'000);
    backend->release(1, "in time");
    engine.step();
    EXPECT_FALSE(slow->isDone()) << "one millisecond early";
    EXPECT_TRUE(quick->succeeded());
    // Brings the clock to exactly 30 seconds: reaching the deadline is enough, it need not be
    // passed.
    clock->advanceMicros(1'000);
    engine.step();
    EXPECT_EQ(slow->outcome(), WebOutcome::ConnectionError);
    EXPECT_EQ(slow->error(), Web::kTimeoutError);
    // Only the slow request is cancelled; the quick one had already finished when its deadline
    // came.
    EXPECT_EQ(backend->cancelled, (std::vector<std::shared_ptr<WebRequest>>{slow}));
    clock->advanceMicros(3'600'000'000);
    engine.step();
    EXPECT_FALSE(unbounded->isDone()) << "no time-out, no deadline";
}

}  // namespace
}  // namespace engine
