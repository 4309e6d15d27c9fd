#include "host/desktop/DriverCodePages.h"

#include <sys/mman.h>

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

long pageOutDriverCode() {
#ifdef MADV_PAGEOUT
    std::ifstream maps("/proc/self/maps");
    std::string line;
    long kilobytes = 0;
    while (std::getline(maps, line)) {
        // start-end perms offset device inode path
        std::istringstream fields(line);
        std::string range, perms, offset, device, inode, path;
        fields >> range >> perms >> offset >> device >> inode >> path;
        // Only pages that are clean copies of the file: never written, so never lost.
        if (path.empty() || perms.size() < 2 || perms[1] == 'w' || !isDriverLibrary(path)) continue;
        const size_t dash = range.find('-');
        if (dash == std::string::npos) continue;
        const uintptr_t start = std::stoull(range.substr(0, dash), nullptr, 16);
        const uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
        if (end <= start) continue;
        if (madvise(reinterpret_cast<void*>(start), end - start, MADV_PAGEOUT) == 0)
            kilobytes += long((end - start) / 1024);
    }
    return kilobytes;
#else
    return 0;
#endif
}

}  // namespace host::gl
