/*
 * Resolves country codes to the resource paths of flag images, trying a default code when the
 * first has none, and keeps a list of codes to test or draw from. The list and the image files are
 * separate: a listed code may still resolve to an empty path.
 */
#include "foundation/FlagManager.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/files/Files.h"

namespace muster {

namespace {
constexpr const char* kExtension = ".svg";

// Codes are file names in one folder: lower-case letters, digits and underscores only.
bool plainCode(const std::string& code) {
    // Keeps separators and dots out of the path built from the code. Upper case fails too, so "US"
    // gets no path.
    return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::unique_ptr<FlagManager>& stored() {
    static std::unique_ptr<FlagManager> manager;
    return manager;
}
}  // namespace

std::mutex& FlagManager::obSynch() {
    static std::mutex lock;
    return lock;
}

FlagManager& FlagManager::Instance() {
    // The lock covers the creation only; it is released on return, so later calls on the manager
    // run without it.
    std::lock_guard<std::mutex> hold(obSynch());
    auto& manager = stored();
    if (!manager) manager.reset(new FlagManager());
    return *manager;
}

FlagManager::FlagManager() {
    listFlagSuport.push_back("us");
}

// An exact match against the list: "US" does not find "us".
bool FlagManager::hasFlag(const std::string& contrycode) const {
    if (contrycode.empty()) return false;
    return std::find(listFlagSuport.begin(), listFlagSuport.end(), contrycode) != listFlagSuport.end();
}

std::string FlagManager::getRanDomFlagSuport() const {
    if (listFlagSuport.empty()) return "";
    engine::Engine* e = engine::Engine::currentOrNull();
    // The index is used as it comes, so range must leave out its upper bound. Without an engine
    // the first entry is taken.
    const int index = e ? e->random().range(0, int(listFlagSuport.size())) : 0;
    return listFlagSuport[size_t(index)];
}

// Empty means a malformed code, no engine or Files service, or no such resource; callers can't
// tell which.
std::string FlagManager::pathOf(const std::string& code) {
    if (!plainCode(code)) return "";
    engine::Engine* e = engine::Engine::currentOrNull();
    engine::Files* files = e ? e->service<engine::Files>() : nullptr;
    const std::string path = std::string(kFolder) + code + kExtension;
    return files && files->hasResource(path) ? path : "";
}

std::string FlagManager::getFlagTexture(const std::string& countryCode,
                                        const std::string& defaultcode) const {
    std::string path = pathOf(countryCode);
    // The default goes through the same checks, so the result can still be empty.
    return path.empty() ? pathOf(defaultcode) : path;
}

std::string FlagManager::getFlagSprite(const std::string& countryCode, const std::string& defaultcode) const {
    return getFlagTexture(countryCode, defaultcode);
}

}  // namespace muster
