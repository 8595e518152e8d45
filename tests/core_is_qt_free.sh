#!/usr/bin/env bash
# Fails when the core library touches Qt: a Qt include in one of its sources or their headers,
# or a Qt symbol in the built library. Arguments: the library, then its source files.
set -euo pipefail
library=$1
shift
status=0
for source in "$@"; do
    case $source in *.cpp) ;; *) continue ;; esac
    for file in "$source" "${source%.cpp}.h"; do
        [ -f "$file" ] || continue
        if grep -En '#include *[<"](Q|qt)' "$file"; then
            echo "Qt include in the core: $file"
            status=1
        fi
    done
done
if nm -C "$library" | grep -E ' Q[A-Z][A-Za-z]+::|qt_'; then
    echo "Qt symbols in $library"
    status=1
fi
exit $status
