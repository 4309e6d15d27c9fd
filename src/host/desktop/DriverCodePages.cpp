#include "host/desktop/DriverCodePages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace host::gl {

namespace {
// The library whose code runs only while the driver builds shader code (the driver's own code
// runs every frame and stays).
constexpr const char* kCompilerLibrary = "libLLVM";

bool isDriverLibrary(const std::string& path) {
    return path.find(kCompilerLibrary) != std::string::npos;
}
}  // namespace

long pageOutDriverCode(bool reclaim) {
#ifdef MADV_PAGEOUT
    // smaps gives each mapping's header line and then its counts, "Anonymous:" among them: the
    // pages of the mapping that are private copies (a relocated table made read-only after
    // loading) rather than the file's own.
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    long kilobytes = 0;
    struct Mapping {
        uintptr_t start = 0, end = 0;
    };
    Mapping candidate;
    auto advise = [&](const Mapping& m) {
        void* at = reinterpret_cast<void*>(m.start);
        const size_t length = m.end - m.start;
        // Reclaimed outright where no other program maps the pages; then, for those another
        // program shares, dropped from this process only: the page cache keeps them for a later
        // build, and a clean copy of the file loses nothing.
        if (reclaim) madvise(at, length, MADV_PAGEOUT);
        if (madvise(at, length, MADV_DONTNEED) == 0) kilobytes += long(length / 1024);
    };
    while (std::getline(maps, line)) {
        if (line.rfind("Anonymous:", 0) == 0) {
            if (candidate.end > candidate.start && std::stol(line.substr(10)) == 0) advise(candidate);
            candidate = {};
            continue;
        }
        // A mapping's header: start-end perms offset device inode path
        std::istringstream fields(line);
        std::string range, perms, offset, device, inode, path;
        fields >> range >> perms >> offset >> device >> inode >> path;
        const size_t dash = range.find('-');
        if (dash == std::string::npos || perms.size() < 4 || offset.empty()) continue;
        candidate = {};
        // Only pages that are clean copies of the file: never written, so never lost.
        if (path.empty() || perms[1] == 'w' || perms[3] != 'p' || !isDriverLibrary(path)) continue;
        const uintptr_t start = std::stoull(range.substr(0, dash), nullptr, 16);
        const uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
        if (end > start) candidate = {start, end};
    }
    return kilobytes;
#else
    (void)reclaim;
    return 0;
#endif
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace host::gl
