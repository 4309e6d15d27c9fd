#pragma once
// The payloads of the plug-in's messages about its own app-open ad and the tracking answer, read
// as pure functions. A payload is one text whose parts are separated by ";"; the readers rely only
// on the part positions and ignore parts beyond them. A payload with too few parts reads as none,
// a number that does not parse as 0, and nothing in a payload (long, short, not UTF-8) throws.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace muster::receiver {

// The parts of a payload, empty ones kept ("" is one empty part).
std::vector<std::string> payloadParts(std::string_view payload);

// "onOpenAdLoad": the ad-unit id, the first part (empty for an empty payload).
std::string loadUnit(std::string_view payload);

// "onOpenAdLoadResult": result;ad-unit id;adapter class.
struct OpenAdLoadResult {
    bool loaded = false;  // the result part is "1"
    std::string unit;
    std::string adapterClass;
};
std::optional<OpenAdLoadResult> readLoadResult(std::string_view payload);

// "onOpenAdShow": flag;ad-unit id. Flag "0" marks the launch's first ad.
struct OpenAdShowStart {
    bool firstAd = false;
    std::string unit;
};
std::optional<OpenAdShowStart> readShowStart(std::string_view payload);

// ad-unit id;adapter class ("onOpenAdDismiss", "onOpenAdClicked").
struct OpenAdSource {
    std::string unit;
    std::string adapterClass;
};
std::optional<OpenAdSource> readSource(std::string_view payload);

// "onOpenAdShowFailed": ad-unit id;adapter class;reason.
struct OpenAdShowFailure {
    std::string unit;
    std::string adapterClass;
    std::string reason;
};
std::optional<OpenAdShowFailure> readShowFailure(std::string_view payload);

// "onOpenAdPaidEvent": ad-unit id;adapter class;precision;currency code;paid value, the value a
// 64-bit count of billionths of the currency unit (0 when it does not parse). The precision is
// read and not used.
struct OpenAdPaid {
    std::string unit;
    std::string adapterClass;
    std::string precision;
    std::string currency;
    int64_t billionths = 0;
};
std::optional<OpenAdPaid> readPaid(std::string_view payload);

// "requestIDFACallBack": an empty answer changes nothing; one containing "3" authorises tracking,
// any other refuses it.
enum class TrackingAnswer { None, Authorised, Refused };
TrackingAnswer readTrackingAnswer(std::string_view payload);

}  // namespace muster::receiver
