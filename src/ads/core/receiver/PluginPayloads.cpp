/*
 * Splits one-text messages at a separator and maps the parts by position to small result structs.
 * The struct readers share one length check, which turns a payload with too few parts into an
 * empty optional before a part is indexed. The tracking answer is not split but searched as a
 * whole. No state is kept between calls.
 */
#include "ads/core/receiver/PluginPayloads.h"

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace muster::receiver {

namespace {
constexpr char kSeparator = ';';

// The parts when there are at least `least` of them.
std::optional<std::vector<std::string>> atLeast(std::string_view payload, size_t least) {
    std::vector<std::string> parts = payloadParts(payload);
    // Empty parts count: "a;b" fails a minimum of 3, while "a;b;" passes with an empty third part.
    // The minimum a reader asks for must exceed the highest index it uses.
    if (parts.size() < least) return std::nullopt;
    return parts;
}
}  // namespace

std::vector<std::string> payloadParts(std::string_view payload) {
    return engine::split(payload, kSeparator, engine::SplitMode::KeepEmpty);
}

std::string loadUnit(std::string_view payload) {
    // Taking the front relies on the split keeping empty parts, so that even an empty payload
    // yields one.
    return payloadParts(payload).front();
}

std::optional<OpenAdLoadResult> readLoadResult(std::string_view payload) {
    auto parts = atLeast(payload, 3);
    if (!parts) return std::nullopt;
    // The comparison is exact: "true" or " 1" reads as not loaded.
    return OpenAdLoadResult{.loaded = (*parts)[0] == "1", .unit = (*parts)[1], .adapterClass = (*parts)[2]};
}

std::optional<OpenAdShowStart> readShowStart(std::string_view payload) {
    auto parts = atLeast(payload, 2);
    if (!parts) return std::nullopt;
    return OpenAdShowStart{.firstAd = (*parts)[0] == "0", .unit = (*parts)[1]};
}

std::optional<OpenAdSource> readSource(std::string_view payload) {
    auto parts = atLeast(payload, 2);
    if (!parts) return std::nullopt;
    return OpenAdSource{.unit = (*parts)[0], .adapterClass = (*parts)[1]};
}

std::optional<OpenAdShowFailure> readShowFailure(std::string_view payload) {
    auto parts = atLeast(payload, 3);
    if (!parts) return std::nullopt;
    return OpenAdShowFailure{.unit = (*parts)[0], .adapterClass = (*parts)[1], .reason = (*parts)[2]};
}

std::optional<OpenAdPaid> readPaid(std::string_view payload) {
    auto parts = atLeast(payload, 5);
    if (!parts) return std::nullopt;
    // A last part of "2500000" is 2500000 billionths, or 0.0025 of the currency unit.
    return OpenAdPaid{.unit = (*parts)[0],
                      .adapterClass = (*parts)[1],
                      .precision = (*parts)[2],
                      .currency = (*parts)[3],
                      .billionths = engine::parseLong((*parts)[4], 0)};
}

TrackingAnswer readTrackingAnswer(std::string_view payload) {
    // Tested first, since an empty text contains no "3" and would otherwise read as a refusal.
    if (payload.empty()) return TrackingAnswer::None;
    return engine::contains(payload, "3") ? TrackingAnswer::Authorised : TrackingAnswer::Refused;
}

}  // namespace muster::receiver
