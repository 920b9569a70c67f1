#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=${QUORVEX_TEST_BUILD:-build-tests}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVEX_WERROR=ON
cmake --build "$build" -j2
ctest --test-dir "$build" --output-on-failure -j2 --timeout 600

# The monkey once more, in a build of its own with AddressSanitizer and UndefinedBehaviorSanitizer
# (leaks reported at exit): only the game's code and the monkey are built there.
sanitized=${QUORVEX_TEST_SANITIZED_BUILD:-build-tests-asan}
cmake -S . -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVEX_WERROR=ON -DQUORVEX_SANITIZE=ON
cmake --build "$sanitized" -j2 --target MonkeyTest
ctest --test-dir "$sanitized" --output-on-failure -L sanitizers --timeout 600
