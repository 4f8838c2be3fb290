#!/usr/bin/env bash
# Builds the game in Release and starts it in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFISHING_BENCH=OFF >/dev/null
cmake --build build-release -j "$(nproc)" --target fishing
exec ./build-release/fishing "$@"
