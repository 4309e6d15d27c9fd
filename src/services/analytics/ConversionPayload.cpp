/*
 * Turns the conversion text into values that can be applied and logged, without touching any
 * state. readConversionEntries() parses the text, readConversion() sorts its entries into
 * attribution fields and log text, and the two event functions name the analytics events for
 * values that changed.
 */
#include "services/analytics/ConversionPayload.h"

#include <array>

#include "platform/text/LetterCase.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace muster {

namespace {

struct FieldKey {
    std::string_view key;
    AttributionField field;
};
constexpr std::array kFieldKeys{
    FieldKey{"media_source", AttributionField::MediaSource},
    FieldKey{"campaign", AttributionField::Campaign},
    FieldKey{"af_adset", AttributionField::AdSet},
    FieldKey{"af_ad", AttributionField::Ad},
    FieldKey{"af_ad_id", AttributionField::AdId},
};

constexpr size_t kShortestNamed = 3;  // a value this short or shorter names nothing
constexpr size_t kLongestEventPart = 25;

const FieldKey* fieldOf(std::string_view key) {
    for (const FieldKey& row : kFieldKeys)
        if (row.key == key) return &row;
    return nullptr;
}

// Counts code points and not bytes, so a name in a multi-byte script is measured and cut by whole
// characters. The prefix is not part of the 25: a 30-character campaign gives "af_cam_" and its
// first 25 characters, 32 in all.
std::optional<std::string> eventFor(std::string_view prefix, std::string value) {
    if (engine::codePointCount(value) <= kShortestNamed) return std::nullopt;
    return std::string(prefix) + engine::cutToCodePoints(value, kLongestEventPart);
}

}  // namespace

std::optional<ConversionEntries> readConversionEntries(std::string_view text) {
    // Checked before parsing, so an oversized text costs no parse; exactly 65536 bytes still pass.
    if (text.size() > kMostConversionBytes) return std::nullopt;
    std::optional<engine::Json> parsed = engine::Json::parse(text);
    if (!parsed || !parsed->isDict()) return std::nullopt;
    ConversionEntries entries;
    for (auto& [key, value] : *parsed->asDict()) entries.emplace_back(key, value);
    return entries;
}

std::string conversionValueText(const engine::Json& value) {
    switch (value.kind()) {
        case engine::Json::Kind::Null:
            return {};
        case engine::Json::Kind::Text:
            return value.text();
        case engine::Json::Kind::Bool:
            return value.asBool() ? "True" : "False";
        case engine::Json::Kind::Long:
        case engine::Json::Kind::Double:
            return value.dump();
        case engine::Json::Kind::List:
        case engine::Json::Kind::Dict:
            return value.dump();
    }
    return {};
}

// For media_source "Foo Ads" and clicks 2, fields holds "foo ads", entries holds "Foo Ads" and
// "2", and logText holds both pairs. logText has no closing brace; the caller adds it.
ConversionRead readConversion(const ConversionEntries& entries) {
    ConversionRead read;
    read.logText = "{";
    for (const auto& [key, value] : entries) {
        if (const FieldKey* field = fieldOf(key)) {
            // Tested before anything of this entry is added, so a bad entry appears in neither the
            // fields nor the log. A null counts as bad here too.
            if (!value.isText()) {
                read.badKey = key;
                return read;
            }
            read.fields.emplace_back(field->field, engine::lowerCaseUtf8(value.text()));
        }
        std::string text = conversionValueText(value);
        // The entry itself is added only below, so the first one gets no comma before it.
        if (read.entries.size() > 0) read.logText += ",";
        read.logText += engine::Json(key + " ").dump() + ":" + engine::Json(text).dump();
        read.entries.emplace_back(key, std::move(text));
    }
    return read;
}

// Replacing blanks keeps the length, so "foo ads" passes the length test and becomes
// "af_source_foo_ads".
std::optional<std::string> mediaSourceEvent(std::string_view mediaSource) {
    return eventFor("af_source_", engine::replaceAll(mediaSource, " ", "_"));
}

std::optional<std::string> campaignEvent(std::string_view campaign) {
    return eventFor("af_cam_", std::string(campaign));
}

}  // namespace muster
