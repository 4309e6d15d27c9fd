// Fuzzes the reading of the plug-in's message payloads and the consent text's repair: any bytes
// read without fault, a paid value only from five parts, and the repaired text well-formed UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ads/core/receiver/PluginPayloads.h"
#include "platform/text/LetterCase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace muster::receiver;
    const std::string_view payload(reinterpret_cast<const char*>(data), size);
    const size_t parts = payloadParts(payload).size();
    if (parts == 0) std::abort();
    (void)loadUnit(payload);
    if (bool(readLoadResult(payload)) != (parts >= 3)) std::abort();
    if (bool(readShowStart(payload)) != (parts >= 2)) std::abort();
    if (bool(readSource(payload)) != (parts >= 2)) std::abort();
    if (bool(readShowFailure(payload)) != (parts >= 3)) std::abort();
    if (bool(readPaid(payload)) != (parts >= 5)) std::abort();
    (void)readTrackingAnswer(payload);
    if (!engine::isWellFormedUtf8(engine::repairedUtf8(payload))) std::abort();
    return 0;
}
