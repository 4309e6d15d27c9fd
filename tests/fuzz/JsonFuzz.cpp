// Fuzz target: the JSON reader must never crash, and whatever it accepts must write out as text
// that reads back to the same document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/text/Json.h"
#include "platform/text/JsonRecord.h"

namespace {

struct Probe {
    std::string name;
    int64_t count = 0;
    double value = 0;
    std::vector<engine::Json> items;
    template <class F>
    void fields(F& f) {
        f("name", name);
        f("count", count);
        f("value", value);
        f("items", items);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto json = engine::Json::parse(text);
    if (!json) return 0;
    std::string written = json->dump();
    auto again = engine::Json::parse(written);
    if (!again || again->dump() != written) std::abort();
    Probe probe;
    engine::fromJson(*json, probe);
    (void)engine::toJsonText(probe, engine::MemberRules::eventLog());
    return 0;
}
