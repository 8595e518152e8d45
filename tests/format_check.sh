#!/usr/bin/env bash
# Fails when a C++ file of the source tree differs from what .clang-format makes of it, and names
# the lines. The files are those git tracks or would add; outside a git checkout, every C++ file.
# Build trees (any folder holding a CMakeCache.txt) are left out with the code they generate.
# Usage: format_check.sh <source root>
set -euo pipefail
cd "$1"
command -v clang-format >/dev/null || { echo "clang-format is not installed" >&2; exit 1; }

list_candidates() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h'
    else
        find . -name .git -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0
    fi
}

in_build_tree() {
    local dir=${1#./}
    while [[ $dir == */* ]]; do
        dir=${dir%/*}
        [ -f "$dir/CMakeCache.txt" ] && return 0
    done
    return 1
}

files=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] && ! in_build_tree "$file" && files+=("$file")
done < <(list_candidates)
[ ${#files[@]} -gt 0 ] || { echo "no C++ files found in $PWD" >&2; exit 1; }

if ! clang-format --dry-run --Werror --style=file "${files[@]}"; then
    echo "Not formatted; run: clang-format -i <file>" >&2
    exit 1
fi
echo "${#files[@]} C++ files formatted as .clang-format says"
