#pragma once

#include <functional>

// Timings of work done in this process, for the benchmarks that time calls rather than starts.
namespace BenchTiming {

// The median time of a piece of work, in milliseconds: by the clock on the wall (which counts the
// waits for the disk, and for the processor on a shared machine) and of processor time.
struct Timing {
    double wall = 0;
    double cpu = 0;
};

// Runs `work` `times` times.
Timing median(const std::function<void()>& work, int times = 20);

// "  what   12.34 ms   11.00 ms CPU", a line.
void print(const char* what, Timing timing);

} // namespace BenchTiming
