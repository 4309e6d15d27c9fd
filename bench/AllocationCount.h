#pragma once
// Heap allocations of the calling thread while it counts, through the benchmark program's own
// operator new (frame_bench.cpp). Other threads (the stand-ins') are not counted.

namespace bench {

void startCountingAllocations();
// Stops counting; the allocations since the start.
long stopCountingAllocations();

}  // namespace bench
