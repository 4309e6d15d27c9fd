/*
 * Serves file access through ordinary folders and streams. A resource path is first checked and
 * resolved under the resource root by findResource, which both resource queries share, while the
 * other operations take their path as given, so a relative one resolves against the working
 * directory. Whole-file writes go through a temporary file and a rename; appends go straight into
 * the file. Failed reads and writes are reported in the return value, with a message where the
 * caller can receive one.
 */
#include "host/desktop/DiskFiles.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace host {
namespace {

namespace fs = std::filesystem;

std::string describe(const std::error_code& error) {
    return error.message();
}

// A name no other writer uses at the same moment: process id and a running number. It does not
// repeat the target's name, so that a target whose name is near the system's limit can be written.
fs::path besideName(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    // The temporary shares the target's folder because a rename cannot cross filesystems. In
    // process 812 the first two writes to /a/b.txt use /a/.tmp-812-0 and /a/.tmp-812-1; the
    // counter is atomic, so threads draw different numbers.
    return target.parent_path() / (".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
}

// A relative path that stays below its root.
bool staysInside(const fs::path& relative) {
    // Joining an absolute path with `/` would discard the root on the left, and an empty one would
    // name the root itself.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    // Whole components are compared: "a..b" passes, while "a/../b" is refused although it would
    // end inside.
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

}  // namespace

DiskFiles::DiskFiles(fs::path dataFolder, fs::path resourceRoot)
    : data_(std::move(dataFolder)), resources_(std::move(resourceRoot)) {
    std::error_code ignored;
    fs::create_directories(data_, ignored);
}

std::string DiskFiles::dataPath() const {
    // "/srv/data//" becomes "/srv/data", while "/" alone is kept by the size check.
    std::string path = data_.string();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::optional<fs::path> DiskFiles::findResource(std::string_view path) const {
    fs::path relative(path);
    if (!staysInside(relative)) return std::nullopt;
    fs::path exact = resources_ / relative;
    std::error_code error;
    if (fs::is_regular_file(exact, error)) return exact;
    // Without an extension: the first file of that folder whose name without extension matches.
    fs::path folder = exact.parent_path();
    // This is the whole requested name, so a missing "logo.png" does not fall back to "logo.jpg",
    // whose stem is "logo".
    std::string stem = exact.filename().string();
    std::vector<fs::path> matches;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && it->path().stem().string() == stem) matches.push_back(it->path());
    if (matches.empty()) return std::nullopt;
    // Directory order is unspecified; taking the smallest path makes "logo" choose logo.jpg over
    // logo.png on every run.
    return *std::min_element(matches.begin(), matches.end());
}

std::optional<std::string> DiskFiles::readResource(std::string_view path) const {
    auto found = findResource(path);
    if (!found) return std::nullopt;
    return read(found->string());
}

bool DiskFiles::hasResource(std::string_view path) const {
    return findResource(path).has_value();
}

std::optional<std::string> DiskFiles::read(const std::string& path, std::string* error) const {
    // A folder opens as a stream too, and would read as an empty file.
    std::error_code kindError;
    if (fs::is_directory(path, kindError)) {
        if (error) *error = "cannot read " + path + ": it is a folder";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream bytes;
    // For an empty file this sets failbit on `bytes`, not on `in`, so the result is an empty
    // string rather than nullopt.
    bytes << in.rdbuf();
    if (in.bad()) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    return std::move(bytes).str();
}

engine::FileResult writeFileAtomically(const fs::path& target, std::string_view bytes) {
    fs::path temporary = besideName(target);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return engine::FileResult::failure("cannot write " + target.string() + ": " +
                                               std::strerror(errno));
        out.write(bytes.data(), std::streamsize(bytes.size()));
        // Flushing brings out errors still hidden by buffering, such as a full disk, while the
        // target is untouched. The scope's end then closes the stream before the rename.
        out.flush();
        if (!out) {
            std::error_code ignored;
            out.close();
            fs::remove(temporary, ignored);
            return engine::FileResult::failure("cannot write " + target.string());
        }
    }
    std::error_code error;
    // The rename replaces an existing target in one step, so a reader opening it finds either the
    // old content or the new.
    fs::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return engine::FileResult::failure("cannot replace " + target.string() + ": " + describe(error));
    }
    return {};
}

engine::FileResult DiskFiles::write(const std::string& path, std::string_view bytes) {
    return writeFileAtomically(path, bytes);
}

engine::FileResult DiskFiles::append(const std::string& path, std::string_view bytes) {
    // Creates a missing file. Bytes go in place, so a failure can leave part of them behind.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return engine::FileResult::failure("cannot open " + path + ": " + std::strerror(errno));
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.flush();
    if (!out) return engine::FileResult::failure("cannot append to " + path);
    return {};
}

// False for a folder, and also when the path cannot be examined.
bool DiskFiles::exists(const std::string& path) const {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool DiskFiles::isDirectory(const std::string& path) const {
    std::error_code error;
    return fs::is_directory(path, error);
}

engine::FileResult DiskFiles::remove(const std::string& path) {
    std::error_code error;
    // Takes a folder with all its contents; a path that does not exist counts as success.
    fs::remove_all(path, error);
    if (error) return engine::FileResult::failure("cannot remove " + path + ": " + describe(error));
    return {};
}

std::vector<std::string> DiskFiles::list(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives an empty list, and an error midway ends it with the
    // names gathered so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

engine::FileResult DiskFiles::makeDirectory(const std::string& path) {
    std::error_code error;
    // Missing parents are made too, and a folder already there is a success.
    fs::create_directories(path, error);
    if (error) return engine::FileResult::failure("cannot make " + path + ": " + describe(error));
    return {};
}

fs::path defaultDataFolder() {
    // A variable set to an empty string counts as unset, which keeps the result from becoming a
    // relative path.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "muster";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/muster";
    return fs::temp_directory_path() / "muster";
}

}  // namespace host
