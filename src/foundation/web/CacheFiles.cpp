/*
 * Resolves the cache folder and its file paths through the engine's file service, which is looked
 * up afresh on each call. The folder is made only by ensureFolder; building a path touches no
 * disk.
 */
#include "foundation/web/CacheFiles.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"

namespace muster::CacheFiles {

namespace {
constexpr const char* kFolder = "/caches";
}  // namespace

std::string folder() {
    engine::Files* files = engine::Engine::current().service<engine::Files>();
    // Without a file service the result is plain "/caches", with no data folder in front.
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

std::string pathOf(std::string_view url, int typeData) {
    return folder() + "/" + nameOf(url, typeData);
}

}  // namespace muster::CacheFiles
