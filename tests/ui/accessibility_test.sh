#!/bin/sh
# Runs accessibility_test.py against the real program, on an accessibility bus of its own.
# Usage: accessibility_test.sh QUADRELO_EXECUTABLE
# Exit code 77 (skipped) where the machine cannot run an accessibility bus at all.
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)

python=
for candidate in python3 /usr/bin/python3; do
    if command -v "$candidate" >/dev/null 2>&1 && "$candidate" -c 'import pyatspi' 2>/dev/null; then
        python=$candidate
        break
    fi
done
if [ -z "$python" ]; then
    echo "SKIP: no Python with pyatspi (Debian: python3-pyatspi)"
    exit 77
fi
exec "$here/accessibility_bus.sh" "$python" "$here/accessibility_test.py" "$program"
