#pragma once
// MD5 digests for the analytics, which the outside services expect on some identifiers and
// payloads. MD5 is for matching and de-duplication only, never for security. It is computed by
// libcrypto, which only the services layer links, so it lives here and not in the platform.

#include <string>
#include <string_view>

namespace muster {

// The MD5 digest of `bytes` as 32 lower-case hex digits.
std::string md5Hex(std::string_view bytes);

}  // namespace muster
