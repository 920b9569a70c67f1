// Making generated questions: one question of each generator, and a run of 50, on one core. The aims
// are under 50 microseconds a question and under 5 ms a run of 50.
#include "Level.h"
#include "QuestionGenerator.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

namespace {

constexpr std::array<int, 14> modules{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 14, 15, 16};

// Seeds and levels change every iteration, as a run's questions do.
void oneQuestion(benchmark::State& state) {
    const int module = static_cast<int>(state.range(0));
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const auto level = static_cast<Level>(seed % 3);
        benchmark::DoNotOptimize(generateQuestion(module, level, seed++));
    }
    state.SetLabel(std::string(generatorFor(module)->name));
}

void runOfFifty(benchmark::State& state) {
    const int module = static_cast<int>(state.range(0));
    std::uint64_t runSeed = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(generateRun(module, Level::Medium, runSeed++, 50));
    }
    state.SetLabel(std::string(generatorFor(module)->name));
}

void everyModule(benchmark::internal::Benchmark* b) {
    for (const int m : modules) {
        b->Arg(m);
    }
}

} // namespace

BENCHMARK(oneQuestion)->Apply(everyModule)->Unit(benchmark::kMicrosecond);
BENCHMARK(runOfFifty)->Apply(everyModule)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
