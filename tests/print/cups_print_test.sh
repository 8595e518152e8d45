#!/usr/bin/env bash
# "Aufgabe drucken" through a real CUPS queue: a cups-pdf queue becomes the default printer, the
# test program presses the button in the window and checks the PDF that the queue writes.
# Usage: cups_print_test.sh PRINT_JOB_TEST. Exits 77 (skipped) where the machine cannot run a
# scheduler.
set -euo pipefail
test_program=$1
source "$(dirname "$0")/cups_queue.sh"

reason=$(cups_queue_missing_reason)
if [ -n "$reason" ]; then
    echo "SKIPPED: $reason"
    exit 77
fi

work=$(mktemp -d)
trap 'cups_queue_down; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
if ! cups_scheduler_up "$work/cupsd.log"; then
    echo "SKIPPED: no CUPS scheduler can run here:"
    cat "$work/cupsd.log"
    exit 77
fi
cups_queue_up "$work/out"

# A home of its own: a user's lpoptions could name another default printer.
unset CUPS_SERVER PRINTER LPDEST
HOME=$work QUADRELO_CUPS_OUT=$work/out "$test_program" defaultPrinterGetsTheJob | tee "$work/result.txt"
grep -q '^PASS   : PrintJobTest::defaultPrinterGetsTheJob()' "$work/result.txt"
