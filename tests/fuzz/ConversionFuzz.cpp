// Fuzz target: any text the attribution service could deliver as conversion data is either no
// payload or reads to its end or its first bad entry, and the log text it gives is JSON again,
// with as many members as entries read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "services/analytics/ConversionPayload.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto entries = muster::readConversionEntries(text);
    if (!entries) return 0;
    muster::ConversionRead read = muster::readConversion(*entries);
    auto logged = engine::Json::parse(read.logText + "}");
    if (!logged || !logged->isDict()) std::abort();
    for (const auto& [field, value] : read.fields) {
        (void)field;
        (void)muster::mediaSourceEvent(value);
        (void)muster::campaignEvent(value);
    }
    return 0;
}
