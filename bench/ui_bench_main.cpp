// The benchmark program's entry point. It is weak, so that a bench file with its own main
// takes its place without a clash.
#include <benchmark/benchmark.h>

__attribute__((weak)) int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
