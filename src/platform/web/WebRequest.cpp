/*
 * Builds requests and records their outcome. The builders fill in the body or parts and pass
 * headers through setHeader; later finish stores the response, which turns isDone true, and then
 * runs the callback.
 */
#include "platform/web/WebRequest.h"

#include <string_view>

#include "platform/text/Strings.h"

namespace engine {
namespace {

constexpr std::string_view kEscaped = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
constexpr char kHexDigits[] = "0123456789abcdef";
constexpr unsigned char kFirstPrintable = 32;
constexpr unsigned char kLastPrintable = 126;

}  // namespace

// Separators and percent signs are escaped too: "a=b c" gives "a%3db%20c", and text already
// holding "%20" gives "%2520".
std::string escapeFormText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Plain char may be signed; without the cast a byte above 127 could index before the start
        // of the digit table.
        auto byte = static_cast<unsigned char>(c);
        if (c == ' ') {
            out += "%20";
        } else if (byte < kFirstPrintable || byte > kLastPrintable ||
                   kEscaped.find(c) != std::string_view::npos) {
            out += '%';
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0x0f];
        } else {
            out += c;
        }
    }
    return out;
}

std::shared_ptr<WebRequest> WebRequest::get(std::string url) {
    return std::make_shared<WebRequest>("GET", std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::postForm(std::string url, std::string_view text) {
    auto request = std::make_shared<WebRequest>("POST", std::move(url));
    if (!text.empty()) {
        request->body_ = escapeFormText(text);
        request->setHeader("Content-Type", "application/x-www-form-urlencoded");
    }
    return request;
}

std::shared_ptr<WebRequest> WebRequest::postRaw(std::string url, std::string bytes, WebHeaders headers) {
    auto request = std::make_shared<WebRequest>("POST", std::move(url));
    request->body_ = std::move(bytes);
    // Names that differ just in case collapse into one header with the last value.
    for (auto& [name, value] : headers) request->setHeader(std::move(name), std::move(value));
    return request;
}

std::shared_ptr<WebRequest> WebRequest::postMultipart(std::string url, std::vector<FormPart> parts) {
    auto request = std::make_shared<WebRequest>("POST", std::move(url));
    request->parts_ = std::move(parts);
    // A separate flag, so a form with no parts still counts as multipart.
    request->multipart_ = true;
    return request;
}

// A replaced header keeps its place and the spelling of its first name.
void WebRequest::setHeader(std::string name, std::string value) {
    for (auto& header : headers_)
        if (equalsIgnoreCase(header.first, name)) {
            header.second = std::move(value);
            return;
        }
    headers_.emplace_back(std::move(name), std::move(value));
}

// The first match wins when a header is repeated.
std::optional<std::string> WebRequest::responseHeader(std::string_view name) const {
    for (const auto& header : response_.headers)
        if (equalsIgnoreCase(header.first, name)) return header.second;
    return std::nullopt;
}

void WebRequest::finish(WebResponse response) {
    // A second result is ignored, so the first outcome stands.
    if (isDone()) return;
    // Storing InProgress would leave isDone false and its pollers waiting.
    if (response.outcome == WebOutcome::InProgress) response.outcome = WebOutcome::ConnectionError;
    response_ = std::move(response);
    // Moved out first: the callback may drop the last other reference to this request.
    auto callback = std::move(callback_);
    // A moved-from function has an unspecified state, so it is cleared explicitly.
    callback_ = nullptr;
    if (callback) callback(*this);
}

}  // namespace engine
