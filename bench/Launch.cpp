// Runs the start-up benchmarks of the game, of the minimal Qt program and of the window of the same
// controls without pictures in turn, each a number of times, then the display benchmark once, and
// prints every figure beside its floor, with the ratio and the verdict on its goal.
//
// Usage: bench_launch [--runs N] [--memory-runs M] PROGRAM_BENCH MINIMAL_BENCH CONTROLS_BENCH DISPLAY_BENCH
// The start-up benchmarks show real windows: run it on the display being measured (scripts/bench.sh
// gives it a private Xvfb). The display benchmark runs on Qt's offscreen platform.
#include "ChildProcess.h"
#include "Figures.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr int defaultRuns = 21;
constexpr int defaultMemoryRuns = 3000;
constexpr int startTimeoutSeconds = 60;
constexpr int memoryTimeoutSeconds = 1800;
constexpr int displayTimeoutSeconds = 600;

struct Options {
    int runs = defaultRuns;
    int memoryRuns = defaultMemoryRuns;
    std::string program;
    std::string minimal;
    std::string controls;
    std::string display;
};

bool parse(int argc, char* argv[], Options& options) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc) {
            options.runs = std::atoi(argv[++i]);
        } else if (argument == "--memory-runs" && i + 1 < argc) {
            options.memoryRuns = std::atoi(argv[++i]);
        } else {
            positional.push_back(argument);
        }
    }
    if (positional.size() != 4 || options.runs < 1 || options.memoryRuns < 2) {
        return false;
    }
    options.program = positional[0];
    options.minimal = positional[1];
    options.controls = positional[2];
    options.display = positional[3];
    return true;
}

void collect(const ChildReport& report, Samples& samples) {
    for (const auto& [name, value] : report.figures) {
        samples[name].push_back(value);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s [--runs N] [--memory-runs M] PROGRAM_BENCH MINIMAL_BENCH CONTROLS_BENCH "
                     "DISPLAY_BENCH\n",
                     argv[0]);
        return 2;
    }
    try {
        // One start of each first, not counted: it fills the file cache for all alike.
        runChild(options.program, {}, {}, startTimeoutSeconds);
        runChild(options.minimal, {}, {}, startTimeoutSeconds);
        runChild(options.controls, {}, {}, startTimeoutSeconds);

        Samples program;
        Samples minimal;
        Samples controls;
        std::fprintf(stderr,
                     "Starting the game, the minimal program and the controls window %d times each, in turn",
                     options.runs);
        for (int run = 0; run < options.runs; ++run) {
            collect(runChild(options.program, {}, {}, startTimeoutSeconds), program);
            collect(runChild(options.minimal, {}, {}, startTimeoutSeconds), minimal);
            collect(runChild(options.controls, {}, {}, startTimeoutSeconds), controls);
            std::fputc('.', stderr);
        }
        std::fprintf(stderr, "\nPlaying %d runs in one start of the game", options.memoryRuns);
        Samples loop;
        collect(runChild(options.program, {"--runs", std::to_string(options.memoryRuns)}, {},
                         memoryTimeoutSeconds),
                loop);
        std::fputs("\nTiming display (Google Benchmark, offscreen platform)\n", stderr);
        const ChildReport display =
            runChild(options.display, {}, {"QT_QPA_PLATFORM=offscreen"}, displayTimeoutSeconds);
        for (const std::string& line : display.otherLines) {
            std::printf("%s\n", line.c_str());
        }
        Samples displayed;
        collect(display, displayed);
        std::printf("\n");
        printFigureTable({program, minimal, controls, displayed, loop}, options.runs, options.memoryRuns);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "\nbench_launch: %s\n", error.what());
        return 1;
    }
    return 0;
}
