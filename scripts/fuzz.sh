#!/usr/bin/env bash
# Builds the file-reader fuzz targets with clang (libFuzzer, ASan, UBSan) and
# runs each for a while: ./scripts/fuzz.sh [seconds per target, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
seconds=${1:-20}
CXX=clang++ cmake -S . -B build-fuzz -DVORLEN_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=0
for target in build-fuzz/programma/fuzz_*; do
    [ -x "$target" ] || continue
    echo "== $(basename "$target")"
    corpus=$(mktemp -d)
    # Leaks are not looked for, so no input needs running twice to find them.
    "$target" -max_total_time="$seconds" -rss_limit_mb=4096 -detect_leaks=0 -print_final_stats=0 "$corpus" 2>&1 | tail -n 3
    rm -rf "$corpus"
done
