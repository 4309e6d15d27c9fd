#pragma once
// Pictures of what the UI benchmarks draw, to compare the look before and after a change of the
// renderer. MUSTER_BENCH_SCREENSHOTS=DIR keeps them there; MUSTER_BENCH_SIZE=WxH draws at another
// screen size (the phone's 540x960 otherwise; figures are given at that size only).

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace bench {

struct ScreenSize {
    int width = 540, height = 960;
    std::string text() const { return std::to_string(width) + "x" + std::to_string(height); }
};

inline ScreenSize screenSize() {
    ScreenSize size;
    if (const char* asked = std::getenv("MUSTER_BENCH_SIZE")) {
        int w = 0, h = 0;
        if (std::sscanf(asked, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) size = {w, h};
    }
    return size;
}

// Where to keep the picture called `name`, when pictures are asked for.
inline std::optional<std::string> screenshotPath(const std::string& name) {
    const char* dir = std::getenv("MUSTER_BENCH_SCREENSHOTS");
    if (!dir) return std::nullopt;
    return std::string(dir) + "/" + name + "-" + screenSize().text() + ".png";
}

}  // namespace bench
