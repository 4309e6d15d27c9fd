#pragma once
// One event of the app's own log waiting for a retry, and its line in the retry file
// "{logId};s;{tryCount};s;{url};s;{jsonData}". A line is split at its first three ";s;" only, so
// the JSON may hold the separator; the two numbers must parse. The JSON holds no line break; in
// the address, line breaks are written percent-encoded, and so are its semicolons where it holds
// the separator, so that a bad base address cannot cut or shift a line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace muster::Myapi {

struct ObjectLog {
    int64_t logId = 0;  // when the event was first stored: the device clock in milliseconds
    std::string url;    // the full address; without a scheme when stored before the base was known
    std::string jsonData;
    int32_t tryCount = 0;
};

std::string toLine(const ObjectLog& record);
// None for a line that does not parse; `error` says why.
std::optional<ObjectLog> fromLine(std::string_view line, std::string* error = nullptr);

}  // namespace muster::Myapi
