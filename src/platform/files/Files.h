#pragma once
// Files: the app's persistent data folder, read-only resources (assets) found by path, and plain
// file operations on full paths. A write goes to a file beside its target and is then renamed
// over it, so a killed process leaves either the old file or the new one, never a torn one.
// Failures are returned, never thrown, with the reason as text for the caller's log line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FileResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
    static FileResult failure(std::string reason) { return {false, std::move(reason)}; }
};

class Files {
  public:
    virtual ~Files() = default;

    // The persistent data folder, made when missing; no trailing separator, so callers add "/log.dat".
    virtual std::string dataPath() const = 0;

    // A resource by its path under the resource root, with or without its extension:
    // "Inapp/Android/data" finds "Inapp/Android/data.txt". Paths that climb out of the root
    // ("..", absolute paths) find nothing.
    virtual std::optional<std::string> readResource(std::string_view path) const = 0;
    virtual bool hasResource(std::string_view path) const = 0;

    // Whole-file reads and writes by full path.
    virtual std::optional<std::string> read(const std::string& path, std::string* error = nullptr) const = 0;
    virtual FileResult write(const std::string& path, std::string_view bytes) = 0;
    virtual FileResult append(const std::string& path, std::string_view bytes) = 0;
    // True for a file (not a folder).
    virtual bool exists(const std::string& path) const = 0;
    virtual bool isDirectory(const std::string& path) const = 0;
    // Removes a file, or a folder with everything in it; a missing path is no failure.
    virtual FileResult remove(const std::string& path) = 0;
    // Names of a folder's entries, sorted; empty for a missing folder.
    virtual std::vector<std::string> list(const std::string& folder) const = 0;
    // Makes the folder and any missing parents.
    virtual FileResult makeDirectory(const std::string& path) = 0;
};

}  // namespace engine
