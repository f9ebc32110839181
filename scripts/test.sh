#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   --sanitize   the same with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/),
#                compiling the program's sources file by file (no unity build), so a
#                file that leans on an include of a neighbour in the same unit fails here
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=build; flags=()
if [ "${1:-}" = "--sanitize" ]; then
    build=build-asan; flags=(-DVORLEN_SANITIZE=ON -DVORLEN_BENCH=OFF -DVORLEN_UNITY_SOURCES=OFF)
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}"
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
