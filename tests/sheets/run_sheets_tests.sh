#!/bin/bash
# Checks quadrelo-sheets through the real binary: the tasks and riddle lines against quadrelo-tool,
# the answer key's digits against the Sudoku rules, the page count, every bad input with its exit
# code, and interrupted runs; poppler's pdfinfo and pdftotext read the files back.
# Usage: run_sheets_tests.sh <path of quadrelo-sheets> <path of quadrelo-tool>
set -euo pipefail

sheets=$1
tool=$2
source "$(dirname "$0")/../support/script_checks.sh"

# Runs the program; leaves $work/out, $work/err and $status.
run() {
    status=0
    "$sheets" "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
}

pages() { pdfinfo "$1" | awk '$1 == "Pages:" { print $2 }'; }

# Nothing but the files named: no temporary file left in the folder.
check_only() { # name folder expected-listing
    check_equal "$1: files left" "$3" "$(ls -A "$2" | tr '\n' ' ')"
}

# --- A sheet with its answer key --------------------------------------------------------------
seed=7
count=8
out=$work/good
mkdir "$out"
run --seed "$seed" --count "$count" -o "$out/blatt.pdf" --answers
check_equal "good run: exit status" 0 "$status"
[[ ! -s "$work/err" ]] || fail "good run: standard error: $(cat "$work/err")"
check_only "good run" "$out" "blatt.pdf "
check_equal "page count" $((count + 2)) "$(pages "$out/blatt.pdf")"
pdfinfo "$out/blatt.pdf" | grep -q 'Page size: *595 x 842 pts (A4)' || fail "pages are not A4"

"$tool" task --seed "$seed" --count "$count" >"$work/tasks.txt"
# Task k's givens (9 lines) and riddle lines, from quadrelo-tool's blocks separated by empty lines.
task_block() { awk -v k="$1" 'BEGIN { RS = "" } NR == k { print }' "$work/tasks.txt"; }

for ((k = 1; k <= count; k++)); do
    pdftotext -enc UTF-8 -f "$k" -l "$k" "$out/blatt.pdf" "$work/page.txt"
    # A riddle line may end in a blank, which leaves no mark on paper for the text layer to read.
    expected=$(task_block "$k" | tail -n +10 | sed 's/ *$//')
    printed=$(grep -E '^(Aufgaben$|[A-I][1-9] : )' "$work/page.txt" || true)
    check_equal "task page $k: riddle list" "$expected" "$printed"
    rating=$(task_block "$k" | head -n 9 | tr -d '\n' | "$tool" rate)
    grep -qxF "Aufgabe $k von $count · Startwert $seed · Stufe $rating" "$work/page.txt" ||
        fail "task page $k: footer"
done

pdftotext -enc UTF-8 "$out/blatt.pdf" "$work/all.txt"
# U+FB00 to U+FB06 (ff, fi, fl, ffi, ffl, long st, st) encode as EF AC 80 to EF AC 86.
if LC_ALL=C grep -q $'\xef\xac[\x80-\x86]' "$work/all.txt"; then fail "ligature characters in the text"; fi
pdffonts "$out/blatt.pdf" | awk 'NR > 2 && $(NF - 4) != "yes" { bad = 1 } END { exit bad }' ||
    fail "a font is not embedded"

# The answer key: the headings in order, and every grid a solution that keeps its task's givens.
pdftotext -enc UTF-8 -layout -f $((count + 1)) -l $((count + 2)) "$out/blatt.pdf" "$work/key.txt"
check_equal "answer key title" 2 "$(tr -d '\f' <"$work/key.txt" | grep -c '^ *Lösungen$' || true)"
check_equal "answer headings" "$(seq -f 'Lösung %g' 1 "$count")" \
    "$(grep -oE 'Lösung [0-9]+' "$work/key.txt")"
# Rows of digits: nine per grid, two grids side by side; split into one 81-digit line per grid.
awk '/^[ 0-9]+$/ && NF % 9 == 0 {
        gsub(/ /, ""); n = length($0) / 9
        for (i = 0; i < n; i++) grid[block + i] = grid[block + i] substr($0, 9 * i + 1, 9)
        if (++rows == 9) { block += n; rows = 0 }
     }
     END { for (i = 0; i < block; i++) print grid[i] }' "$work/key.txt" >"$work/solutions.txt"
check_equal "solution grids" "$count" "$(wc -l <"$work/solutions.txt")"
for ((k = 1; k <= count; k++)); do
    solution=$(sed -n "${k}p" "$work/solutions.txt")
    givens=$(task_block "$k" | head -n 9 | tr -d '\n')
    verdict=$(awk -v s="$solution" -v g="$givens" 'BEGIN {
        if (length(s) != 81 || s !~ /^[1-9]+$/) { print "not 81 digits"; exit }
        for (i = 1; i <= 81; i++)
            if (substr(g, i, 1) != "." && substr(g, i, 1) != substr(s, i, 1)) { print "given changed"; exit }
        for (u = 0; u < 9; u++) {
            delete row; delete col; delete box
            for (j = 0; j < 9; j++) {
                row[substr(s, 9 * u + j + 1, 1)]; col[substr(s, 9 * j + u + 1, 1)]
                r = 3 * int(u / 3) + int(j / 3); c = 3 * (u % 3) + j % 3
                box[substr(s, 9 * r + c + 1, 1)]
            }
            if (length(row) != 9 || length(col) != 9 || length(box) != 9) { print "unit " u " repeats"; exit }
        }
        print "ok" }')
    check_equal "solution $k" ok "$verdict"
done

# --- Page counts and the edges of the ranges ----------------------------------------------------
for case in "1 4294967295 no 1" "7 0 yes 9" "6 3 yes 7" "3 12 no 3"; do
    read -r n s answers expected <<<"$case"
    flag=()
    [[ $answers == yes ]] && flag=(--answers)
    run --count "$n" --seed "$s" "${flag[@]}" --output "$work/n.pdf"
    check_equal "count $n answers $answers: exit status" 0 "$status"
    check_equal "count $n answers $answers: pages" "$expected" "$(pages "$work/n.pdf")"
done

# --- The progress bar: on a terminal only, and only for more than 20 tasks ---------------------
if command -v script >/dev/null; then
    for n in 20 21; do
        script -qec "'$sheets' --seed 1 --count $n -o '$work/bar.pdf'" /dev/null >"$work/terminal" 2>&1 ||
            fail "progress bar, $n tasks: exit status"
        bar=$(tr '\r' '\n' <"$work/terminal" | grep -c "$n/$n Seiten" || true)
        check_equal "progress bar, $n tasks" "$((n > 20 ? 1 : 0))" "$bar"
    done
fi

# --- Bad input: exit status, a German message, nothing written and an existing file kept ------
bad=$work/bad
mkdir "$bad"
echo "old" >"$bad/keep.pdf"
mkdir "$bad/readonly"
chmod 555 "$bad/readonly"
target=$bad/keep.pdf
while IFS='|' read -r name expected args; do
    eval "set -- $args"
    run "$@"
    check_equal "$name: exit status" "$expected" "$status"
    [[ -s "$work/err" ]] || fail "$name: no message"
    grep -q '^quadrelo-sheets: ' "$work/err" || fail "$name: message [$(cat "$work/err")]"
    [[ ! -s "$work/out" ]] || fail "$name: standard output [$(cat "$work/out")]"
    check_only "$name" "$bad" "keep.pdf readonly "
    check_equal "$name: existing file" old "$(cat "$target")"
done <<EOF_CASES
unknown option|2|--seed 1 --count 1 -o "\$target" --colour
stray argument|2|--seed 1 --count 1 -o "\$target" extra
missing -o|2|--seed 1 --count 1
missing --seed|2|--count 1 -o "\$target"
missing --count|2|--seed 1 -o "\$target"
seed without value|2|--count 1 -o "\$target" --seed
negative seed|2|--seed -1 --count 1 -o "\$target"
seed too large|2|--seed 4294967296 --count 1 -o "\$target"
seed not a number|2|--seed sieben --count 1 -o "\$target"
seed with a point|2|--seed 1.5 --count 1 -o "\$target"
seed with a blank|2|--seed " 5" --count 1 -o "\$target"
empty seed|2|--seed "" --count 1 -o "\$target"
count zero|2|--seed 1 --count 0 -o "\$target"
count too large|2|--seed 1 --count 100001 -o "\$target"
count hexadecimal|2|--seed 1 --count 0x10 -o "\$target"
seed twice|2|--seed 1 --seed 2 --count 1 -o "\$target"
empty file name|2|--seed 1 --count 1 -o ""
flag with a value|2|--seed 1 --count 1 --answers=ja -o "\$target"
no such folder|1|--seed 1 --count 1 -o "\$bad/fehlt/blatt.pdf"
target is a folder|1|--seed 1 --count 1 -o "\$bad/readonly"
EOF_CASES

# A file that cannot be written names its path and the system's reason.
LC_ALL=C.UTF-8 run --seed 1 --count 1 -o "$bad/fehlt/blatt.pdf"
grep -qF "„$bad/fehlt/blatt.pdf“" "$work/err" || fail "no such folder: the path is not named"
grep -qF "No such file or directory" "$work/err" || fail "no such folder: no reason: $(cat "$work/err")"

# Root may write anywhere, so only another user meets a folder without permission.
if [[ $(id -u) -ne 0 ]]; then
    run --seed 1 --count 1 -o "$bad/readonly/blatt.pdf"
    check_equal "no permission: exit status" 1 "$status"
    check_only "no permission" "$bad/readonly" ""
fi

# A full disk, played by a file size limit: the write fails part-way and nothing stays behind.
status=0
(ulimit -f 64 && trap '' XFSZ && exec "$sheets" --seed 1 --count 30 -o "$target") >"$work/out" 2>"$work/err" ||
    status=$?
check_equal "full disk: exit status" 1 "$status"
grep -qF "$target" "$work/err" || fail "full disk: the path is not named: $(cat "$work/err")"
check_only "full disk" "$bad" "keep.pdf readonly "
check_equal "full disk: existing file" old "$(cat "$target")"

# The same faults say the same as in quadrelo-tool: one command-line layer reads both.
while IFS='|' read -r args message; do
    eval "set -- $args"
    run "$@"
    check_equal "message [$args]" "quadrelo-sheets: $message"$'\n'"Hilfe: quadrelo-sheets --help" "$(cat "$work/err")"
done <<'EOF_MESSAGES'
--seed 1 --seed 2 --count 1 -o k.pdf|--seed: Zu viele Werte (erlaubt: 1, angegeben: 2).
--seed 1 --count 1 -o k.pdf --seed|--seed: Der Wert fehlt.
--seed 0x10 --count 1 -o k.pdf|--seed: '0x10' ist keine ganze Zahl von 0 bis 4294967295.
--count 1 -o k.pdf|--seed fehlt, die Angabe ist Pflicht.
--seed 1 --count 1 -o k.pdf extra|Unerwartetes Argument: extra
EOF_MESSAGES
# A leading zero is decimal, as in quadrelo-tool.
run --seed 007 --count 010 -o "$work/zeros.pdf"
check_equal "leading zeros: exit status" 0 "$status"
check_equal "leading zeros: pages" 10 "$(pages "$work/zeros.pdf")"
rm "$work/zeros.pdf"

run --help
check_equal "--help: exit status" 0 "$status"
grep -q '^Aufruf: quadrelo-sheets \[OPTIONEN\]$' "$work/out" || fail "--help: usage line"
grep -q -- '^  -h,--help  *Zeigt diese Hilfe und endet$' "$work/out" || fail "--help: help option not German"
[[ ! -s "$work/err" ]] || fail "--help: standard error"

# --- Interrupted mid-way: no file, no temporary file, the existing file untouched ----------------
# With job control on, the program runs as a foreground job would, not with SIGINT ignored.
set -m
for signal in INT TERM; do
    "$sheets" --seed 1 --count 100000 --answers -o "$target" >/dev/null 2>&1 &
    pid=$!
    # Mid-way: once the temporary file has grown past its first pages.
    for ((i = 0; i < 300; i++)); do
        size=$(find "$bad" -name '.keep.pdf.*' -size +100k | wc -l)
        [[ $size -gt 0 ]] && break
        sleep 0.05
    done
    check_equal "SIG$signal: the temporary file grew" 1 "$size"
    kill -s "$signal" "$pid"
    status=0
    wait "$pid" || status=$?
    check_equal "SIG$signal: exit status" $((128 + $(kill -l "$signal"))) "$status"
    check_only "SIG$signal" "$bad" "keep.pdf readonly "
    check_equal "SIG$signal: existing file" old "$(cat "$target")"
done
set +m

finish_checks quadrelo-sheets
