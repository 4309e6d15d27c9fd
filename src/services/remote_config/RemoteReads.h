#pragma once
// How the parse reads remote values by key. A key is present when its text is at least one
// character long ("0" is present); an absent key changes nothing. A reading of the wrong form
// raises RemoteValueError (RemoteValues.h), so a malformed value ends the parse instead of being
// taken as zero; so do texts longer than the section limit or not well-formed UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/Json.h"

namespace engine {
class RemoteConfig;
}

namespace muster {

// Remote values by key, from the running remote configuration (none: every key absent).
class RemoteReads {
  public:
    explicit RemoteReads(const engine::RemoteConfig* remote) : remote_(remote) {}

    // The key's text when present.
    std::optional<std::string> text(std::string_view key) const;
    // The 64-bit integer reading, kept as a 32-bit setting keeps it (the low 32 bits).
    std::optional<int> integer(std::string_view key) const;
    std::optional<double> real(std::string_view key) const;
    // The text decoded as a JSON object.
    std::optional<engine::Json> object(std::string_view key) const;

  private:
    const engine::RemoteConfig* remote_;
};

}  // namespace muster
