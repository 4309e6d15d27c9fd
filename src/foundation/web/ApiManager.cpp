/*
 * Turns each kind of web request into one Request record and runs it in a coroutine that tries the
 * cache, sends, waits and reports. The public overloads differ only in how they fill the record;
 * send starts the routine for all of them. Answers are cached in files named from the address,
 * through getCache and saveCache. The server time has a routine of its own, which uses neither the
 * record nor the cache.
 */
#include "foundation/web/ApiManager.h"

#include <fmt/format.h>

#include "foundation/web/CacheFiles.h"
#include "foundation/web/HttpDate.h"
#include "platform/core/Log.h"
#include "platform/device/AppValues.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/web/Web.h"

namespace muster {

namespace {
// Lengths must be greater than this: a text of 5 characters counts as no answer, one of 6 is used.
constexpr size_t kMinCachedLength = 5;
// A cached answer still waits a moment, on the game clock.
constexpr double kCachedAnswerWait = 0.2;
// Reading and writing must pass the same type to CacheFiles::pathOf, or a stored answer would not
// be found again.
constexpr int kCacheType = 0;
constexpr int64_t kMinuteMillis = 60'000;

enum class Payload { None, Empty, Form, Raw, Multipart };

engine::Web* web() {
    return engine::Engine::current().service<engine::Web>();
}
engine::Files* files() {
    return engine::Engine::current().service<engine::Files>();
}

// "a/b.png" gives "b.png"; a path without a slash is returned whole, and one that ends in a slash
// gives an empty name.
std::string lastPathPart(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// The senders fill this by position in braces, so a change in the order of the fields must be
// followed in each of them.
struct ApiManager::Request {
    std::string url;
    Payload payload = Payload::None;
    std::string body;
    std::vector<engine::FormPart> parts;
    ApiResult result;
    int timeout = 0;
    bool isgetCache = false;
    bool isCache = false;
};

void ApiManager::awake() {
    if (!Registration::claim(*this)) return;  // a second one, destroyed
}

void ApiManager::getRequest(std::string url, ApiResult result, int timeout, bool isgetCache, bool isCache) {
    send({std::move(url), Payload::None, {}, {}, std::move(result), timeout, isgetCache, isCache});
}

void ApiManager::postRequest(std::string url, ApiResult result, int timeout, bool isgetCache, bool isCache) {
    send({std::move(url), Payload::Empty, {}, {}, std::move(result), timeout, isgetCache, isCache});
}

void ApiManager::postRequest(std::string url, std::string data, ApiResult result, int timeout,
                             bool isgetCache, bool isCache) {
    send({std::move(url),
          Payload::Form,
          std::move(data),
          {},
          std::move(result),
          timeout,
          isgetCache,
          isCache});
}

void ApiManager::postRequest(std::string url, std::vector<uint8_t> bytes, ApiResult result, int timeout,
                             bool isgetCache, bool isCache) {
    // The string serves as a byte container here: built from a range, it keeps zero bytes and the
    // full length.
    send({std::move(url),
          Payload::Raw,
          std::string(bytes.begin(), bytes.end()),
          {},
          std::move(result),
          timeout,
          isgetCache,
          isCache});
}

void ApiManager::postRequest(std::string url, const std::map<std::string, std::string>* fields,
                             const std::map<std::string, std::string>* dicfiles, ApiResult result,
                             int timeout, bool isgetCache, bool isCache) {
    // Both maps are read before this method returns, so the caller need not keep them for the
    // length of the request. A null map adds no parts.
    Request request{std::move(url), Payload::Multipart, {},     {}, std::move(result),
                    timeout,        isgetCache,         isCache};
    if (fields)
        for (const auto& [name, value] : *fields) request.parts.push_back({name, value, {}, {}});
    if (dicfiles) {
        for (const auto& [name, path] : *dicfiles) {
            engine::Files* disk = files();
            std::string error;
            auto bytes = disk ? disk->read(path, &error) : std::nullopt;
            if (!bytes) engine::Log::warning("mysdk: ApiManager file not read " + path + " " + error);
            // A file that could not be read still gets its part, with empty content, so the field
            // name is present in the form.
            request.parts.push_back({name, bytes.value_or(""), lastPathPart(path), {}});
        }
    }
    send(std::move(request));
}

void ApiManager::send(Request request) {
    // The record is moved into shared ownership and the routine holds its own pointer, so it
    // outlives this call across the waits.
    startRoutine(requestRoutine(std::make_shared<Request>(std::move(request))));
}

engine::Routine ApiManager::requestRoutine(std::shared_ptr<Request> spec) {
    engine::Web* service = web();
    if (spec->isgetCache && service && service->reachable()) {
        std::string cached = getCache(spec->url);
        // A missing, unreadable or too short cached text falls through to the network. A hit ends
        // the routine without sending anything or writing the cache again.
        if (cached.size() > kMinCachedLength) {
            co_await engine::seconds(kCachedAnswerWait);
            if (spec->result) spec->result(true, cached);
            co_return;
        }
    }
    if (!service) {
        if (spec->result) spec->result(false, "no web client");
        co_return;
    }
    std::shared_ptr<engine::WebRequest> request;
    switch (spec->payload) {
        case Payload::None:
            request = engine::WebRequest::get(spec->url);
            break;
        case Payload::Empty:
            request = engine::WebRequest::postForm(spec->url, "");
            break;
        case Payload::Form:
            request = engine::WebRequest::postForm(spec->url, spec->body);
            break;
        case Payload::Raw:
            request =
                engine::WebRequest::postRaw(spec->url, spec->body, {{"Content-Type", "application/json"}});
            break;
        case Payload::Multipart:
            request = engine::WebRequest::postMultipart(spec->url, spec->parts);
            break;
    }
    // With 0 or less the request's own time-out setting is left untouched.
    if (spec->timeout >= 1) request->setTimeoutSeconds(spec->timeout);
    service->send(request);
    // A local of the routine, so the condition and the request it holds live as long as the wait.
    std::function<bool()> done = [request] { return request->isDone(); };
    co_await engine::waitUntil(done);
    if (request->succeeded()) {
        std::string text = request->text();
        // The callback runs before the answer is stored, so a getCache call made inside it does
        // not yet find this text.
        if (spec->result) spec->result(true, text);
        if (spec->isCache) saveCache(spec->url, text);
    } else if (spec->result) {
        spec->result(false, request->error());
    }
}

std::string ApiManager::getCache(const std::string& url) {
    engine::Files* disk = files();
    if (!disk) return {};
    std::string path = CacheFiles::pathOf(url, kCacheType);
    // No file is an ordinary miss and stays silent; a file that fails to read is logged. The
    // caller gets an empty text in both cases.
    if (!disk->exists(path)) return {};
    std::string error;
    auto text = disk->read(path, &error);
    if (!text) {
        engine::Log::warning("mysdk: ApiManager-getCache err=" + error);
        return {};
    }
    return *text;
}

void ApiManager::saveCache(const std::string& url, const std::string& dataurl) {
    // The address must be longer than 5 characters too, not just the answer.
    if (url.size() <= kMinCachedLength || dataurl.size() <= kMinCachedLength) return;
    engine::Files* disk = files();
    if (!disk) return;
    CacheFiles::ensureFolder();
    if (auto written = disk->write(CacheFiles::pathOf(url, kCacheType), dataurl); !written)
        engine::Log::warning("mysdk: ApiManager-saveCache err=" + written.error);
}

void ApiManager::getTimeOnline(OnlineTimeResult result) {
    startRoutine(timeOnlineRoutine(std::move(result)));
}

engine::Routine ApiManager::timeOnlineRoutine(OnlineTimeResult result) {
    engine::Web* service = web();
    std::string url = engine::AppValues::current().get("time_url");
    if (!service || url.empty()) {
        if (result) result(false, -1);
        co_return;
    }
    auto request = engine::WebRequest::get(url);
    request->setTimeoutSeconds(kTimeOnlineTimeoutSeconds);
    service->send(request);
    std::function<bool()> done = [request] { return request->isDone(); };
    co_await engine::waitUntil(done);
    // Stays empty when the request fails, the header is absent or its date does not parse; the
    // callback then gets false and -1 for all three.
    std::optional<int64_t> utc;
    if (request->succeeded())
        if (auto header = request->responseHeader("date")) utc = parseHttpDate(*header);
    if (!utc) {
        if (result) result(false, -1);
        co_return;
    }
    // The server's UTC moved into the device's zone, counted as wall-clock milliseconds.
    int64_t offset = int64_t(engine::Engine::current().wallClock().utcOffsetMinutes()) * kMinuteMillis;
    if (result) result(true, *utc + offset);
}

}  // namespace muster
