#!/usr/bin/env bash
# Runs each benchmark program once, briefly, so that a broken benchmark fails the test run.
set -euo pipefail
build=$1
shopt -s nullglob
for bench in "$build"/bench/*_bench; do
    echo "== $(basename "$bench")"
    "$bench" --benchmark_min_time=0.01 >/dev/null
done
if [ -x "$build/quadrelo-sheets" ]; then
    echo "== sheets_bench.sh"
    "$(dirname "$0")/sheets_bench.sh" "$build" 12 24 >/dev/null
fi
echo "benchmarks ran"
