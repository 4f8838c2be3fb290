#!/usr/bin/env bash
# Builds the game and runs the whole test suite. --sanitize: an ASan+UBSan build in build-asan/.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
BUILD=build
FLAGS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  BUILD=build-asan
  FLAGS=(-DCMAKE_BUILD_TYPE=Debug -DFISHING_SANITIZE=ON -DFISHING_BENCH=OFF)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cmake -S . -B "$BUILD" -G Ninja -DFISHING_WERROR=${FISHING_WERROR:-ON} "${FLAGS[@]}" >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" --timeout 300
