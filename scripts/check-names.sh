#!/usr/bin/env bash
# Fails when two headers of src/ define a constant of the same name: each
# library keeps its constants in its own namespace or class, and one name
# means one thing in the whole program.
set -euo pipefail
cd "$(dirname "$0")/.."
doppi=$(git ls-files -co --exclude-standard -- 'src/*.h' |
    xargs grep -HoP '^(inline\s+)?(constexpr|const)\s+[\w:<>, ]+?\s+\K(\w+(?=\s*[={])|k[A-Z]\w*(?=\())' |
    awk -F: '{ file[$2] = file[$2] (file[$2] ? " " : "") $1; n[$2]++ }
             END { for (k in n) if (n[k] > 1) print k ": " file[k] }')
if [ -n "$doppi" ]; then
    echo "Costanti definite in piu' di un header:"
    echo "$doppi"
    exit 1
fi
echo "Costanti: ogni nome in un solo header"
