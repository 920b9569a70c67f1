#!/usr/bin/env bash
# The performance benchmark: installs what is missing, builds the game and the benchmark (Release) in
# ./build-bench, and on a private Xvfb times the game's start beside a minimal Qt Widgets program,
# times the main window's display of a question, compares peak memory, and follows the memory over
# many runs played through the real message boxes; prints the table.
# Usage: bench.sh [RUNS [MEMORY_RUNS]]   (starts of each program, default 21; runs in one start, 3000)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-21}"
memory_runs="${2:-3000}"
build="$root/build-bench"

cd "$root"
bash scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUORVEX_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target bench_launch bench_program bench_minimal bench_controls bench_display bench_preview_memory
cmake --build "$build" -j2 --target bench_seed_records bench_practice bench_run_memory bench_store bench_progress bench_chart quorvex

# A desktop session has a private runtime folder; without one Qt warns on every start.
runtime_dir="$(mktemp -d)"
trap 'rm -rf "$runtime_dir"' EXIT
export XDG_RUNTIME_DIR="$runtime_dir"

echo
echo "Machine: $(nproc) cores, $(. /etc/os-release && echo "$PRETTY_NAME"), Qt $(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo '?'), display: Xvfb 1024x768x24"
bin="$build/bin"
# The game starts over the records of a long-standing player (1,000 runs, 500 own cards), kept in a
# data folder of the benchmark's own; in memory, so that seeding it takes no disk writes.
data_home="$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)"
trap 'rm -rf "$runtime_dir" "$data_home"' EXIT
"$bin/bench_seed_records" "$data_home"
export XDG_DATA_HOME="$data_home"
bash scripts/with-xvfb.sh "$bin/bench_launch" --runs "$runs" --memory-runs "$memory_runs" "$bin/bench_program" "$bin/bench_minimal" "$bin/bench_controls" "$bin/bench_display"
echo
echo "Resident memory around the print preview of the whole deck (/proc/self/statm, MiB):"
bash scripts/with-xvfb.sh "$bin/bench_preview_memory"
echo
echo "The countdown's wake-ups, the game played by real clicks:"
bash scripts/with-xvfb.sh bash bench/countdown-wakeups.sh "$bin/quorvex" 30
echo
echo "Making generated questions, one at a time and a run of 50 (one core):"
"$bin/bench_practice" --benchmark_min_time=0.2
echo
echo "Memory over 1,000 generated runs of 20, played through the game's engine and kept in a file:"
"$bin/bench_run_memory"
echo
echo "The records' file of a long-standing player (100,000 answers, 5,000 scheduled cards):"
"$bin/bench_store"
echo
echo "The Progress window over those records, made, read and painted:"
QT_QPA_PLATFORM=offscreen "$bin/bench_progress"
echo
echo "A generated question's chart drawn and shown, beside a bank picture, at 1x and 2x:"
QT_QPA_PLATFORM=offscreen "$bin/bench_chart"
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$bin/bench_chart"
