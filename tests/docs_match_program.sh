#!/usr/bin/env bash
# Fails where the docs or the manual pages state the ladder of levels otherwise than the program:
# the ladder as `quadrelo-tool rate --help` lists it, the named bands as `--stufe` accepts them, and
# the bank's number of puzzles a level. Run from the top of the source tree.
# Usage: docs_match_program.sh <path of quadrelo-tool>
set -euo pipefail

tool=$1
source "$(dirname "$0")/support/script_checks.sh"

# A manual page as plain text lines: escapes and font macros gone, "\-" a hyphen.
man_text() {
    sed -E -e '/^\.(TH|SH|SS|TP|PP|IP|RS|RE|br)/d' -e 's/^\.(B|I|BR|RB|IR|RI|BI|IB) //' \
        -e 's/\\-/-/g' -e 's/\\\(Bq|\\\(lq//g' -e 's/\\f[BIRP]//g' -e 's/"//g' "$1"
}

# The ladder, one "N name" a line, from the paragraph after "Stufen:" (help) or a given opening.
ladder_items() { # text, opening words
    tr '\n' ' ' <<<"$1" | sed -E "s/.*$2 *//; s/\. *$//; s/  +/ /g" | sed -E 's/, ([0-9]+ )/\n\1/g'
}

help_text=$("$tool" rate --help)
program_ladder=$(ladder_items "$(sed -n '/^Stufen:/,$p' <<<"$help_text")" 'Stufen:')
top=$(tail -n 1 <<<"$program_ladder" | cut -d' ' -f1)
[[ "$top" =~ ^[0-9]+$ ]] || fail "no ladder in quadrelo-tool rate --help"
[[ "$program_ladder" == *"keine davon: Probieren" ]] || fail "the ladder does not end with Probieren"

# The manual page lists the ladder word for word as the help does.
tool_page=$(man_text packaging/man/quadrelo-tool.6)
page_ladder=$(ladder_items "$(sed -n '/^Die Stufen, leichteste zuerst:/,/Probieren\./p' <<<"$tool_page")" \
    'leichteste zuerst:')
check_equal "the ladder in quadrelo-tool.6" "$program_ladder" "$page_ladder"

# The guide names each technique under its level: "1. **Letztes freies Feld**", "### 5 Block-...".
guide_ladder=$(sed -nE -e 's/^([0-9]+)\. \*\*([^*]+)\*\*.*/\1 \2/p' -e 's/^##+ ([0-9]+) (.*)/\1 \2/p' \
    docs/techniken.md)
bare_names() { sed -E 's/ \([^)]*\)//; s/keine davon: //' | tr '[:upper:]' '[:lower:]'; }
check_equal "the techniques in docs/techniken.md" "$(bare_names <<<"$program_ladder")" \
    "$(bare_names <<<"$guide_ladder")"

# The highest level where the tool's page names it: rate's range, hint's answer for guessing, and
# make, which makes every level but guessing.
for phrase in "(0 für ein volles Gitter, 1 bis $top)" "$top - -" "(1 bis $((top - 1))) mit genau einer Lösung"; do
    grep -qF -- "$phrase" <<<"$tool_page" || fail "quadrelo-tool.6 does not say \"$phrase\""
done
grep -qx "1 bis $((top - 1))" <<<"$tool_page" || fail "quadrelo-tool.6: make --bank fills other levels than 1 to $((top - 1))"

# The bands' names, from the message that rejects a wrong one, longest first for the patterns.
names_message=$("$tool" task --seed 1 --stufe kein-name 2>&1 >/dev/null || true)
band_names=$(sed -nE 's/.*mit den Namen //; T; s/\.$//; s/, /\n/g; p' <<<"$names_message")
(($(wc -l <<<"$band_names") > 1)) || fail "no band names in: $names_message"
name_pattern=$(awk '{ print length, $0 }' <<<"$band_names" | sort -rn | cut -d' ' -f2- | paste -sd'|')

# Whether --stufe takes the range at all (an empty range of a well-formed call is still a range).
well_formed() {
    local message
    message=$("$tool" task --seed 1 --stufe "$1" 2>&1 >/dev/null || true)
    [[ "$message" != *"kein Bereich von Stufen"* ]]
}

# A band's levels as a doc states them, "lowest highest": its name is exactly that stretch.
check_band() { # where, name, lowest, highest
    local where=$1 name=$2 lowest=$3 highest=$4
    if ! well_formed "$name-$lowest" || { ((lowest > 1)) && well_formed "$name-$((lowest - 1))"; }; then
        fail "$where: \"$name\" does not start at level $lowest"
    fi
    if ! well_formed "$highest-$name" || { ((highest < top)) && well_formed "$((highest + 1))-$name"; }; then
        fail "$where: \"$name\" does not end at level $highest"
    fi
}

# Every "name (a-b)" or "name (a)" in a text: the band lists of the manual pages.
check_band_list() { # where, text
    local found name lowest highest
    found=$(tr '\n' ' ' <<<"$2" | sed -E 's/ +/ /g' | grep -oE "($name_pattern) \([0-9]+(-[0-9]+)?\)" || true)
    check_equal "$1: bands listed" "$(wc -l <<<"$band_names")" "$(grep -c . <<<"$found")"
    while IFS= read -r band; do
        [[ -n "$band" ]] || continue
        name=${band% (*}
        lowest=$(sed -E 's/.*\(([0-9]+).*/\1/' <<<"$band")
        highest=$(sed -E 's/.*[(-]([0-9]+)\)$/\1/' <<<"$band")
        check_band "$1" "$name" "$lowest" "$highest"
    done <<<"$found"
}
check_band_list "quadrelo-tool.6" "$tool_page"
check_band_list "quadrelo-sheets.6" "$(man_text packaging/man/quadrelo-sheets.6)"

# The table of docs/levels.md: "| mittel | 6–9 | …" or "| nur mit Probieren | 28 | …".
table=$(sed -nE 's/^\| ([^|]+) \| ([0-9]+)(–([0-9]+))? \|.*/\1 \2 \4/p' docs/levels.md)
check_equal "docs/levels.md: bands in the table" "$(wc -l <<<"$band_names")" "$(grep -c . <<<"$table")"
while read -r line; do
    name=$(grep -oE "^($name_pattern)" <<<"$line")
    read -r lowest highest <<<"${line#"$name" }"
    check_band "docs/levels.md" "$name" "$lowest" "${highest:-$lowest}"
done <<<"$table"

# A level with its band, as a worksheet's footer shows it: "Stufe 2 (sehr leicht)".
for doc in README.md docs/*.md packaging/man/*.6; do
    while IFS= read -r example; do
        level=$(sed -E 's/Stufe ([0-9]+).*/\1/' <<<"$example")
        name=$(sed -E 's/.*\((.*)\)/\1/' <<<"$example")
        if ! well_formed "$name-$level" || ! well_formed "$level-$name"; then
            fail "$doc: level $level is not \"$name\""
        fi
    done < <(tr '\n' ' ' <"$doc" | grep -oE "Stufe [0-9]+ \(($name_pattern)\)" || true)
done

# The bank holds as many puzzles of each level as docs/levels.md says it takes.
per_level=$(grep -oE 'noch weniger als [0-9]+ Sudokus' docs/levels.md | grep -oE '[0-9]+')
while read -r count level; do
    check_equal "levels/bank.txt: puzzles of level $level" "$per_level" "$count"
done < <(awk '!/^#/ && NF { count[$1]++ } END { for (level in count) print count[level], level }' levels/bank.txt)

finish_checks docs
