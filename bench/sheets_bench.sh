#!/usr/bin/env bash
# Times quadrelo-sheets: pages per second for K tasks with their answer key, and the peak memory
# (/usr/bin/time -v, Debian package "time") for K and for a larger count, which should be about
# the same since pages stream out as they are made.
# OPTIONS are further options for every run, e.g. "--stufe 5-7": skipped tasks cost their
# generation, so a narrow range of levels is the slow case.
# Usage: bench/sheets_bench.sh [BUILD_DIR] [K] [LARGER_K] [OPTIONS]   (defaults: build 2000 10000 "")
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
count=${2:-2000}
larger=${3:-10000}
read -ra extra <<<"${4:-}"
sheets=$build/quadrelo-sheets
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: prints "<seconds> <peak KiB>", the peak empty without /usr/bin/time.
measure() { # count
    local start end
    start=$(date +%s.%N)
    if [ -x /usr/bin/time ]; then
        /usr/bin/time -v -o "$work/time.txt" "$sheets" --seed 1 --count "$1" --answers "${extra[@]}" -o "$work/sheet.pdf"
    else
        "$sheets" --seed 1 --count "$1" --answers "${extra[@]}" -o "$work/sheet.pdf"
    fi
    end=$(date +%s.%N)
    local peak=""
    [ -x /usr/bin/time ] && peak=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt")
    echo "$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }') $peak"
}

report() { # count
    local seconds peak pages bytes
    read -r seconds peak < <(measure "$1")
    pages=$(pdfinfo "$work/sheet.pdf" | awk '$1 == "Pages:" { print $2 }')
    bytes=$(stat -c %s "$work/sheet.pdf")
    awk -v k="$1" -v p="$pages" -v s="$seconds" -v b="$bytes" 'BEGIN {
        printf "K=%-6s %6d pages in %7.2f s = %6.1f pages/s, %5.1f KiB/page", k, p, s, p / s, b / 1024 / p }'
    if [ -n "$peak" ]; then
        awk -v kib="$peak" 'BEGIN { printf ", peak RSS %6.1f MiB\n", kib / 1024 }'
    else
        printf ', peak RSS unknown (install the Debian package time)\n'
    fi
}

echo "quadrelo-sheets --answers ${extra[*]}, seed 1, on $(nproc) cores"
report "$count"
report "$larger"
