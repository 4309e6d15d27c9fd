// Fuzz target: the app log's retry-file lines, the online-time page's date header and the cache
// file names must never crash on any input; a line that reads writes back to the same record,
// and a cache name holds its address's Base64 and an extension of the rule.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/web/AppLogRecord.h"
#include "foundation/web/CacheFiles.h"
#include "foundation/web/HttpDate.h"
#include "platform/text/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto record = muster::Myapi::fromLine(text)) {
        auto again = muster::Myapi::fromLine(muster::Myapi::toLine(*record));
        if (!again || again->logId != record->logId || again->tryCount != record->tryCount ||
            again->url != record->url || again->jsonData != record->jsonData)
            std::abort();
    }
    (void)muster::parseHttpDate(text);
    std::string name = muster::CacheFiles::nameOf(text, int(size % 3));
    // Base64 has no dot, and every extension begins with one.
    size_t cut = name.find('.');
    if (cut == std::string::npos) std::abort();
    std::string encoded = name.substr(0, cut);
    for (char& c : encoded)
        if (c == '_') c = '/';
    auto base = engine::base64Decode(encoded);
    if (!base || !text.starts_with(*base)) std::abort();
    return 0;
}
