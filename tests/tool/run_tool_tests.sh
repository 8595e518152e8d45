#!/bin/bash
# Checks quadrelo-tool through the real binary against hand-built expectations.
# Usage: run_tool_tests.sh <path of quadrelo-tool>
set -euo pipefail

tool=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$(dirname "$0")/../support/script_checks.sh"

# Runs the tool with standard input from $work/in; leaves $work/out, $work/err and $status.
run() {
    status=0
    "$tool" "$@" <"$work/in" >"$work/out" 2>"$work/err" || status=$?
}

input() { printf '%s\n' "$@" >"$work/in"; }

# Good input writes nothing to standard error and exits 0.
check_clean_run() { # name
    check_equal "$1: exit status" 0 "$status"
    [[ ! -s "$work/err" ]] || fail "$1: unexpected standard error: $(cat "$work/err")"
}

# grid FILL [ROW=NINE_CHARACTERS | CELL=TEXT ...]: an input line of 81 FILL characters with whole rows
# ("A=12345678.") or single cells ("E5=ä") set.
grid() {
    local fill=$1 assignment label value row column i
    shift
    local -a cells
    for ((i = 0; i < 81; i++)); do cells[i]=$fill; done
    for assignment in "$@"; do
        label=${assignment%%=*}
        value=${assignment#*=}
        row=$(($(printf '%d' "'${label:0:1}") - 65))
        if ((${#label} == 1)); then
            for ((column = 0; column < 9; column++)); do cells[row * 9 + column]=${value:column:1}; done
        else
            cells[row * 9 + ${label:1:1} - 1]=$value
        fi
    done
    local IFS=
    printf '%s' "${cells[*]}"
}

# Characters of a grid line (ASCII only) at the given positions.
row_of() { printf '%s' "${2:$((9 * $1)):9}"; }
column_of() { local i text=; for ((i = 0; i < 9; i++)); do text+=${2:$((9 * i + $1)):1}; done; printf '%s' "$text"; }

# A line of digits in which every row, column and box holds 1 to 9 once.
is_complete_sudoku() {
    awk '{
        for (i = 0; i < 81; i++) { d = substr($0, i + 1, 1); r = int(i / 9); c = i % 9
            b = int(r / 3) * 3 + int(c / 3)
            if (d !~ /[1-9]/ || seen["r" r d]++ || seen["c" c d]++ || seen["b" b d]++) exit 1 }
        exit length($0) != 81 }' <<<"$1"
}

# The labels of the non-empty cells of nine grid lines, row-major, one per line.
labels_of_givens() {
    awk '{ for (c = 1; c <= 9; c++) if (substr($0, c, 1) != ".") print substr("ABCDEFGHI", NR, 1) c }'
}

# A task block is nine grid lines of digits and dots, "Aufgaben", and one riddle line per given.
check_task_block() { # name file
    local block=$2
    [[ $(head -n 9 "$block" | grep -cE '^[1-9.]{9}$') == 9 ]] || fail "$1: grid lines malformed"
    check_equal "$1: header" Aufgaben "$(sed -n 10p "$block")"
    check_equal "$1: riddle labels" "$(head -n 9 "$block" | labels_of_givens)" \
        "$(tail -n +11 "$block" | sed 's/ : .*//')"
}

complete=$(grid . A=123456789 B=456789123 C=789123456 D=234567891 E=567891234 F=891234567 \
    G=345678912 H=678912345 I=912345678)
only_a1=$(grid . A1=1)
only_e5=$(grid . E5=5)
blank=$(grid .)

# --- task ------------------------------------------------------------------------------------------

input
run task --seed 1
check_clean_run "task --seed 1"
diff -u "$here/task_seed1.txt" "$work/out" >&2 || fail "task --seed 1 differs from the worked example"

run task --seed 1 --count 2
check_clean_run "task --count 2"
head -n 45 "$work/out" | diff -u "$here/task_seed1.txt" - >&2 || fail "task --count 2: first task is not seed 1's"
check_equal "task --count 2: separator" "" "$(sed -n 46p "$work/out")"
tail -n +47 "$work/out" >"$work/second"
check_task_block "task --count 2: second task" "$work/second"
[[ $(grep -c '^$' "$work/second" || true) == 0 ]] || fail "task --count 2: more than one empty line"
cmp -s <(head -n 9 "$work/second") <(head -n 9 "$here/task_seed1.txt") &&
    fail "task --count 2: the second task repeats the first"

# Numbers are decimal: a leading zero does not make them octal.
run task --seed 01 --count 010
check_clean_run "task --seed 01 --count 010"
head -n 45 "$work/out" | diff -u "$here/task_seed1.txt" - >&2 || fail "task --seed 01 is not task --seed 1"
check_equal "task --count 010: tasks" 10 "$(grep -c '^Aufgaben$' "$work/out")"

for seed in 0 4294967295; do
    run task --seed "$seed"
    check_clean_run "task --seed $seed"
    check_task_block "task --seed $seed" "$work/out"
done

# --- task --eigene, --klasse A-B, --sprache -------------------------------------------------------

# The class's own riddles take the place of the plain draw's for givens of their digit; every other
# line stays the plain draw's.
printf '%s\n' '# Woche 12' '7; Anzahl der Zwerge bei Schneewittchen' '3	Anzahl der Musketiere' >"$work/eigene.txt"
printf '%s\n' '7; Zwerge' '4;' >"$work/ohne_text.txt"
run task --seed 1 --eigene "$work/eigene.txt"
check_clean_run "task --eigene"
check_equal "task --eigene: own riddles" 2 "$(grep -cE ': (Anzahl der Zwerge bei Schneewittchen|Anzahl der Musketiere)$' "$work/out")"
check_equal "task --eigene: the other lines" "$(grep -vxFf "$work/out" "$here/task_seed1.txt" | wc -l)" 2
# A mixed group with its second language: nothing above its grades, no other second language.
run task --seed 4 --count 10 --klasse 5-6 --sprache latein
check_clean_run "task --klasse 5-6 --sprache latein"
grep -qE 'auf (Französisch|Spanisch|Schwedisch)' "$work/out" && fail "task --sprache latein: another second language"
grep -qF 'auf Latein' "$work/out" || fail "task --sprache latein: no Latin"

# --- task --stufe: every level of the bank is reached, by number or by its band's name -------------

# The givens of each task in the output, one 81-character line a task.
task_givens() {
    awk 'BEGIN { RS = "" } { g = ""; split($0, l, "\n"); for (i = 1; i <= 9; i++) g = g l[i]; print g }' "$work/out"
}
task_ratings() { task_givens | "$tool" rate; }
: >"$work/in"
# Two tasks of each level, rated together at the end.
: >"$work/levels"
for level in $(seq 1 27); do
    run task --seed "$level" --count 2 --stufe "$level"
    check_clean_run "task --stufe $level"
    task_givens >>"$work/levels"
done
check_equal "task --stufe 1 to 27: ratings" "$(for level in $(seq 1 27); do echo "$level"; echo "$level"; done)" \
    "$("$tool" rate <"$work/levels")"
for case in "mittel 6 9" "leicht-schwer 4 15" "3-mittel 3 9" "Sehr Schwer 16 20"; do
    read -r -a words <<<"$case"
    range=${case% * *}
    low=${words[-2]}
    high=${words[-1]}
    run task --seed 5 --count 6 --stufe "$range"
    check_clean_run "task --stufe $range"
    while read -r rating; do
        ((low <= rating && rating <= high)) || fail "task --stufe $range: rating $rating outside $low-$high"
    done < <(task_ratings)
done
# A name the program does not know is a wrong call that lists the names.
run task --seed 1 --stufe mittelschwer
check_equal "task --stufe mittelschwer: exit status" 2 "$status"
grep -qF "sehr leicht, leicht, mittel, schwer, sehr schwer, extrem, nur mit Probieren" "$work/err" ||
    fail "task --stufe mittelschwer: the names are not listed: $(cat "$work/err")"
# More tasks than the range has different Sudokus: said on standard error, the tasks still made.
run task --seed 1 --count 230 --stufe 14
check_equal "task --count 230 --stufe 14: exit status" 0 "$status"
check_equal "task --count 230 --stufe 14: tasks" 230 "$(grep -c '^Aufgaben$' "$work/out")"
grep -qE '^Hinweis: Stufe 14 \(schwer\) hält nur [0-9]+ verschiedene Sudokus; [0-9]+ der 230 Aufgaben' "$work/err" ||
    fail "task --count 230 --stufe 14: no note on too few Sudokus: $(cat "$work/err")"

# --- solve: outcomes ----------------------------------------------------------------------------------

# Grid in, expected line out; grids that the search never touches come back as given.
# A no-solution search keeps the write-back of its last progress report: the first step's sweep
# fills A8 with 8, the second step finds A9 without candidates.
solve_cases=(
    "$complete" "finished 1 $complete"
    "$(grid . A=12345678. B9=9)" "no-solution 0 $(grid . A=12345678. B9=9)"
    "$(grid . A=1234567.. D8=9 G9=9)" "no-solution 1 $(grid . A=12345678. D8=9 G9=9)"
    "$(grid . A1=1 B2=1)" "faulty 0 $(grid . A1=1 B2=1)"
    "$(grid . A1=7 I1=7)" "faulty 0 $(grid . A1=7 I1=7)"
    "$blank" "no-puzzle 0 $blank"
    "$(grid 0)" "no-puzzle 0 $(grid 0)"
    "$(grid ' ' A1=0 E5=0 I9=.)" "no-puzzle 0 $(grid ' ' A1=0 E5=0 I9=.)"
    "$(grid . A1=1 A2=x)" "not-a-number 0 $(grid . A1=1 A2=x)"
    "$(grid . E5=ä)" "not-a-number 0 $(grid . E5=ä)"
)
: >"$work/in"
: >"$work/expected"
for ((i = 0; i < ${#solve_cases[@]}; i += 2)); do
    printf '%s\n' "${solve_cases[i]}" >>"$work/in"
    printf '%s\n' "${solve_cases[i + 1]}" >>"$work/expected"
done
run solve
check_clean_run "solve table"
diff -u "$work/expected" "$work/out" >&2 || fail "solve table"

# Known searches: only the rows and columns documented for them are checked, and that the result is
# a Sudoku. Blanks and "0"s are open cells just as '.' is.
input "$only_a1" "$(grid ' ' A1=1)" "$(grid 0 A1=1)" "$only_e5"
run solve
check_clean_run "known searches"
mapfile -t results <"$work/out"
check_equal "known searches: line count" 4 "${#results[@]}"
for ((i = 0; i < 3; i++)); do
    read -r outcome steps solved <<<"${results[i]}"
    check_equal "A1 search $i: result" "finished 66" "$outcome $steps"
    check_equal "A1 search $i: row A" 147286359 "$(row_of 0 "$solved")"
    check_equal "A1 search $i: column 1" 123456789 "$(column_of 0 "$solved")"
    is_complete_sudoku "$solved" || fail "A1 search $i: not a complete Sudoku: $solved"
done
read -r outcome steps solved <<<"${results[3]}"
check_equal "E5 search: result" "finished 75" "$outcome $steps"
check_equal "E5 search: row E" 123456789 "$(row_of 4 "$solved")"
check_equal "E5 search: row A" 251794638 "$(row_of 0 "$solved")"
is_complete_sudoku "$solved" || fail "E5 search: not a complete Sudoku: $solved"

# --- solve: status texts and error boxes, in order --------------------------------------------------

input "$only_a1" "$(grid . A1=1 B2=1)" "$(grid . A=12345678. B9=9)" "$(grid . A2=x B1=y)" "$(grid . E5=ä)" "$blank"
run solve --verbose
check_equal "verbose: exit status" 0 "$status"
cat >"$work/expected" <<'EOF'
 Computerlösung nach 0 Schritten
 Lösung gefunden (66 Schritte)
 Fehlerhaftes Problem!
Das Problem enthält Fehler!
 Keine Lösung gefunden!
Konnte keine Lösung finden!
'y' ist kein gültiger Integerwert
'ä' ist kein gültiger Integerwert
EOF
diff -u "$work/expected" "$work/err" >&2 || fail "verbose: standard error"

# --- solve: --abort-at ----------------------------------------------------------------------------

# interval, abort step, grid, expected outcome and steps. The step after the report still sweeps;
# a grid already complete at the report ends right after it.
abort_cases=(
    10 20 "$only_a1" "aborted 22"
    1000 0 "$only_a1" "aborted 2"
    1000 0 "$complete" "aborted 1"
    10 25 "$only_a1" "finished 66"
    10 70 "$only_a1" "finished 66"
)
for ((i = 0; i < ${#abort_cases[@]}; i += 4)); do
    name="abort at ${abort_cases[i + 1]} every ${abort_cases[i]}"
    input "${abort_cases[i + 2]}"
    run solve --interval "${abort_cases[i]}" --abort-at "${abort_cases[i + 1]}"
    check_clean_run "$name"
    check_equal "$name" "${abort_cases[i + 3]}" "$(cut -d' ' -f1,2 "$work/out")"
done

input "$only_a1"
run solve --interval 10 --abort-at 20 --verbose
printf '%s\n' " Computerlösung nach 0 Schritten" " Computerlösung nach 10 Schritten" \
    " Computerlösung nach 20 Schritten" " Berechnung abgebrochen!" >"$work/expected"
diff -u "$work/expected" "$work/err" >&2 || fail "abort: status texts"
aborted=$(cut -d' ' -f3 "$work/out")
# The partial grid is written back: the given stays, cells are still open after 22 of 66 steps.
check_equal "abort: partial grid keeps A1" 1 "${aborted:0:1}"
[[ $aborted == *.* && $aborted != "$only_a1" ]] || fail "abort: not a partial grid: $aborted"

# --- solve: line handling ---------------------------------------------------------------------------

printf '%s\r\n\r\n\n%s\r\n\n' "$complete" "$blank" >"$work/in"
run solve
check_clean_run "CRLF and empty lines"
printf '%s\n' "finished 1 $complete" "no-puzzle 0 $blank" >"$work/expected"
diff -u "$work/expected" "$work/out" >&2 || fail "CRLF and empty lines"

# Lines 2 to 5 are malformed: 80 characters, 82 characters, 81 bytes that are 80 characters, and
# 81 bytes with one invalid UTF-8 byte. The good lines around them are still solved.
{
    printf '%s\n' "$complete" "${blank:1}" "$blank." "${blank:2}ä"
    printf '%s\xff\n' "${blank:1}"
    printf '%s\n' "$only_a1"
} >"$work/in"
# "hint" and "rate" read their lines as "solve" does.
for expected in "solve|finished 1|finished 66" "hint|0 -|29 -" "rate|0|29"; do
    IFS='|' read -r command first second <<<"$expected"
    run "$command"
    check_equal "$command malformed: exit status" 1 "$status"
    check_equal "$command malformed: answers" "$first|$second" "$(cut -d' ' -f1,2 "$work/out" | paste -sd'|')"
    check_equal "$command malformed: message count" 4 "$(wc -l <"$work/err")"
    for line_number in 2 3 4 5; do
        grep -qx "quadrelo-tool: Zeile $line_number: erwartet werden 81 Zeichen in gültigem UTF-8" "$work/err" ||
            fail "$command malformed: no message naming line $line_number"
    done
done

# --- hint and rate -----------------------------------------------------------------------------------

# One grid per level on which that level's technique is the first that places a digit, shared with the
# logic tests: level, hint cell, hint digit, rating, unit, grid.
level_grids="$(dirname "$0")/../support/level_grids.txt"
by_level=()
while read -r level cell digit rating _ line _; do
    [[ $level == \#* ]] && continue
    by_level[level]=$line
    level_hints+=("$line" "$level $cell $digit" "$rating")
done <"$level_grids"

# Line in, hint out, rating out; the lines end in CRLF and an empty line. Blanks, "0"s and letters are
# open cells as '.' is. A rating is the hardest step of the whole way.
hint_cases=(
    "$complete" "0 - -" 0
    "${level_hints[@]}"
    "$blank" "29 - -" 29
    "${by_level[6]//./0}" "6 G3 9" 6
    "${by_level[6]//./x}" "6 G3 9" 6
    "$(grid . A=12345678.)" "1 A9 9" 29
    "$(grid . A1=7 A2=7)" "faulty - -" faulty
    "$(grid . A1=7 I1=7)" "faulty - -" faulty
    "${complete:0:80}1" "faulty - -" faulty
    # No digit repeats, but there is no solution.
    2.3.691.....238....6...4......4.37.1.7.1528494.9...52...8.253.....3........68..5. "faulty - -" faulty
)
: >"$work/in"
: >"$work/hints"
: >"$work/ratings"
for ((i = 0; i < ${#hint_cases[@]}; i += 3)); do
    printf '%s\r\n\n' "${hint_cases[i]}" >>"$work/in"
    printf '%s\n' "${hint_cases[i + 1]}" >>"$work/hints"
    printf '%s\n' "${hint_cases[i + 2]}" >>"$work/ratings"
done
run hint
check_clean_run "hint table"
diff -u "$work/hints" "$work/out" >&2 || fail "hint table"
run rate
check_clean_run "rate table"
diff -u "$work/ratings" "$work/out" >&2 || fail "rate table"

# --stufen: after each step's line every stage's whole text, as the ear hears it after Ctrl+T,
# numbered, then an empty line.
input "${by_level[6]}" "$(grid . A1=7 A2=7)" "$complete"
run hint --stufen
check_clean_run "hint --stufen"
diff -u - "$work/out" >&2 <<'EOF' || fail "hint --stufen"
6 G3 9
1 Schau auf Zeile I.
2 nacktes Paar 2 und 9 in Zeile I, Felder I5 und I7.
3 Damit fällt die 9 in I3 und I6 weg.
4 G3 = 9, in Block 7 unten links bleibt für die 9 nur G3.

faulty - -

0 - -
1 Alles gelöst.

EOF

# --leiter: the ladder, one level a line, as the guide docs/techniken.md and docs/levels.md list it
# (the guide's headings start with a capital; a list name's note in brackets is the list's own).
run rate --leiter
check_clean_run "rate --leiter"
ladder=$(cat "$work/out")
last=$(tail -n 1 <<<"$ladder")
check_equal "rate --leiter: Probieren last" "Probieren" "${last#* }"
guide=$(sed -nE 's/^([0-9]+)\. \*\*([^*]+)\*\*.*/\1 \2/p; s/^##+ ([0-9]+) (.+)$/\1 \2/p' "$here/../../docs/techniken.md")
check_equal "docs/techniken.md lists the ladder" \
    "$(sed -E 's/ \(.*\)$//' <<<"$ladder" | awk '{ $2 = toupper(substr($2, 1, 1)) substr($2, 2); print }')" "$guide"
hardest=$(tail -n 2 <<<"$ladder" | head -n 1)
grep -qF "von 1 ($(sed -n '1s/^1 //p' <<<"$ladder")) bis ${hardest%% *} ($(sed -E 's/^[0-9]+ //; s/ \(.*\)$//' <<<"$hardest"))" \
    "$here/../../docs/levels.md" || fail "docs/levels.md does not name the ladder's ends: 1 and $hardest"
grep -qF "1 bis ${hardest%% *}, und ${last%% *}," "$here/../../docs/levels.md" ||
    fail "docs/levels.md does not count the ladder's ${last%% *} levels"

# --- make -------------------------------------------------------------------------------------------

# Puzzles of the asked level, each rated so by "rate" and solved by "solve", the same from the same seed.
: >"$work/in"
run make --stufe 6 --count 3 --seed 2
check_clean_run "make --stufe"
cp "$work/out" "$work/made"
check_equal "make --stufe: lines" 3 "$(wc -l <"$work/made")"
grep -vqE '^6 [1-9.]{81}$' "$work/made" && fail "make --stufe: a line that is no bank line of level 6"
cut -c3- "$work/made" >"$work/in"
run rate
check_equal "make --stufe: ratings" "6 6 6" "$(tr '\n' ' ' <"$work/out" | sed 's/ $//')"
run solve
check_equal "make --stufe: solved" "finished finished finished" "$(cut -d' ' -f1 "$work/out" | tr '\n' ' ' | sed 's/ $//')"
: >"$work/in"
run make --stufe 6 --count 3 --seed 2
cmp -s "$work/out" "$work/made" || fail "make --stufe: another run from the same seed made other puzzles"
run make --stufe 6 --count 3 --seed 3
cmp -s "$work/out" "$work/made" && fail "make --stufe: another seed made the same puzzles"

# A full bank stays as it is; the count of each level is reported. The shipped bank's comment and
# first three puzzles of each level make a small full bank.
awk '/^#/ || ++taken[$1] <= 3' "$here/../../levels/bank.txt" >"$work/bank.txt"
cp "$work/bank.txt" "$work/bank-before.txt"
run make --bank "$work/bank.txt" --je 3
check_clean_run "make --bank, full"
cmp -s "$work/bank.txt" "$work/bank-before.txt" || fail "make --bank: a full bank changed"
check_equal "make --bank: one count a level" 27 "$(grep -cE '^Stufe ([1-9]|1[0-9]|2[0-7]): 3$' "$work/out")"

# A bank short of two puzzles of level 1 gets two new ones appended; the lines before stay.
grep -v '^1 ' "$work/bank-before.txt" >"$work/short.txt"
grep '^1 ' "$work/bank-before.txt" | tail -n +3 >>"$work/short.txt"
cp "$work/short.txt" "$work/short-before.txt"
run make --bank "$work/short.txt" --je 3 --seed 5
check_clean_run "make --bank, two short"
grep -qx 'Stufe 1: 3' "$work/out" || fail "make --bank: level 1 not filled: $(head -n 1 "$work/out")"
check_equal "make --bank: lines appended" 2 $(($(wc -l <"$work/short.txt") - $(wc -l <"$work/short-before.txt")))
cmp -s "$work/short-before.txt" <(head -n "$(wc -l <"$work/short-before.txt")" "$work/short.txt") ||
    fail "make --bank: the lines already there changed"
tail -n 2 "$work/short.txt" | cut -c3- >"$work/in"
run rate
check_equal "make --bank: the appended lines' levels" "1 1" "$(tr '\n' ' ' <"$work/out" | sed 's/ $//')"
check_equal "make --bank: the appended lines" 2 "$(tail -n 2 "$work/short.txt" | grep -cE '^1 [1-9.]{81}$')"

# A line that is no bank line: exit 1, its number named, the bank untouched.
printf '# Kopf\n5 %s\n5 kaputt\n' "$(grid . A=534678912)" >"$work/bad.txt"
cp "$work/bad.txt" "$work/bad-before.txt"
for command in --bank --relabel; do
    run make "$command" "$work/bad.txt"
    check_equal "make $command, bad line: exit status" 1 "$status"
    grep -q 'Zeile 3 der Bank' "$work/err" || fail "make $command, bad line: $(cat "$work/err")"
    cmp -s "$work/bad.txt" "$work/bad-before.txt" || fail "make $command: a bad bank changed"
done
run make --relabel "$work/missing.txt"
check_equal "make --relabel, no file: exit status" 1 "$status"

# --relabel: a wrong level is set right, a line with two solutions goes, comments stay.
solved=534678912672195348198342567859761423426853791713924856961537284287419635345286179
one_open=.${solved:1}
two_solutions=${solved:0:3}..${solved:5:25}..${solved:32}
printf '# Kopf\n9 %s\n1 %s\n3 %s\n' "$one_open" "$one_open" "$two_solutions" >"$work/relabel.txt"
run make --relabel "$work/relabel.txt"
check_clean_run "make --relabel"
check_equal "make --relabel: report" $'Neu eingestuft: 1\nEntfernt (nicht genau eine Lösung): 1' "$(cat "$work/out")"
check_equal "make --relabel: bank" "# Kopf"$'\n'"1 $one_open"$'\n'"1 $one_open" "$(cat "$work/relabel.txt")"

# --- usage ------------------------------------------------------------------------------------------

# Arguments, then the German message; the second line points to the help of the command concerned.
: >"$work/in"
usage_errors=(
    "" "Es fehlt ein Befehl: task, solve, hint, rate, vorlesen oder make."
    "frobnicate" "Unerwartetes Argument: frobnicate"
    "task" "--seed fehlt, die Angabe ist Pflicht."
    "task --seed" "--seed: Der Wert fehlt."
    "task --seed 1 --seed 2" "--seed: Zu viele Werte (erlaubt: 1, angegeben: 2)."
    "task --seed 4294967296" "--seed: '4294967296' ist keine ganze Zahl von 0 bis 4294967295."
    "task --seed -1" "--seed: '-1' ist keine ganze Zahl von 0 bis 4294967295."
    "task --seed 0x10" "--seed: '0x10' ist keine ganze Zahl von 0 bis 4294967295."
    "task --seed abc" "--seed: 'abc' ist keine ganze Zahl von 0 bis 4294967295."
    "task --seed 1 --count 0" "--count: '0' ist keine ganze Zahl von 1 bis 4294967295."
    "task --seed 1 extra" "Unerwartetes Argument: extra"
    "task --seed 1 --klasse 6-5" "--klasse: '6-5' ist keine Klasse: erwartet wird eine Stufe K oder A-B mit 1 bis 13, A nicht über B."
    "task --seed 1 --sprache italienisch" "--sprache: 'italienisch' ist keine Sprache der Wahl: erwartet wird franzoesisch, latein oder spanisch."
    "task --seed 1 --eigene $work/fehlt.txt" "--eigene: Die Datei „$work/fehlt.txt“ kann nicht gelesen werden."
    "task --seed 1 --eigene $work/ohne_text.txt" "--eigene: „$work/ohne_text.txt“, Zeile 2: Nach der Ziffer fehlt der Rätseltext."
    "solve --interval 0" "--interval: '0' ist keine ganze Zahl von 1 bis 4294967295."
    "solve --interval ten" "--interval: 'ten' ist keine ganze Zahl von 1 bis 4294967295."
    "solve --abort-at -1" "--abort-at: '-1' ist keine ganze Zahl von 0 bis 4294967295."
    "solve --bogus" "Unerwartetes Argument: --bogus"
    "hint --bogus" "Unerwartetes Argument: --bogus"
    "rate extra" "Unerwartetes Argument: extra"
    "vorlesen extra" "Unerwartetes Argument: extra"
    "make" "Es fehlt --stufe, --bank oder --relabel."
    "make --stufe 0" "--stufe: '0' ist keine ganze Zahl von 1 bis 28."
    "make --stufe 29" "--stufe: '29' ist keine ganze Zahl von 1 bis 28."
    "make --stufe 5 --count 0" "--count: '0' ist keine ganze Zahl von 1 bis 100000."
    "make --stufe 5 --bank b.txt" "--stufe und --bank gehen nicht zusammen."
    "make --bank b.txt --relabel b.txt" "--bank und --relabel gehen nicht zusammen."
    "make --bank b.txt --count 2" "--count gilt nur mit --stufe."
    "make --stufe 5 --je 2" "--je gilt nur mit --bank."
    "make --stufe 5 --minuten 2" "--minuten gilt nur mit --bank."
    "make --relabel b.txt --seed 2" "--seed gilt nur mit --stufe oder --bank."
)
for ((i = 0; i < ${#usage_errors[@]}; i += 2)); do
    arguments=${usage_errors[i]}
    read -ra words <<<"$arguments"
    run "${words[@]}"
    check_equal "usage [$arguments]: exit status" 2 "$status"
    command=${words[0]:-}
    [[ $command =~ ^(task|solve|hint|rate|vorlesen|make)$ ]] && help="quadrelo-tool $command --help" || help="quadrelo-tool --help"
    check_equal "usage [$arguments]: message" "quadrelo-tool: ${usage_errors[i + 1]}"$'\n'"Hilfe: $help" \
        "$(cat "$work/err")"
    [[ ! -s "$work/out" ]] || fail "usage [$arguments]: wrote to standard output"
done

# vorlesen: one spoken form a line, in the order of the riddles; an empty line stays an empty line.
input "|24 - 32| + 1" "" "auf Englisch „one“" "Nenner von 1/3 : 3/7"
run vorlesen
check_clean_run "vorlesen"
check_equal "vorlesen: spoken forms" "Betrag von 24 minus 32, Ende Betrag, plus 1

auf Englisch wann, buchstabiert O N E
Nenner von ein Drittel geteilt durch drei Siebtel" "$(cat "$work/out")"
# Roman numerals sign by sign, never read as their value; "(ab)" as a product.
input "Ergebnis von LX : XII" "als römische Zahl ist es IX" "Ergebnis von (a - b) / (ab)"
run vorlesen
check_equal "vorlesen: Roman numerals and products" "Römische Zeichen, Ergebnis von L X geteilt durch X I I
als römische Zahl ist es I X
Ergebnis von Klammer auf a minus b Klammer zu geteilt durch Klammer auf a mal b Klammer zu" "$(cat "$work/out")"
printf 'Erste Ziffer von 5!\r\n' >"$work/in"
run vorlesen
check_equal "vorlesen: a line ended by CR LF" "Erste Ziffer von 5 Fakultät" "$(cat "$work/out")"

# The help is German from its first line to its last: CLI11's English headings are replaced.
for arguments in "--help" "task --help" "solve --help" "hint --help" "rate --help" "vorlesen --help" "make --help"; do
    read -ra words <<<"$arguments"
    run "${words[@]}"
    check_clean_run "$arguments"
    grep -q '^Aufruf: quadrelo-tool' "$work/out" || fail "$arguments: no usage line"
    grep -q '^Optionen:$' "$work/out" || fail "$arguments: no option heading"
    grep -q -- '-h,--help  *Zeigt diese Hilfe und endet$' "$work/out" || fail "$arguments: help option not German"
    english=$(grep -nE 'Usage|Options|Subcommand|SUBCOMMAND|REQUIRED|UINT|TEXT|Print this' "$work/out" || true)
    [[ -z $english ]] || fail "$arguments: English left in the help: $english"
done
run --help
grep -q '^Befehle:$' "$work/out" || fail "--help: no command heading"

finish_checks quadrelo-tool
