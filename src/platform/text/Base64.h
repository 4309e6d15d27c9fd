#pragma once
// Standard Base64 (alphabet A-Z, a-z, 0-9, "+", "/", with "=" padding) of bytes, and back.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string base64Encode(std::string_view bytes);
// None when the text is not Base64 (a wrong length, a character outside the alphabet, padding
// in the middle).
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace engine
