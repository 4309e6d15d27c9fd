#pragma once
// The CPU time of every thread of the process, the software GL's shading threads included: the
// work a drawn frame costs, which a busy machine stretches in wall time but not here.

#include <time.h>

namespace bench {

inline double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

}  // namespace bench
