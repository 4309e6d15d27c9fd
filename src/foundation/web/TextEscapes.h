#pragma once
// Texts put into a request: a query value percent-encoded (unreserved characters stay, so
// ordinary values go out unchanged), and a text inside a JSON string escaped (quote, backslash
// and control characters; everything else, non-ASCII included, stays).

#include <string>
#include <string_view>

namespace muster {

std::string queryValue(std::string_view text);
std::string jsonText(std::string_view text);

}  // namespace muster
