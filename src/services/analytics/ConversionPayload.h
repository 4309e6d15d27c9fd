#pragma once
// Conversion data as the attribution service delivers it: a JSON object of the install's
// attribution (media source, campaign, ad set, ad, ad id, and whatever else the service adds).
// Reading it is apart from applying it, so that any text the service sends can be tried on it:
// a text that is not a JSON object, or is larger than any real payload, is no payload at all; a
// value of the five attribution keys that is not a text stops the reading at that entry.
// Pure functions.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/Json.h"

namespace muster {

// The attribution fields a payload can set, by the field of the start-up controller each fills.
enum class AttributionField { MediaSource, Campaign, AdSet, Ad, AdId };

// The conversion text's members in order; none when it is not a JSON object of sensible size.
using ConversionEntries = std::vector<std::pair<std::string, engine::Json>>;
inline constexpr size_t kMostConversionBytes = 64 * 1024;
std::optional<ConversionEntries> readConversionEntries(std::string_view text);

// What a payload asks for, entry by entry.
struct ConversionRead {
    // The attribution values found, lower-cased, in payload order.
    std::vector<std::pair<AttributionField, std::string>> fields;
    // Every entry up to the first bad one, as the log shows it: key and value's text form.
    std::vector<std::pair<std::string, std::string>> entries;
    // The entries as one JSON text for the app's own event log, key and value escaped; the key
    // keeps the blank after it that readers of that log know.
    std::string logText;
    // The key whose value was not a text, when one stopped the reading.
    std::optional<std::string> badKey;
};
ConversionRead readConversion(const ConversionEntries& entries);

// The text form a value has in the log: a text as it is, null as empty, a number as its shortest
// text, a bool as "True" or "False", a list or an object as its JSON text.
std::string conversionValueText(const engine::Json& value);

// The analytics event of a new media source or campaign, or none when it is 3 characters or
// shorter: blanks become "_" (media source only) and the name is cut to 25 characters.
std::optional<std::string> mediaSourceEvent(std::string_view mediaSource);
std::optional<std::string> campaignEvent(std::string_view campaign);

}  // namespace muster
