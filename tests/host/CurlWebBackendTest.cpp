/*
 * Runs CurlWebBackend against a real HTTP server on the loopback, so requests cross an actual
 * socket. WebFixture installs the backend in an engine and gives it the port of an EchoServer;
 * URLs at sandbox.test end up there, and the server answers with JSON telling what it received. A
 * request passes through three stages: send() starts it, settle() waits for the transfer, and an
 * engine step delivers the result. The tests check that order as well as the contents, failures,
 * deadlines and proxy handling.
 */
#include "host/desktop/CurlWebBackend.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "Eventually.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Json.h"

namespace host {
namespace {

using engine::Json;
using engine::WebOutcome;
using engine::WebRequest;

// A loopback server that tells what it received, standing behind http://sandbox.test/.
class EchoServer {
  public:
    // Routes are registered first, then the port is bound, and only then does the listening thread
    // start. Binding on the constructing thread means port() is valid as soon as the constructor
    // returns, even if the thread has not run yet.
    EchoServer() {
        server_.set_tcp_nodelay(true);
        auto echo = [](const httplib::Request& request, httplib::Response& response) {
            Json out = Json::dict();
            out.set("method", request.method);
            out.set("body", request.body);
            out.set("host", request.get_header_value("Host"));
            // A header that was not sent becomes a JSON null, so a test can tell it from one sent
            // with no value.
            out.set("contentType", request.has_header("Content-Type")
                                       ? Json(request.get_header_value("Content-Type"))
                                       : Json());
            out.set("custom", request.get_header_value("X-Custom"));
            out.set("query", request.get_param_value("x"));
            response.set_header("X-Echo", "yes");
            response.set_content(out.dump(), "application/json");
        };
        server_.Get("/echo", echo);
        server_.Post("/echo", echo);
        server_.Post("/multipart", [](const httplib::Request& request, httplib::Response& response) {
            Json out = Json::dict();
            for (const auto& [name, part] : request.files) {
                Json entry = Json::dict();
                entry.set("content", part.content);
                entry.set("filename", part.filename);
                entry.set("type", part.content_type);
                out.set(name, std::move(entry));
            }
            response.set_content(out.dump(), "application/json");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("missing", "text/plain");
        });
        // Answers only as the server stops: a client's timeout is the one way its request ends.
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // The wait releases the mutex while it sleeps, so the destructor can take it. The
            // predicate also covers a request that arrives after stopped_ was set: it then returns
            // without waiting for a notification.
            std::unique_lock lock(mutex_);
            stopping_.wait(lock, [this] { return stopped_; });
            response.set_content("late", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    // Handlers held in /slow are let go before the server is stopped, because the listening thread
    // cannot be joined while one of them still waits. Without the join, destroying thread_ would
    // terminate the program.
    ~EchoServer() {
        {
            // Setting the flag under the mutex keeps a handler from checking it, finding it false
            // and falling asleep just after the notification has passed.
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        stopping_.notify_all();
        // A stop before the listening thread runs its loop would leave it listening for good.
        host::testing::eventually([this] { return server_.is_running(); });
        server_.stop();
        thread_.join();
    }
    int port() const { return port_; }

  private:
    std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

// Members are destroyed in reverse order: web, engine, server. The server's port is also needed to
// build the backend, so the declaration order matters at both ends of a test.
struct WebFixture {
    EchoServer server;  // declared first: it must stop after the client is gone
    engine::Engine engine;
    std::shared_ptr<engine::Web> web = engine::Web::install(
        engine, std::make_unique<CurlWebBackend>(CurlWebBackend::Options{server.port()}));

    // Sends, lets it finish, and runs the frame that delivers it (for a host outside the
    // sandbox, whose answer settling does not wait for, the frames until it is delivered).
    std::shared_ptr<WebRequest> run(std::shared_ptr<WebRequest> request) {
        web->send(request);
        // Each round settles before it steps, so a sandbox transfer that finished in the wait is
        // delivered by the frame right after it. The result of eventually() is not looked at: if
        // time runs out the request comes back unfinished, and the caller has to check it.
        host::testing::eventually([&] {
            web->settle(host::testing::kEventualSeconds);
            engine.step();
            return request->isDone();
        });
        return request;
    }
};

TEST(CurlWeb, GetCarriesHeadersAndIsDeliveredAtTheNextFrame) {
    WebFixture f;
    auto request = WebRequest::get("http://sandbox.test/echo?x=1");
    request->setHeader("X-Custom", "hello");
    int calls = 0;
    request->onComplete([&calls](WebRequest& done) {
        ++calls;
        EXPECT_TRUE(done.isDone());
    });
    f.web->send(request);
    EXPECT_FALSE(request->isDone());
    f.web->settle(host::testing::kEventualSeconds);
    EXPECT_FALSE(request->isDone());  // finished, but only a frame delivers it
    EXPECT_EQ(calls, 0);
    f.engine.step();
    ASSERT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->status(), 200);
    Json echo = Json::parseOr(request->text());
    EXPECT_EQ(echo["method"].text(), "GET");
    EXPECT_EQ(echo["host"].text(), "sandbox.test");
    EXPECT_EQ(echo["custom"].text(), "hello");
    EXPECT_EQ(echo["query"].text(), "1");
    // The server set this header as X-Echo, so the lookup must ignore case.
    EXPECT_EQ(request->responseHeader("x-echo"), "yes");
    // Further frames must not deliver the same request again: the callback count stays at 1.
    f.engine.runFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST(CurlWeb, PostsFormTextRawBytesAndMultipart) {
    WebFixture f;
    auto form = f.run(WebRequest::postForm("http://sandbox.test/echo", R"({"a":"b c"})"));
    ASSERT_TRUE(form->succeeded()) << form->error();
    Json echo = Json::parseOr(form->text());
    // The whole text is percent-encoded as one value, with lower-case hex digits and the space as
    // %20 rather than a plus sign; only the letters a, b and c stay as they are.
    EXPECT_EQ(echo["body"].text(), "%7b%22a%22%3a%22b%20c%22%7d");
    EXPECT_EQ(echo["contentType"].text(), "application/x-www-form-urlencoded");

    auto empty = f.run(WebRequest::postForm("http://sandbox.test/echo", ""));
    echo = Json::parseOr(empty->text());
    EXPECT_EQ(echo["method"].text(), "POST");
    EXPECT_EQ(echo["body"].text(), "");
    // A form without content still goes out as a POST, but with no Content-Type header, which the
    // echo shows as null.
    EXPECT_TRUE(echo["contentType"].isNull());

    auto raw = f.run(WebRequest::postRaw("http://sandbox.test/echo", "{\"a\":1}\n{\"b\":2}",
                                         {{"Content-Type", "application/json"}, {"X-Custom", "k"}}));
    echo = Json::parseOr(raw->text());
    EXPECT_EQ(echo["body"].text(), "{\"a\":1}\n{\"b\":2}");
    EXPECT_EQ(echo["contentType"].text(), "application/json");
    EXPECT_EQ(echo["custom"].text(), "k");

    // The explicit length of 6 keeps the zero byte and the two bytes after it; built from the
    // literal alone, the string would end after PNG. The check on the answer builds its expected
    // value the same way.
    auto multipart = f.run(WebRequest::postMultipart(
        "http://sandbox.test/multipart",
        {{"code", "GIFT2030", "", ""}, {"shot", std::string("PNG\0\x01\x7f", 6), "shot.png", "image/png"}}));
    ASSERT_TRUE(multipart->succeeded()) << multipart->error();
    echo = Json::parseOr(multipart->text());
    EXPECT_EQ(echo["code"]["content"].text(), "GIFT2030");
    EXPECT_EQ(echo["code"]["filename"].text(), "");
    EXPECT_EQ(echo["shot"]["content"].text(), std::string("PNG\0\x01\x7f", 6));
    EXPECT_EQ(echo["shot"]["filename"].text(), "shot.png");
    EXPECT_EQ(echo["shot"]["type"].text(), "image/png");
}

TEST(CurlWeb, FailuresSayWhatWentWrong) {
    WebFixture f;
    struct Case {
        const char* url;
        int timeout;
        WebOutcome outcome;
        long status;
        // Null means the exact wording is left open; the error must still not be empty.
        const char* error;
    };
    // Three ways to fail: the server answers with an error status, the connection is refused, and
    // the scheme is one the backend does not serve. Only the first has an HTTP status; the other
    // two report 0, as no HTTP answer came.
    const Case cases[] = {
        {"http://sandbox.test/missing", 0, WebOutcome::ProtocolError, 404, "HTTP/1.1 404 Not Found"},
        {"http://127.0.0.1:1/", 0, WebOutcome::ConnectionError, 0, "Cannot connect to destination host"},
        {"ftp://sandbox.test/file", 0, WebOutcome::ConnectionError, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = WebRequest::get(c.url);
        request->setTimeoutSeconds(c.timeout);
        f.run(request);
        ASSERT_TRUE(request->isDone());
        EXPECT_EQ(request->outcome(), c.outcome);
        EXPECT_EQ(request->status(), c.status);
        if (c.error) {
            EXPECT_EQ(request->error(), c.error);
        }
        EXPECT_FALSE(request->error().empty());
    }
    auto missing = WebRequest::get("http://sandbox.test/missing");
    f.run(missing);
    EXPECT_EQ(missing->text(), "missing");  // the body of an error answer is still there
}

TEST(CurlWeb, ARequestNobodyAnswersIsCancelledAtItsDeadline) {
    WebFixture f;
    auto request = WebRequest::get("http://sandbox.test/slow");
    // The deadline runs in real time, so this test takes about a second. /slow answers only when
    // the server stops, so nothing but the timeout can end the request.
    request->setTimeoutSeconds(1);
    f.web->send(request);
    // A cancelled transfer is delivered by a frame like a finished one, so the engine has to step
    // inside the loop.
    ASSERT_TRUE(host::testing::eventually([&] {
        f.engine.step();
        return request->isDone();
    }));
    EXPECT_EQ(request->outcome(), WebOutcome::ConnectionError);
    EXPECT_EQ(request->error(), "Request timeout");
    EXPECT_EQ(f.web->pending(), 0u) << "the transfer is gone";
}

TEST(CurlWeb, WaitingWaitsForTheSandboxButOnlyBrieflyForHostsOutsideIt) {
    // The server is declared before the engine and the web service and so outlives them. The same
    // holds for the clock variable, which the backend reads through a reference.
    EchoServer server;
    // A clock that moves a tenth of a second each time it is read, however fast the machine is.
    double seconds = 0;
    CurlWebBackend::Options options{server.port()};
    // The lambda returns the value after the addition: the first read gives 0.1, the second 0.2. A
    // limit of 1.0 below therefore allows about ten reads, and the test measures how often the
    // backend looked at the time instead of how long the machine took.
    options.secondsNow = [&seconds] { return seconds += 0.1; };
    engine::Engine engine;
    auto web = engine::Web::install(engine, std::make_unique<CurlWebBackend>(options));
    // The same server, reached by its own address: a host outside the sandbox that never answers.
    auto outside = web->send(WebRequest::get("http://127.0.0.1:" + std::to_string(server.port()) + "/slow"));
    // Sent second, while the outside request is already open, so the wait has to bring this one to
    // its end without being held up by the other.
    auto inside = web->send(WebRequest::get("http://sandbox.test/echo?x=inside"));
    web->settle(host::testing::kEventualSeconds);
    EXPECT_GT(seconds, 0.0) << "the wait kept its time on the backend's clock";
    EXPECT_LT(seconds, 1.0) << "the wait ended once only the outside host was left";
    engine.step();
    ASSERT_TRUE(inside->succeeded()) << inside->error();
    EXPECT_EQ(Json::parseOr(inside->text())["query"].text(), "inside");
    EXPECT_FALSE(outside->isDone()) << "it answers later, or times out";
    EXPECT_EQ(web->pending(), 1u);

    // With nothing left but the outside request, the clock keeps counting from its old value, so
    // the second wait is measured as a difference.
    const double before = seconds;
    web->settle(host::testing::kEventualSeconds);
    EXPECT_LT(seconds - before, 1.0) << "and each wait again only briefly";
}

TEST(CurlWeb, SwitchedOffNetworkFailsNewRequestsAtTheNextFrame) {
    WebFixture f;
    // The failure takes the same path as any other result: send() returns an unfinished request,
    // and the next frame marks it failed. Switching the network back on must be enough for new
    // requests to work.
    f.web->setReachable(false);
    EXPECT_EQ(f.web->reachability(), engine::Reachability::NotReachable);
    auto request = f.web->send(WebRequest::get("http://sandbox.test/echo"));
    EXPECT_FALSE(request->isDone());
    f.engine.step();
    EXPECT_EQ(request->outcome(), WebOutcome::ConnectionError);
    EXPECT_EQ(request->error(), "Cannot resolve destination host");

    f.web->setReachable(true);
    EXPECT_TRUE(f.run(WebRequest::get("http://sandbox.test/echo"))->succeeded());
}

TEST(CurlWeb, SandboxAddressesGoPastAnyProxy) {
    WebFixture f;
    // A proxy that is not there, and no exemptions: a request sent through it would fail.
    struct Variable {
        const char* name;
        const char* value;  // null: unset
    };
    // libcurl reads http_proxy in lower case only, while the other names are also accepted in
    // upper case. Both spellings of no_proxy are unset, since an exemption there could let the
    // request succeed without the backend's own bypass.
    const Variable test[] = {{"http_proxy", "http://127.0.0.1:1"},
                             {"HTTPS_PROXY", "http://127.0.0.1:1"},
                             {"ALL_PROXY", "http://127.0.0.1:1"},
                             {"no_proxy", nullptr},
                             {"NO_PROXY", nullptr}};
    std::vector<std::optional<std::string>> saved;
    for (const Variable& v : test) {
        const char* before = std::getenv(v.name);
        // An unset variable is kept apart from one set to an empty text, so each can be put back
        // exactly as it was.
        saved.push_back(before ? std::optional<std::string>(before) : std::nullopt);
        if (v.value)
            setenv(v.name, v.value, 1);
        else
            unsetenv(v.name);
    }
    auto request = f.run(WebRequest::get("http://sandbox.test/echo?x=direct"));
    // The environment belongs to the whole process, so it is restored before the assertion below:
    // a failed ASSERT leaves the test at once and would pass the dead proxy on to later tests.
    // saved[i] belongs to test[i].
    for (size_t i = 0; i < saved.size(); ++i) {
        if (saved[i])
            setenv(test[i].name, saved[i]->c_str(), 1);
        else
            unsetenv(test[i].name);
    }
    ASSERT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(Json::parseOr(request->text())["query"].text(), "direct");
}

// A component whose routine waits for its request, as the web client's callers do.
class Fetcher : public engine::Component {
  public:
    std::string answer;
    bool finished = false;
    void start() override { startRoutine(fetch()); }

  private:
    engine::Routine fetch() {
        auto request = engine::Engine::current().service<engine::Web>()->send(
            WebRequest::get("http://sandbox.test/echo?x=routine"));
        // The request is captured by value, so the shared pointer keeps it alive while the routine
        // is suspended. waitUntil() resumes the routine once a frame has delivered the request.
        std::function<bool()> done = [request] { return request->isDone(); };
        co_await engine::waitUntil(done);
        answer = Json::parseOr(request->text())["query"].text();
        // Set last, so whoever sees finished as true also finds the answer in place.
        finished = true;
    }
};

TEST(CurlWeb, RoutineWaitsForItsRequest) {
    WebFixture f;
    auto& fetcher = f.engine.activeScene().createRoot("fetcher").addComponent<Fetcher>();
    // The first step starts the routine, which sends its request; the settle after it lets the
    // transfer end, and a later step delivers it and resumes the routine. The limit of ten frames
    // makes a routine that never wakes fail the test instead of hanging it.
    for (int frame = 0; frame < 10 && !fetcher.finished; ++frame) {
        f.engine.step();
        f.web->settle(host::testing::kEventualSeconds);
    }
    EXPECT_TRUE(fetcher.finished);
    EXPECT_EQ(fetcher.answer, "routine");
}

}  // namespace
}  // namespace host
