// Fuzz target: the remote-configuration section readers must never crash, overflow or throw
// anything but the parse's one error type, whatever the section text; every value they hand
// over has the form its row names, and a kind's entries text ends with its last placement's list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/text/Json.h"
#include "services/remote_config/RemoteValues.h"
#include "services/remote_config/SectionReaders.h"

using namespace muster;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void formMatches(std::span<const PolicyKeyRow> rows, size_t row, const PolicyValue& value) {
    check(row < rows.size());
    switch (rows[row].form) {
        case PolicyForm::Int:
        case PolicyForm::IntMs:
            check(std::holds_alternative<int>(value));
            break;
        case PolicyForm::Text:
        case PolicyForm::TextCall:
        case PolicyForm::Interval:
            check(std::holds_alternative<std::optional<std::string>>(value));
            break;
        case PolicyForm::Object: {
            const engine::Json* object = std::get<const engine::Json*>(value);
            check(object == nullptr || object->isDict());
            break;
        }
    }
}

// Decides entries by the selector's length, so that every branch of the walk is taken.
class Sink final : public RegionSink {
  public:
    RegionEntryPlan beginEntry(const std::string& selector) override {
        const size_t n = selector.size();
        return {.skip = n % 5 == 4, .matched = n % 2 == 0, .isDefault = selector == "default" || n % 3 == 0};
    }
    void policyValue(size_t row, const PolicyValue& value) override {
        formMatches(regionPolicyKeys(), row, value);
    }
    void matchedValue(std::string_view, int) override {}
    void defaultValue(std::string_view, int) override {}
    bool endEntry() override { return ++entries % 7 != 0; }
    int entries = 0;
};

template <class Read>
void guarded(Read read) {
    try {
        read();
    } catch (const RemoteValueError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Json section;
    try {
        section = remote_values::decodeObject(text, "fuzz");
    } catch (const RemoteValueError&) {
        return 0;
    }
    Sink sink;
    guarded([&] { readRegionSection(section, sink); });
    guarded([&] {
        readRegion2Section(
            section, [](const std::string& s) { return selectorHasCountry(s, "us"); },
            [](size_t row, const PolicyValue& v) { formMatches(region2PolicyKeys(), row, v); });
    });
    guarded([&] {
        readDefaultIds(
            section, [](IdNetwork) {}, [](IdNetwork, IdSlot, const std::string&) {});
    });
    guarded([&] {
        readIdsPlacement(section, [](const std::string&, const KindPlacements& p) {
            // The last list closes the entries text.
            check(p.entries.size() >= p.lastList.size() &&
                  p.entries.compare(p.entries.size() - p.lastList.size(), p.lastList.size(), p.lastList) ==
                      0);
        });
    });
    guarded([&] {
        readFloorSection(
            section, [](const std::string& s) { return s.size() % 2 == 0; },
            [](FloorKind, const std::optional<std::string>&) {});
    });
    for (const auto& [selector, value] : *section.asDict()) {
        (void)value;
        (void)campaignPart(selector, "iap_any_apl_x", [](std::string_view code) { return code == "apl"; });
    }
    return 0;
}
