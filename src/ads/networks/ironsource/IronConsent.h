#pragma once
// Whether a consent form's answer grants ironSource's consent. The answer is an IAB TCF v2
// consent string: its core part (before the first ".") is base64url over a bit field whose
// PurposesConsent field holds 24 bits from bit 152, one per purpose; consent is granted when
// Purpose 1 (storing and reading information on the device) is consented. A refusal's string is
// as long as a consent's, so its length alone cannot tell them apart. Texts that do not decode
// as such a string fall back to length: 6 characters or more grant, fewer refuse.

#include <optional>
#include <string_view>

namespace muster::iron {

// Purpose 1's bit of a TCF v2 string; none when the text does not decode as one.
std::optional<bool> purposeOneConsented(std::string_view tcString);

// The consent to pass to the SDK for the form's answer `des`.
bool consentGranted(std::string_view des);

}  // namespace muster::iron
