#pragma once
// One HTTP request and, once it has finished, its outcome. A request is made by one of the
// builders, handed to the Web service, and polled by the frame loop:
//
//   auto request = web.send(WebRequest::get(url));
//   co_await waitUntil(isDoneCheck);   // a named [request] { return request->isDone(); }
//
// The outcome is set on the main thread at the start of a frame, never inside `send`, and the
// completion callback runs right after. Time-outs are whole seconds; 0 or less means none.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

// One part of a multipart form: a text field, or a file when `fileName` is set.
struct FormPart {
    std::string name;
    std::string data;
    std::string fileName;
    std::string contentType;  // for files; empty gives application/octet-stream
};

enum class WebOutcome {
    InProgress,
    Success,          // a completed transfer with an HTTP status below 400
    ConnectionError,  // no answer: unreachable, refused, timed out, broken off
    ProtocolError,    // an answer with an HTTP status of 400 or more
};

// What a backend hands back for a finished transfer.
struct WebResponse {
    WebOutcome outcome = WebOutcome::ConnectionError;
    long status = 0;
    std::string error;
    std::string body;
    WebHeaders headers;
};

// The form-text body encoding: a space becomes "%20"; bytes outside 32..126 and the characters
// @ & ; : < > = ? " ' / \ ! # % + $ , { } | ^ [ ] ` become '%' and two lowercase hex digits.
std::string escapeFormText(std::string_view text);

class WebRequest {
  public:
    static std::shared_ptr<WebRequest> get(std::string url);
    // Form POST: the text percent-escaped as a whole, content type
    // "application/x-www-form-urlencoded". An empty text sends no body and no content type.
    static std::shared_ptr<WebRequest> postForm(std::string url, std::string_view text);
    // POST of the bytes as they stand, with the given headers (a content type among them).
    static std::shared_ptr<WebRequest> postRaw(std::string url, std::string bytes, WebHeaders headers = {});
    // multipart/form-data POST of text fields and files, in order.
    static std::shared_ptr<WebRequest> postMultipart(std::string url, std::vector<FormPart> parts);

    void setHeader(std::string name, std::string value);
    void setTimeoutSeconds(int seconds) { timeoutSeconds_ = seconds; }
    // Runs on the main thread when the request has finished; replaces an earlier callback.
    void onComplete(std::function<void(WebRequest&)> callback) { callback_ = std::move(callback); }

    const std::string& method() const { return method_; }
    const std::string& url() const { return url_; }
    const std::string& body() const { return body_; }
    const WebHeaders& headers() const { return headers_; }
    const std::vector<FormPart>& parts() const { return parts_; }
    bool isMultipart() const { return multipart_; }
    int timeoutSeconds() const { return timeoutSeconds_; }

    bool isDone() const { return response_.outcome != WebOutcome::InProgress; }
    WebOutcome outcome() const { return response_.outcome; }
    bool succeeded() const { return response_.outcome == WebOutcome::Success; }
    long status() const { return response_.status; }
    const std::string& error() const { return response_.error; }
    const std::string& text() const { return response_.body; }
    const WebHeaders& responseHeaders() const { return response_.headers; }
    // A response header by name, compared without regard to case.
    std::optional<std::string> responseHeader(std::string_view name) const;

    // For the Web service: records the outcome and runs the callback once.
    void finish(WebResponse response);

    WebRequest(std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {
        response_.outcome = WebOutcome::InProgress;
    }

  private:
    std::string method_;
    std::string url_;
    std::string body_;
    WebHeaders headers_;
    std::vector<FormPart> parts_;
    bool multipart_ = false;
    int timeoutSeconds_ = 0;
    WebResponse response_;
    std::function<void(WebRequest&)> callback_;
};

}  // namespace engine
