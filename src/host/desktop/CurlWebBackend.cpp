/*
 * Carries web requests over one curl multi handle without blocking the frame. start() builds a
 * Transfer and files it under its easy handle; collect() drives the sockets and turns completed
 * transfers into responses; poll() hands those to the caller. Results that arise outside poll(),
 * from a failed start or during wait(), are parked in early_ and come out with the next poll(), so
 * callers get results from one place only.
 */
#include "host/desktop/CurlWebBackend.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>

#include "platform/text/Strings.h"

namespace host {
namespace {

using engine::WebOutcome;
using engine::WebResponse;

constexpr long kMaxRedirects = 32;
constexpr long kFirstErrorStatus = 400;
constexpr int kMaxPollSliceMs = 50;
// An answer larger than this is broken off as a failure rather than held in memory.
constexpr size_t kMaxBodyBytes = size_t(64) << 20;

// curl's global set-up has to come before the other curl calls and run once per process, however
// many backends are made.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyCleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListCleanup {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MimeCleanup {
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};
struct UrlCleanup {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// Compares the parsed host, not the text, so a port, a path or a query that mentions the name
// makes no difference. An address curl cannot parse counts as no match.
bool hasHost(const std::string& url, std::string_view host) {
    std::unique_ptr<CURLU, UrlCleanup> parsed(curl_url());
    char* found = nullptr;
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK)
        return false;
    const bool same = engine::equalsIgnoreCase(found, host);
    curl_free(found);
    return same;
}

// The error text a caller gets for a failed transfer: short words for the common cases, curl's own otherwise.
std::string describe(CURLcode code, const char* detail) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return "Request timeout";
        case CURLE_COULDNT_RESOLVE_HOST:
            return "Cannot resolve destination host";
        case CURLE_COULDNT_CONNECT:
            return "Cannot connect to destination host";
        default:
            break;
    }
    // The error buffer may still be empty after a failure, so the detail is added only when there
    // is some.
    std::string text = curl_easy_strerror(code);
    if (detail && *detail) text += std::string(": ") + detail;
    return text;
}

}  // namespace

// Holds what curl reaches through raw pointers while a request runs: the callbacks' target, the
// error buffer, the lists and the form. It lives on the heap and must not move or go before its
// easy handle is finished with.
struct CurlWebBackend::Transfer {
    std::shared_ptr<engine::WebRequest> request;
    std::unique_ptr<curl_slist, ListCleanup> headers;
    std::unique_ptr<curl_slist, ListCleanup> connectTo;
    std::unique_ptr<curl_mime, MimeCleanup> mime;
    // Last, so it goes first: the lists and the form above must outlive the handle using them.
    std::unique_ptr<CURL, EasyCleanup> easy;
    std::string body;
    engine::WebHeaders responseHeaders;
    std::string statusLine;
    bool tooLarge = false;
    bool toSandbox = false;  // answered by the embedded server on loopback
    char errorBuffer[CURL_ERROR_SIZE] = {};

    static size_t onBody(char* data, size_t size, size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        // Checked before appending, so the body never grows past 64 MiB; an answer of exactly that
        // size still passes.
        if (transfer->body.size() + size * count > kMaxBodyBytes) {
            transfer->tooLarge = true;
            return 0;  // curl ends the transfer with a write error
        }
        transfer->body.append(data, size * count);
        return size * count;
    }
    // curl calls this with one header line at a time. The split is at the first colon, so a value
    // such as an address keeps its own colons, and the blank line that ends the headers matches
    // neither branch. Returning less than the full size would abort the transfer.
    static size_t onHeader(char* data, size_t size, size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        std::string_view line(data, size * count);
        line = engine::trim(line);
        if (line.starts_with("HTTP/")) {
            // A new response (after a redirect or an interim answer) starts its headers afresh.
            transfer->responseHeaders.clear();
            transfer->statusLine = std::string(line);
        } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
            transfer->responseHeaders.emplace_back(std::string(engine::trim(line.substr(0, colon))),
                                                   std::string(engine::trim(line.substr(colon + 1))));
        }
        return size * count;
    }
};

CurlWebBackend::CurlWebBackend(Options options) : options_(std::move(options)) {
    initialiseCurlOnce();
    multi_ = curl_multi_init();
}

// Each easy handle leaves the multi handle before it is freed, and the multi handle goes last.
// Requests still running are dropped without a result.
CurlWebBackend::~CurlWebBackend() {
    for (auto& [easy, transfer] : transfers_) curl_multi_remove_handle(multi_, easy);
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

// Failures here are not reported to the caller directly; they wait in early_ for the next poll().
void CurlWebBackend::start(std::shared_ptr<engine::WebRequest> request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->easy.reset(curl_easy_init());
    CURL* easy = transfer->easy.get();
    if (!easy || !multi_) {
        WebResponse failed;
        failed.error = "web client unavailable";
        early_.push_back({std::move(request), std::move(failed)});
        return;
    }

    // curl copies string options such as this one, so temporaries will do. The lists, the form and
    // the POST body are not copied and need an owner.
    curl_easy_setopt(easy, CURLOPT_URL, request->url().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same two schemes, so an answer cannot send the transfer on to a
    // local file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals, which do not mix with a process that runs several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, options_.userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    // The raw pointer stays good after the unique_ptr moves into transfers_, since the Transfer
    // itself stays where it is.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    // Time-outs are the Web service's, on the engine's wall clock (see Web::cancelOverdue).

    // The sandbox host never goes through a proxy, and lands on the embedded server.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "sandbox.test,localhost,127.0.0.1");
    if (options_.sandboxPort > 0) {
        transfer->toSandbox = hasHost(request->url(), kSandboxHost);
        std::string rule = std::string(kSandboxHost) + "::127.0.0.1:" + std::to_string(options_.sandboxPort);
        transfer->connectTo.reset(curl_slist_append(nullptr, rule.c_str()));
        curl_easy_setopt(easy, CURLOPT_CONNECT_TO, transfer->connectTo.get());
    }

    curl_slist* headers = nullptr;
    bool hasContentType = false;
    for (const auto& [name, value] : request->headers()) {
        hasContentType = hasContentType || engine::equalsIgnoreCase(name, "Content-Type");
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    headers = curl_slist_append(headers, "Expect:");  // no waiting for 100-continue

    if (request->isMultipart()) {
        transfer->mime.reset(curl_mime_init(easy));
        for (const engine::FormPart& part : request->parts()) {
            curl_mimepart* field = curl_mime_addpart(transfer->mime.get());
            curl_mime_name(field, part.name.c_str());
            curl_mime_data(field, part.data.data(), part.data.size());
            if (!part.fileName.empty()) {
                curl_mime_filename(field, part.fileName.c_str());
                // Only parts with a file name get a type here, with a generic binary one when
                // theirs is empty; the others stay plain form fields.
                curl_mime_type(
                    field, part.contentType.empty() ? "application/octet-stream" : part.contentType.c_str());
            }
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer->mime.get());
    } else if (request->method() == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The explicit size lets a body with zero bytes in it go out whole, as curl would
        // otherwise measure it as a C string.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request->body().size()));
        // curl keeps this pointer and reads from it while sending, so the body must stay unchanged
        // until the transfer ends. The Transfer's share of the request keeps its owner alive.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->body().data());
        // curl would otherwise call every POST a form.
        if (!hasContentType) headers = curl_slist_append(headers, "Content-Type:");
    } else if (request->method() != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request->method().c_str());
    }
    // The list changes hands only after the last append, because an append to an empty list
    // returns a new head.
    transfer->headers.reset(headers);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers.get());

    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        WebResponse failed;
        failed.error = "web client could not start the request";
        early_.push_back({std::move(request), std::move(failed)});
        return;
    }
    // Ownership moves into the map, while the raw `easy` remains valid as the key by which
    // collect() finds the transfer again.
    transfers_.emplace(easy, std::move(transfer));
    int running = 0;
    curl_multi_perform(multi_, &running);  // sends what it can at once; finishing waits for poll
}

void CurlWebBackend::collect(std::vector<Finished>& finished) {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Handle and result are copied out first, because the message is no longer valid once the
        // handle is removed from the multi handle.
        CURL* easy = message->easy_handle;
        CURLcode code = message->data.result;
        auto it = transfers_.find(easy);
        if (it == transfers_.end()) continue;
        Transfer& transfer = *it->second;

        WebResponse response;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.headers = std::move(transfer.responseHeaders);
        response.body = std::move(transfer.body);
        // Tested before `code`, since breaking off in onBody also surfaces as a curl write error
        // and would get a less telling text. The part already received is discarded.
        if (transfer.tooLarge) {
            response.outcome = WebOutcome::ConnectionError;
            response.error = "Answer too large";
            response.body.clear();
        } else if (code != CURLE_OK) {
            response.outcome = WebOutcome::ConnectionError;
            response.error = describe(code, transfer.errorBuffer);
        } else if (response.status >= kFirstErrorStatus) {
            // The exchange itself worked, so headers and body are kept for the caller. The error
            // is the status line, such as "HTTP/1.1 404 Not Found", or "HTTP 404" when none was
            // seen.
            response.outcome = WebOutcome::ProtocolError;
            response.error =
                transfer.statusLine.empty() ? "HTTP " + std::to_string(response.status) : transfer.statusLine;
        } else {
            response.outcome = WebOutcome::Success;
        }
        finished.push_back({std::move(transfer.request), std::move(response)});
        // The handle leaves the multi handle before the erase frees it; `transfer` refers to
        // nothing after that.
        curl_multi_remove_handle(multi_, easy);
        transfers_.erase(it);
    }
}

// Parked results come first, then whatever has completed by now. It does not wait for the network.
void CurlWebBackend::poll(std::vector<Finished>& finished) {
    for (auto& item : early_) finished.push_back(std::move(item));
    early_.clear();
    if (!transfers_.empty()) collect(finished);
}

double CurlWebBackend::now() const {
    if (options_.secondsNow) return options_.secondsNow();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Blocks until nothing worth waiting for is left or time is up. With 2 seconds asked for at time
// 10 and the default outside limit of 0.05, sandbox transfers are waited for until 12 and outside
// ones until 10.05. Transfers not done by then stay in flight.
void CurlWebBackend::wait(double seconds,
                          const std::function<bool(const engine::WebRequest&)>& heldOnPurpose) {
    const double start = now();
    const double deadline = start + seconds;
    const double outsideDeadline = start + std::min(seconds, options_.outsideWaitSeconds);
    while (!transfers_.empty()) {
        // Completed transfers go to early_, as this method has no list to hand them out in; the
        // next poll() delivers them.
        collect(early_);
        const double time = now();
        // The latest moment any transfer still waited for allows; none left ends the wait.
        double until = time;
        for (const auto& [easy, transfer] : transfers_) {
            // Asked again on each round. If all remaining transfers are held, `until` stays at
            // `time` and the loop ends at once.
            if (heldOnPurpose(*transfer->request)) continue;
            until = std::max(until, transfer->toSandbox ? deadline : outsideDeadline);
        }
        // Rounded up so that a remainder of 0.3 ms becomes a 1 ms poll; cut down to 0 it would end
        // the wait early.
        const double leftMs = std::ceil((until - time) * 1000);
        if (leftMs <= 0) break;
        // With 120 ms left this polls for at most 50, then collects and checks the deadlines
        // again; socket activity ends a poll sooner.
        int slice = int(std::min<double>(leftMs, kMaxPollSliceMs));
        curl_multi_poll(multi_, nullptr, 0, slice, nullptr);
    }
}

// A cancelled request yields no result at all. False means it was not in flight: one that already
// completed into early_ is still delivered by the next poll().
bool CurlWebBackend::cancel(const std::shared_ptr<engine::WebRequest>& request) {
    for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
        if (it->second->request != request) continue;
        curl_multi_remove_handle(multi_, it->first);
        transfers_.erase(it);
        return true;
    }
    return false;
}

// Includes results parked in early_, so the count does not reach zero before they have been handed
// out.
size_t CurlWebBackend::inFlight() const {
    return transfers_.size() + early_.size();
}

}  // namespace host
