#!/bin/bash
# How many hard puzzles the ladder leaves to guessing: rates the 1000 grids of bench/stuck_grids.txt
# (minimal puzzles the techniques up to X-Wing cannot finish) with `quadrelo-tool rate` and prints
# the count of each level and the share at "Probieren", the ladder's last level.
#   bench/probieren_share.sh build/quadrelo-tool
set -euo pipefail
tool=${1:?usage: probieren_share.sh QUADRELO_TOOL}
grids="$(dirname "$0")/stuck_grids.txt"
top=$("$tool" rate --help | grep -o 'die Stufe 1 bis [0-9]*' | grep -o '[0-9]*$')
ratings=$(grep -v '^#' "$grids" | "$tool" rate)
echo "$ratings" | sort -n | uniq -c | awk '{printf "level %s: %s\n", $2, $1}'
echo "$ratings" | awk -v top="$top" '$1 == top { n++ } END { printf "at Probieren (%d): %d of %d, %.1f %%\n", top, n, NR, 100 * n / NR }'
