#!/usr/bin/env bash
# Runs each benchmark program once, briefly, so that a broken benchmark fails the test run.
set -euo pipefail
build=$1
shopt -s nullglob
for bench in "$build"/bench/*_bench; do
    echo "== $(basename "$bench")"
    "$bench" --benchmark_min_time=0.01 >/dev/null
done
echo "benchmarks ran"
