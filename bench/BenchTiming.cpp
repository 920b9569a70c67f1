/*
 * Times work by running it repeatedly, noting for each run the steady-clock wall time and the
 * process CPU time. It sorts the two lists separately and reports the middle of each.
 */
#include "BenchTiming.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <time.h>

namespace BenchTiming {

namespace {

double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

Timing median(const std::function<void()>& work, int times) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> wall, cpu;
    for (int i = 0; i < times; ++i) {
        const auto start = Clock::now();
        const double cpuStart = cpuMs();
        work();
        cpu.push_back(cpuMs() - cpuStart);
        wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    // For 20 runs this takes index 10, the upper of the two middle values. The wall and CPU
    // medians may come from different runs.
    return {wall[wall.size() / 2], cpu[cpu.size() / 2]};
}

void print(const char* what, Timing timing) {
    std::printf("  %-34s %9.2f ms %9.2f ms CPU\n", what, timing.wall, timing.cpu);
}

} // namespace BenchTiming
