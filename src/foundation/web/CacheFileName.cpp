// The naming rule of cache files, apart from the folder so that it stands alone (it is fuzzed).
#include <algorithm>

#include "foundation/web/CacheFiles.h"
#include "platform/text/Base64.h"

namespace muster::CacheFiles {

namespace {
// The extension's dot lies within the last five characters, with 2 to 4 characters after it.
constexpr long kExtensionWindow = 6;
constexpr long kMinExtensionChars = 2;
}  // namespace

std::string nameOf(std::string_view url, int typeData) {
    const long length = long(url.size());
    const size_t dot = url.rfind('.');
    std::string_view base = url;
    std::string extension;
    if (dot != std::string_view::npos && long(dot) > length - kExtensionWindow &&
        long(dot) < length - kMinExtensionChars) {
        base = url.substr(0, dot);
        extension = std::string(url.substr(dot));
    } else {
        extension = typeData == 1 ? ".jpg" : typeData == 0 ? ".txt" : ".dat";
    }
    std::string name = engine::base64Encode(base);
    std::replace(name.begin(), name.end(), '/', '_');
    return name + extension;
}

}  // namespace muster::CacheFiles
