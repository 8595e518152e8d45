#!/usr/bin/env bash
# Times "Aufgabe drucken" from the click until the job is handed to CUPS, on a cups-pdf queue
# (1200 dpi) made the default printer for the run; run by hand as root, not by ./test.
# Usage: bench/print/print_timing.sh [BUILD_DIR] [CLICKS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
clicks=${2:-20}
source "$root/tests/print/cups_queue.sh"

reason=$(cups_queue_missing_reason)
if [ -n "$reason" ]; then
    echo "cannot run: $reason" >&2
    exit 1
fi
cmake --build "$build" --target print_click_timing >/dev/null
work=$(mktemp -d)
trap 'cups_queue_down; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
cups_scheduler_up "$work/cupsd.log"
cups_queue_up "$work/out"
unset CUPS_SERVER PRINTER LPDEST
HOME=$work QT_QPA_PLATFORM=offscreen "$build/bench/print/print_click_timing" "$clicks"
