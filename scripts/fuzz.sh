#!/usr/bin/env bash
# Builds the file-reader fuzz targets with clang (libFuzzer, ASan, UBSan) and
# runs each for a while, from its seeds in fuzz/corpus/<target>/:
#   ./scripts/fuzz.sh [seconds per target, default 20]
#   ./scripts/fuzz.sh --semi   makes the seeds again from the golden files and
#                              fixtures (fuzz/semi.py), keeping the smallest
#                              inputs that reach every branch
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
seconds=${1:-20}
CXX=clang++ cmake -S . -B build-fuzz -DVORLEN_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=0
if [ "$seconds" = "--semi" ]; then
    command -v python3 >/dev/null || { echo "fuzz/semi.py needs python3" >&2; exit 1; }
    candidati=$(mktemp -d)
    python3 fuzz/semi.py "$candidati"
    for target in build-fuzz/programma/fuzz_*; do
        nome=$(basename "$target")
        rm -rf "fuzz/corpus/$nome" && mkdir -p "fuzz/corpus/$nome"
        "$target" -merge=1 -detect_leaks=0 "fuzz/corpus/$nome" "$candidati/$nome" 2>&1 | tail -n 1
    done
    rm -rf "$candidati"
    exit 0
fi
# One target's run, its last lines printed under its name.
fuzza() {
    local target=$1 nome corpus dizionario=() esito=0
    nome=$(basename "$target")
    echo "== $nome"
    # The seeds are copied, so what a run finds never grows the corpus in the repository.
    corpus=$(mktemp -d)
    [ -d "fuzz/corpus/$nome" ] && cp fuzz/corpus/"$nome"/* "$corpus"/
    [ "$nome" != fuzz_cursore ] && dizionario=(-dict=fuzz/righe.dict)
    # Leaks are not looked for, so no input needs running twice to find them.
    "$target" -max_total_time="$seconds" -rss_limit_mb=4096 -detect_leaks=0 -print_final_stats=0 \
        "${dizionario[@]}" "$corpus" 2>&1 | tail -n 3 || esito=$?
    rm -rf "$corpus"
    return "$esito"
}
# Each target has a core to itself for its whole time: as many run at once as
# there are cores, and their reports are printed in order.
rapporti=$(mktemp -d)
processi=()
for target in build-fuzz/programma/fuzz_*; do
    [ -x "$target" ] || continue
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do sleep 1; done
    fuzza "$target" > "$rapporti/$(basename "$target")" 2>&1 &
    processi+=("$!:$(basename "$target")")
done
fallito=0
for voce in "${processi[@]}"; do
    wait "${voce%%:*}" || fallito=1
    cat "$rapporti/${voce#*:}"
done
rm -rf "$rapporti"
exit "$fallito"
