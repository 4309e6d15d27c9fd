#include "foundation/web/CacheFiles.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/text/Base64.h"

namespace muster::CacheFiles {

namespace {
constexpr const char* kFolder = "/caches";
// The extension's dot lies within the last five characters, with 2 to 4 characters after it.
constexpr long kExtensionWindow = 6;
constexpr long kMinExtensionChars = 2;
}  // namespace

std::string folder() {
    engine::Files* files = engine::Engine::current().service<engine::Files>();
    return (files ? files->dataPath() : std::string()) + kFolder;
}

void ensureFolder() {
    engine::Files* files = engine::Engine::current().service<engine::Files>();
    if (!files) {
        engine::Log::warning("mysdk: ex=no file system for the cache folder");
        return;
    }
    std::string path = folder();
    if (files->isDirectory(path)) return;
    if (auto made = files->makeDirectory(path); !made) engine::Log::warning("mysdk: ex=" + made.error);
}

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

std::string pathOf(std::string_view url, int typeData) {
    return folder() + "/" + nameOf(url, typeData);
}

}  // namespace muster::CacheFiles
