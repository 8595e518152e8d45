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

# The riddle list of a page's text, one riddle a line: a riddle too long for its column goes on in
# the lines right below it, which are joined to it again (the footer is no part of it).
riddle_list() {
    awk '/^(Aufgaben$|[A-I][1-9] : )/ { if (line != "") print line; line = $0; next }
        line != "" && NF > 0 && !/^Aufgabe [0-9]+ von [0-9]+ · / { line = line " " $0; next }
        { if (line != "") print line; line = "" }
        END { if (line != "") print line }' "$1"
}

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

# The name of a level's band, as the footer prints it after the level.
band_of() {
    if (($1 <= 3)); then echo "sehr leicht"; elif (($1 <= 5)); then echo leicht; elif (($1 <= 9)); then echo mittel
    elif (($1 <= 15)); then echo schwer; elif (($1 <= 20)); then echo "sehr schwer"; elif (($1 <= 28)); then echo extrem
    else echo "nur mit Probieren"; fi
}

for ((k = 1; k <= count; k++)); do
    pdftotext -enc UTF-8 -f "$k" -l "$k" "$out/blatt.pdf" "$work/page.txt"
    # A riddle line may end in a blank, which leaves no mark on paper for the text layer to read.
    expected=$(task_block "$k" | tail -n +10 | sed 's/ *$//')
    printed=$(riddle_list "$work/page.txt")
    check_equal "task page $k: riddle list" "$expected" "$printed"
    rating=$(task_block "$k" | head -n 9 | tr -d '\n' | "$tool" rate)
    grep -qxF "Aufgabe $k von $count · Stufe $rating ($(band_of "$rating")) · Satz $seed/$count" "$work/page.txt" ||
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
# Rows of digits behind their row letters: nine per grid, two grids side by side; split into one
# 81-digit line per grid.
awk '/^ *[A-I] +[1-9]/ {
        gsub(/[A-I ]/, ""); n = length($0) / 9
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

# --- The set code: the footer's code makes the same set again ----------------------------------
run --seed 2026 --count 5 --stufe "2-3" --raetsel 9 --answers -o "$work/original.pdf"
code=$(pdftotext -enc UTF-8 -f 1 -l 1 "$work/original.pdf" - | sed -n 's/^Aufgabe 1 von 5 · Stufe [0-9]* ([a-z ]*) · Satz //p')
check_equal "set code in the footer" "2026/5/S2-3/R9" "$code"
run --satz "$code" --answers -o "$work/again.pdf"
check_equal "--satz: exit status" 0 "$status"
cmp -s <(pdftotext "$work/original.pdf" -) <(pdftotext "$work/again.pdf" -) || fail "--satz: another set"
# A program reads the progress: one line per page, the last one all pages.
run --satz 1/3 --answers --fortschritt -o "$work/progress.pdf"
check_equal "--fortschritt" "1/4 2/4 3/4 4/4 " "$(tr '\n' ' ' <"$work/out")"
rm "$work/original.pdf" "$work/again.pdf" "$work/progress.pdf"

# --- The key made for marking: labels, the riddle answers in reading order ---------------------
# One task a key page, so its list is read alone: the riddles' cells from the sheet, the answers
# from quadrelo-tool's solution, "A9 = 3 · B3 = 3 · …".
for case in "3 0" "8 9" "2026 1"; do
    read -r s r <<<"$case"
    flag=()
    ((r > 0)) && flag=(--raetsel "$r")
    run --seed "$s" --count 1 "${flag[@]}" --titel "Klasse 4b" --loesungen "$work/key1.pdf" -o "$work/sheet1.pdf"
    check_equal "key [$case]: exit status" 0 "$status"
    pdftotext -enc UTF-8 -layout "$work/key1.pdf" "$work/key1.txt"
    grep -qE '^ *Lösungen · Klasse 4b$' "$work/key1.txt" || fail "key [$case]: title"
    grep -qE '^ *1 +2 +3 +4 +5 +6 +7 +8 +9$' "$work/key1.txt" || fail "key [$case]: column digits"
    check_equal "key [$case]: row letters" "A B C D E F G H I" \
        "$(grep -oE '^ *[A-I] +[1-9]' "$work/key1.txt" | awk '{ print $1 }' | paste -sd' ')"
    "$tool" task --seed "$s" --count 1 | head -n 9 | tr -d '\n' | "$tool" solve | awk '{ print $3 }' >"$work/solved.txt"
    expected=$(pdftotext -enc UTF-8 "$work/sheet1.pdf" - | grep -oE '^[A-I][1-9] : ' | sed 's/ : //' |
        while read -r cell; do
            row=$(($(printf '%d' "'${cell:0:1}") - 65))
            printf '%s = %s\n' "$cell" "$(cut -c $((row * 9 + ${cell:1:1})) "$work/solved.txt")"
        done | paste -sd'|' | sed 's/|/ · /g')
    [[ -n $expected ]] || fail "key [$case]: no riddles on the sheet"
    listed=$(grep -E '^ *[A-I][1-9] = [1-9]' "$work/key1.txt" | sed 's/^ *//; s/ *$//' | paste -sd'|' | sed 's/|/ · /g')
    check_equal "key [$case]: riddle answers" "$expected" "$listed"
done
rm -f "$work/key1.pdf" "$work/sheet1.pdf"

# --- Page counts and the edges of the ranges ----------------------------------------------------
for case in "1 4294967295 no 1" "7 0 yes 9" "4 3 yes 5" "5 3 yes 7" "3 12 no 3"; do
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

# --- Worksheets for a class: levels, fewer riddles, a header band, a separate answer key ---------

top=$("$sheets" --help | sed -n 's/.*--stufe.* 1 bis \([0-9]*\),.*/\1/p')
[[ $top =~ ^[0-9]+$ ]] || fail "--help: no top level for --stufe"

# The levels there are tasks of: those the catalogue's drawn puzzles (the first 100) have, rated by
# quadrelo-tool, and those of the bank's lines.
catalogue=$(dirname "$0")/../../task/puzzles.txt
bank=$(dirname "$0")/../../levels/bank.txt
{
    awk -F, '/^\[/ { if (++n > 100) exit; rows = 0; line = ""; next }
             n > 0 && rows < 9 && $0 !~ /^;/ && $0 != "" {
                 for (i = 1; i <= 9; i++) line = line ($i ~ /^[1-9]$/ ? $i : ".")
                 if (++rows == 9) print line }' "$catalogue" | "$tool" rate
    awk '!/^#/ && NF == 2 { print $1 }' "$bank"
} | sort -nu >"$work/levels.txt"
check_equal "catalogue puzzles rated" 1 "$(($(wc -l <"$work/levels.txt") > 0))"

# A range from the levels the first tasks of a seed have, so it holds whatever the ladder is.
seed=11
"$tool" task --seed "$seed" --count 30 >"$work/plain.txt"
awk 'BEGIN { RS = "" } { g = ""; split($0, l, "\n"); for (i = 1; i <= 9; i++) g = g l[i]; print g }' \
    "$work/plain.txt" | "$tool" rate | sort -n >"$work/plain_ratings.txt"
low=$(head -n 1 "$work/plain_ratings.txt")
high=$(sed -n 15p "$work/plain_ratings.txt")
count=6
range="$low-$high"
run --seed "$seed" --count "$count" --stufe "$range" --answers -o "$work/stufe.pdf"
check_equal "--stufe $range: exit status" 0 "$status"
"$tool" task --seed "$seed" --count "$count" --stufe "$range" >"$work/tasks.txt"
for ((k = 1; k <= count; k++)); do
    pdftotext -enc UTF-8 -f "$k" -l "$k" "$work/stufe.pdf" "$work/page.txt"
    check_equal "--stufe task $k: riddle list" "$(task_block "$k" | tail -n +10 | sed 's/ *$//')" \
        "$(riddle_list "$work/page.txt")"
    rating=$(task_block "$k" | head -n 9 | tr -d '\n' | "$tool" rate)
    ((low <= rating && rating <= high)) || fail "--stufe task $k: rating $rating outside $range"
    grep -qxF "Aufgabe $k von $count · Stufe $rating ($(band_of "$rating")) · Satz $seed/$count/S$range" \
        "$work/page.txt" ||
        fail "--stufe task $k: footer"
done

# --klasse and --themen: the same riddles as quadrelo-tool task with the same choice, and the footer
# names the class the riddles are for.
count=3
run --seed 5 --count "$count" --klasse 3 --themen rechnen,natur -o "$work/klasse.pdf"
check_equal "--klasse: exit status" 0 "$status"
"$tool" task --seed 5 --count "$count" --klasse 3 --themen natur,rechnen >"$work/tasks.txt"
for ((k = 1; k <= count; k++)); do
    pdftotext -enc UTF-8 -f "$k" -l "$k" "$work/klasse.pdf" "$work/page.txt"
    check_equal "--klasse task $k: riddle list" "$(task_block "$k" | tail -n +10 | sed 's/ *$//')" \
        "$(riddle_list "$work/page.txt")"
    grep -qE "^Aufgabe $k von $count · Stufe [0-9]+ \([a-z ]+\) · Rätsel bis Klasse 3 \(Rechnen, Natur\) · Satz 5/3/K3/Trechnen\+natur$" \
        "$work/page.txt" || fail "--klasse task $k: footer"
done
run --satz 5/3/K3/Trechnen+natur -o "$work/klasse_satz.pdf"
check_equal "--klasse by its set code: exit status" 0 "$status"
cmp -s <(pdftotext "$work/klasse.pdf" -) <(pdftotext "$work/klasse_satz.pdf" -) ||
    fail "--klasse: the set code does not make the set again"
"$tool" task --seed 5 --count "$count" >"$work/plain.txt"
cmp -s "$work/tasks.txt" "$work/plain.txt" && fail "--klasse: the riddles are those of every grade"

# A class's own riddles (--eigene): each stands for a given of its digit before the program's, the
# sheet's riddles are quadrelo-tool's with the same file, and the set code carries the file's
# fingerprint, so --satz asks for the same file.
printf '%s\n' '# Woche 12' '7; Anzahl der Zwerge bei Schneewittchen' '3	Anzahl der Musketiere' \
    '5; Finger an einer Hand' '' '9; 3 · 3' >"$work/eigene.txt"
printf '%s\n' '7; Anzahl der Zwerge bei Schneewittchen' '3; Anzahl der Musketiere' >"$work/andere.txt"
count=3
run --seed 5 --count "$count" --klasse 2 --eigene "$work/eigene.txt" -o "$work/eigene.pdf"
check_equal "--eigene: exit status" 0 "$status"
"$tool" task --seed 5 --count "$count" --klasse 2 --eigene "$work/eigene.txt" >"$work/tasks.txt"
grep -qF ': Anzahl der Zwerge bei Schneewittchen' "$work/tasks.txt" || fail "--eigene: the own riddles are missing"
for ((k = 1; k <= count; k++)); do
    pdftotext -enc UTF-8 -f "$k" -l "$k" "$work/eigene.pdf" "$work/page.txt"
    check_equal "--eigene task $k: riddle list" "$(task_block "$k" | tail -n +10 | sed 's/ *$//')" \
        "$(riddle_list "$work/page.txt")"
    grep -qE "^Aufgabe $k von $count · Stufe [0-9]+ \([a-z ]+\) · Rätsel bis Klasse 2 · eigene Rätsel · Satz 5/3/K2/E[0-9a-f]{6}$" \
        "$work/page.txt" || fail "--eigene task $k: footer"
done
code=$(grep -oE 'Satz 5/3/K2/E[0-9a-f]{6}$' "$work/page.txt" | head -n 1 | cut -d' ' -f2)
run --satz "$code" --eigene "$work/eigene.txt" -o "$work/eigene_satz.pdf"
check_equal "--eigene by its set code: exit status" 0 "$status"
cmp -s <(pdftotext "$work/eigene.pdf" -) <(pdftotext "$work/eigene_satz.pdf" -) ||
    fail "--eigene: the set code does not make the set again"
run --satz "$code" -o "$work/eigene_satz.pdf"
check_equal "--satz without its file: exit status" 2 "$status"
grep -qF -- "--eigene" "$work/err" || fail "--satz without its file: message $(cat "$work/err")"
run --satz "$code" --eigene "$work/andere.txt" -o "$work/eigene_satz.pdf"
check_equal "--satz with another file: exit status" 2 "$status"
grep -qF "Fingerabdruck" "$work/err" || fail "--satz with another file: message $(cat "$work/err")"
run --satz 5/3/K2 --eigene "$work/eigene.txt" -o "$work/eigene_satz.pdf"
check_equal "--satz made without a file: exit status" 2 "$status"

# A class's sheet never sets its riddles below 11 points: tasks with more givens than fit ask fewer
# of them, the set code's R field and a note on standard error say how many; a plain sheet of the
# same tasks steps down in size instead. Cell labels of the list are 11-point words.
label_height() { # pdf: the smallest height of a riddle's cell label, in points
    pdftotext -bbox "$1" - | awk -F'"' '/<word / && />[A-I][1-9]<\/word>/ {
        h = $8 - $4; if (min == "" || h < min) min = h } END { print min }'
}
run --seed 3 --count 6 --klasse 3 --stufe 1-2 -o "$work/elf.pdf"
check_equal "11 points: exit status" 0 "$status"
grep -qE '^Hinweis: Damit die Rätsel in 11 Punkt stehen, fragt jede Aufgabe höchstens [0-9]+ ihrer Vorgaben als Rätsel' \
    "$work/err" || fail "11 points: no note [$(cat "$work/err")]"
awk -v h="$(label_height "$work/elf.pdf")" 'BEGIN { exit !(h >= 12.5) }' ||
    fail "11 points: a label only $(label_height "$work/elf.pdf") points high"
pdftotext -enc UTF-8 "$work/elf.pdf" "$work/elf.txt"
grep -qE '· Satz 3/6/S1-2/R[0-9]+/K3$' "$work/elf.txt" || fail "11 points: the set code"
run --seed 3 --count 6 --stufe 1-2 -o "$work/neun.pdf"
awk -v h="$(label_height "$work/neun.pdf")" 'BEGIN { exit !(h < 12.5) }' ||
    fail "11 points: the plain sheet was expected to step down"

# A plain set that draws some Sudoku twice says so.
run --seed 7 --count 28 -o "$work/wiederholt.pdf"
check_equal "repeated Sudokus: exit status" 0 "$status"
grep -qE '^Hinweis: Die 28 Aufgaben halten nur [0-9]+ verschiedene Sudokus; [0-9]+ wiederholen' "$work/err" ||
    fail "repeated Sudokus: no note [$(cat "$work/err")]"

# Cells of a board as "A1=5" lines, read from where pdftotext finds the digits against the row
# letters and column digits around the board.
board_digits() { # pdf page
    pdftotext -bbox -f "$2" -l "$2" "$1" - | awk -F'"' '/<word / {
        x = ($2 + $6) / 2; y = ($4 + $8) / 2; w = $9; sub(/^>/, "", w); sub(/<.*/, "", w)
        n++; X[n] = x; Y[n] = y; W[n] = w }
        END {
            for (i = 1; i <= n; i++) if (W[i] ~ /^[A-I]$/ && !(W[i] in row)) { row[W[i]] = Y[i]; left = X[i] }
            for (i = 1; i <= n; i++) if (W[i] ~ /^[1-9]$/ && Y[i] > row["I"] + 5 && Y[i] < row["I"] + 60) col[W[i]] = X[i]
            for (i = 1; i <= n; i++) {
                if (W[i] !~ /^[1-9]$/ || X[i] <= left + 5 || Y[i] > row["I"] + 5 || Y[i] < row["A"] - 20) continue
                best = ""; for (r in row) if (best == "" || (Y[i] - row[r]) ^ 2 < (Y[i] - row[best]) ^ 2) best = r
                c = ""; for (k in col) if (c == "" || (X[i] - col[k]) ^ 2 < (X[i] - col[c]) ^ 2) c = k
                print best c "=" W[i] } }' | sort
}
# The givens of quadrelo-tool's task block as "A1=5" lines.
block_givens() {
    task_block "$1" | head -n 9 |
        awk '{ for (c = 1; c <= 9; c++) if (substr($0, c, 1) != ".") print substr("ABCDEFGHI", NR, 1) c "=" substr($0, c, 1) }' |
        sort
}

seed=4
count=3
"$tool" task --seed "$seed" --count "$count" >"$work/tasks.txt"
for riddles in 1 7 81; do
    run --seed "$seed" --count "$count" --raetsel "$riddles" --answers -o "$work/r.pdf"
    check_equal "--raetsel $riddles: exit status" 0 "$status"
    for ((k = 1; k <= count; k++)); do
        pdftotext -enc UTF-8 -f "$k" -l "$k" "$work/r.pdf" "$work/page.txt"
        riddle_list "$work/page.txt" | grep -E '^[A-I][1-9] : ' >"$work/riddles.txt" || true
        givens=$(block_givens "$k" | wc -l)
        check_equal "--raetsel $riddles task $k: riddle lines" "$((riddles < givens ? riddles : givens))" \
            "$(wc -l <"$work/riddles.txt")"
        # Each riddle is the task's own line for that cell, in the task's order.
        task_block "$k" | tail -n +11 | sed 's/ *$//' | grep -Fxf "$work/riddles.txt" |
            diff -u - "$work/riddles.txt" >&2 || fail "--raetsel $riddles task $k: riddles not the task's"
        # The printed digits and the answered riddles are the task's givens, each once.
        {
            board_digits "$work/r.pdf" "$k"
            sed 's/ : .*//' "$work/riddles.txt" | while read -r cell; do block_givens "$k" | grep "^$cell="; done
        } | sort >"$work/together.txt"
        diff -u <(block_givens "$k") "$work/together.txt" >&2 ||
            fail "--raetsel $riddles task $k: printed digits and riddles are not the givens"
    done
    # The answer key's solutions are those without the option (its rings and riddle answers follow
    # the riddles left).
    pdftotext -layout -f $((count + 1)) "$work/r.pdf" - | grep -E '^ *[A-I] +[1-9]' | tr -d ' ' >"$work/r_key.txt"
    run --seed "$seed" --count "$count" --answers -o "$work/plain.pdf"
    pdftotext -layout -f $((count + 1)) "$work/plain.pdf" - | grep -E '^ *[A-I] +[1-9]' | tr -d ' ' >"$work/plain_key.txt"
    [[ -s "$work/plain_key.txt" ]] || fail "--raetsel $riddles: no solution rows"
    cmp -s "$work/plain_key.txt" "$work/r_key.txt" || fail "--raetsel $riddles: answer key changed"
done
# The choice is the same on every run.
run --seed "$seed" --count "$count" --raetsel 7 -o "$work/r2.pdf"
run --seed "$seed" --count "$count" --raetsel 7 -o "$work/r3.pdf"
cmp -s <(pdftotext "$work/r2.pdf" -) <(pdftotext "$work/r3.pdf" -) || fail "--raetsel: not reproducible"

# A header band with a title; every mark at least 10 mm (28 points) inside the paper's edges, the
# footer too, and all riddle lines of full tasks still on the page.
seed=2026
count=12
run --seed "$seed" --count "$count" --titel "Klasse 4b – Übung" -o "$work/kopf.pdf" --answers
check_equal "--titel: exit status" 0 "$status"
"$tool" task --seed "$seed" --count "$count" >"$work/tasks.txt"
for ((k = 1; k <= count; k++)); do
    pdftotext -enc UTF-8 -f "$k" -l "$k" "$work/kopf.pdf" "$work/page.txt"
    check_equal "header band task $k: riddle list" "$(task_block "$k" | tail -n +10 | sed 's/ *$//')" \
        "$(riddle_list "$work/page.txt")"
    grep -qxF "Klasse 4b – Übung" "$work/page.txt" || fail "header band task $k: title"
    grep -qE '^Name: _+ +Klasse: _+ +Datum: _+$' "$work/page.txt" || fail "header band task $k: name line"
done
# The name's blank at least 60 mm (170 points) long, its line at least 3 mm above the board's frame
# (the first row of the page inked across the board's width, 421 of 827 at 100 dpi, where the name
# line has 388: 12 rows).
blank=$(pdftotext -bbox -f 1 -l 1 "$work/kopf.pdf" - | awk -F'"' '/<word / {
    w = $9; sub(/^>/, "", w); sub(/<.*/, "", w)
    if (after == 1) { print int($6 - $2); after = 2 } if (w == "Name:" && !after) after = 1 }')
((blank >= 170)) || fail "name blank: $blank points"
pdftoppm -r 100 -gray -f 1 -l 1 -singlefile "$work/kopf.pdf" "$work/band"
gap=$(tail -c $((827 * 1170)) "$work/band.pgm" | od -An -v -tu1 -w827 | awk '{
    ink = 0; for (x = 1; x <= NF; x++) if ($x < 128) ink++
    if (done) next
    if (ink > 400) { print NR - last - 1; done = 1 } else if (ink > 0) last = NR }')
((gap >= 12)) || fail "name line: $gap rows above the board"
# A title too long for its line is refused, as is one of blanks or with a line break (below).
run --seed 1 --count 1 --titel "$(printf 'Klasse %.0s' {1..20})" -o "$work/lang.pdf"
check_equal "long title: exit status" 2 "$status"
grep -qF "Der Titel ist zu lang" "$work/err" || fail "long title: message $(cat "$work/err")"
[[ ! -e "$work/lang.pdf" ]] || fail "long title: a file was written"

# Without --kopf too: the footer and the key's words as far inside.
run --seed "$seed" --count "$count" -o "$work/plain.pdf" --answers
for case in "kopf 1" "kopf $((count + 1))" "plain 1" "plain 7" "plain $((count + 1))"; do
    read -r name page <<<"$case"
    pdftoppm -r 72 -gray -f "$page" -l "$page" -singlefile "$work/$name.pdf" "$work/margin"
    margin_ink=$(tail -c $((595 * 842)) "$work/margin.pgm" | od -An -v -tu1 -w595 | awk '{
        for (x = 1; x <= NF; x++) if ($x < 160 && (x <= 28 || x > 567 || NR <= 28 || NR > 814)) bad++ }
        END { print bad + 0 }')
    check_equal "$name page $page: ink within 10 mm of an edge" 0 "$margin_ink"
done

# The answer key as a file of its own is the appended one; both files come from one run.
seed=9
count=7
run --seed "$seed" --count "$count" --answers --loesungen "$work/loesungen.pdf" -o "$work/both.pdf"
check_equal "--loesungen: exit status" 0 "$status"
check_equal "--loesungen: pages" 2 "$(pages "$work/loesungen.pdf")"
check_equal "--loesungen with --answers: pages" $((count + 2)) "$(pages "$work/both.pdf")"
cmp -s <(pdftotext -f $((count + 1)) "$work/both.pdf" -) <(pdftotext "$work/loesungen.pdf" -) ||
    fail "--loesungen: the key differs from the appended key"
run --seed "$seed" --count "$count" --loesungen "$work/loesungen2.pdf" -o "$work/only.pdf"
check_equal "--loesungen alone: sheet pages" "$count" "$(pages "$work/only.pdf")"
cmp -s <(pdftotext "$work/loesungen.pdf" -) <(pdftotext "$work/loesungen2.pdf" -) ||
    fail "--loesungen alone: another key"

# An existing target keeps its permission bits; a symbolic link stays and its file gets the sheet.
modes=$work/modes
mkdir "$modes"
echo old >"$modes/privat.pdf"
chmod 600 "$modes/privat.pdf"
run --seed 1 --count 1 -o "$modes/privat.pdf"
check_equal "mode 0600: exit status" 0 "$status"
check_equal "mode 0600 kept" 600 "$(stat -c %a "$modes/privat.pdf")"
check_equal "mode 0600: new content" 1 "$(pages "$modes/privat.pdf")"
echo old >"$modes/real.pdf"
ln -s real.pdf "$modes/link.pdf"
run --seed 1 --count 1 -o "$modes/link.pdf" --loesungen "$modes/link.pdf.key"
check_equal "symlink: exit status" 0 "$status"
[[ -L "$modes/link.pdf" && $(readlink "$modes/link.pdf") == real.pdf ]] || fail "symlink: the link was replaced"
check_equal "symlink: the file behind it" 1 "$(pages "$modes/real.pdf")"
check_only "symlink" "$modes" "link.pdf link.pdf.key privat.pdf real.pdf "

# --- Bad input: exit status, a German message, nothing written and an existing file kept ------
bad=$work/bad
mkdir "$bad"
printf '%s\n' '7; Zwerge' '# Kommentar' 'x; ohne Ziffer' >"$work/ohne_ziffer.txt"
printf '%s\n' '7; Zwerge' '4;' >"$work/ohne_text.txt"
printf '7; Zwerge\n5; F\xfcnf\n' >"$work/latin1.txt"
printf '3; %s\n' "$(printf 'x%.0s' {1..57})" >"$work/zu_lang.txt"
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
key in no such folder|1|--seed 1 --count 1 -o "\$target" --loesungen "\$bad/fehlt/l.pdf"
key in the sheet's file|2|--seed 1 --count 1 -o "\$target" --loesungen "\$target"
key is a folder|1|--seed 1 --count 1 -o "\$target" --loesungen "\$bad/readonly"
level 0|2|--seed 1 --count 1 -o "\$target" --stufe 0-3
level above the ladder|2|--seed 1 --count 1 -o "\$target" --stufe "1-\$((top + 1))"
empty range|2|--seed 1 --count 1 -o "\$target" --stufe ""
range without its end|2|--seed 1 --count 1 -o "\$target" --stufe 3-
reversed range|2|--seed 1 --count 1 -o "\$target" --stufe "\$top-1"
no riddles|2|--seed 1 --count 1 -o "\$target" --raetsel 0
82 riddles|2|--seed 1 --count 1 -o "\$target" --raetsel 82
empty title|2|--seed 1 --count 1 -o "\$target" --titel ""
grade 0|2|--seed 1 --count 1 -o "\$target" --klasse 0
grade 14|2|--seed 1 --count 1 -o "\$target" --klasse 14
unknown topic|2|--seed 1 --count 1 -o "\$target" --themen rechnen,musik
empty topic list|2|--seed 1 --count 1 -o "\$target" --themen ""
title of blanks|2|--seed 1 --count 1 -o "\$target" --titel "   "
title with a line break|2|--seed 1 --count 1 -o "\$target" --titel "\$(printf 'a\\nb')"
set code with --seed|2|--satz 1/1 --seed 1 -o "\$target"
set code with --stufe|2|--satz 1/1 --stufe 3 -o "\$target"
no set code|2|--satz 1/x -o "\$target"
set code with --klasse|2|--satz 1/1 --klasse 3 -o "\$target"
set code with a bad grade|2|--satz 1/1/K14 -o "\$target"
reversed group|2|--seed 1 --count 1 -o "\$target" --klasse 6-5
unknown language|2|--seed 1 --count 1 -o "\$target" --sprache italienisch
set code with --sprache|2|--satz 1/1 --sprache latein -o "\$target"
no riddle file|2|--seed 1 --count 1 -o "\$target" --eigene "\$work/fehlt.txt"
riddle without digit|2|--seed 1 --count 1 -o "\$target" --eigene "\$work/ohne_ziffer.txt"
riddle without text|2|--seed 1 --count 1 -o "\$target" --eigene "\$work/ohne_text.txt"
riddle file not UTF-8|2|--seed 1 --count 1 -o "\$target" --eigene "\$work/latin1.txt"
riddle too long|2|--seed 1 --count 1 -o "\$target" --eigene "\$work/zu_lang.txt"
target is a folder|1|--seed 1 --count 1 -o "\$bad/readonly"
EOF_CASES

# The key in the sheet's own file under another name: relative and absolute, through a symbolic
# link, as a hard link. Refused before anything is written; both names keep what they held.
same=$work/same
mkdir "$same"
echo old >"$same/blatt.pdf"
ln -s blatt.pdf "$same/link.pdf"
ln "$same/blatt.pdf" "$same/hart.pdf"
for key in "$same/blatt.pdf" "$same/./blatt.pdf" "link.pdf" "hart.pdf" "../same/blatt.pdf"; do
    status=0
    (cd "$same" && exec "$sheets" --seed 7 --count 2 -o blatt.pdf --loesungen "$key") >"$work/out" 2>"$work/err" ||
        status=$?
    check_equal "same file [$key]: exit status" 2 "$status"
    grep -qF "dieselbe Datei" "$work/err" || fail "same file [$key]: message $(cat "$work/err")"
    check_only "same file [$key]" "$same" "blatt.pdf hart.pdf link.pdf "
    check_equal "same file [$key]: old content" old "$(cat "$same/blatt.pdf")"
done
# A sheet not there yet, named two ways, is one file too.
run --seed 7 --count 2 -o "$same/neu.pdf" --loesungen "$same/../same/neu.pdf"
check_equal "same new file: exit status" 2 "$status"
check_only "same new file" "$same" "blatt.pdf hart.pdf link.pdf "

# A bad riddle file names its line and what is wrong with it.
for c in "ohne_ziffer|Zeile 3: Vor „;“ oder dem Tabulator muss eine Ziffer" "ohne_text|Zeile 2: Nach der Ziffer fehlt der Rätseltext" \
    "latin1|Zeile 2: Die Zeile ist kein gültiger UTF-8-Text" "zu_lang|Zeile 1: Der Rätseltext ist mit 57 Zeichen zu lang"; do
    run --seed 1 --count 1 -o "$target" --eigene "$work/${c%%|*}.txt"
    grep -qF "${c#*|}" "$work/err" || fail "riddle file ${c%%|*}: message $(cat "$work/err")"
done

# A range no puzzle reaches names the levels there are.
missing=$(comm -13 <(sort "$work/levels.txt") <(seq 1 "$top" | sort) | sort -n | head -n 1)
if [[ -n $missing ]]; then
    run --seed 1 --count 1 -o "$target" --stufe "$missing"
    check_equal "unreachable level $missing: exit status" 2 "$status"
    grep -qF "es gibt die Stufen $(paste -sd, "$work/levels.txt" | sed 's/,/, /g')." "$work/err" ||
        fail "unreachable level $missing: the levels are not named: $(cat "$work/err")"
    check_only "unreachable level" "$bad" "keep.pdf readonly "
fi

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

# A full disk, played by a file size limit (SIGXFSZ as the shell leaves it, deadly by default):
# the write fails part-way, the program says so and nothing stays behind, for either file.
echo "old key" >"$bad/key.pdf"
for extra in "" "--loesungen $bad/key.pdf"; do
    status=0
    # shellcheck disable=SC2086
    (ulimit -f 100 && exec "$sheets" --seed 5 --count 200 -o "$target" --answers $extra) >"$work/out" 2>"$work/err" ||
        status=$?
    check_equal "file size limit [$extra]: exit status" 1 "$status"
    grep -qF "„$bad/" "$work/err" || fail "file size limit [$extra]: the path is not named: $(cat "$work/err")"
    check_only "file size limit [$extra]" "$bad" "keep.pdf key.pdf readonly "
    check_equal "file size limit [$extra]: existing file" old "$(cat "$target")"
    check_equal "file size limit [$extra]: existing key" "old key" "$(cat "$bad/key.pdf")"
done
rm "$bad/key.pdf"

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
for signal in INT TERM QUIT HUP ABRT; do
    "$sheets" --seed 1 --count 100000 --answers -o "$target" --loesungen "$bad/key.pdf" >/dev/null 2>&1 &
    pid=$!
    # Mid-way: once the temporary file has grown past its first pages (up to 15 s, longer by the
    # factor the build gives its slower trees' tests).
    for ((i = 0; i < 300 * ${QUADRELO_WAIT_FACTOR:-1}; i++)); do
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
