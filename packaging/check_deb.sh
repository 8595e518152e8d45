#!/usr/bin/env bash
# Builds the Debian package from a build tree with CPack and checks it: the exact file list, the
# declared dependencies, the installed desktop entry, metainfo and programs, unpacked into a
# scratch root, and lintian's verdict (no error, no warning).
# Usage: check_deb.sh <build directory> <scratch directory> <program> ...
set -euo pipefail
build=$1
scratch=$2
shift 2
programs=("$@")
here=$(cd "$(dirname "$0")" && pwd)
id=de.quadrelo.Quadrelo

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack"; }
debs=("$scratch"/quadrelo_*.deb)
[ -f "${debs[0]}" ] && [ ${#debs[@]} -eq 1 ] || fail "expected one quadrelo_*.deb in $scratch"
deb=${debs[0]}

# Debian's own check of the package runs while the others do; its verdict is read at the end.
lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 &
lintian_pid=$!
trap 'kill "$lintian_pid" 2>/dev/null || true' EXIT

expected_files="./usr/share/applications/$id.desktop
./usr/share/metainfo/$id.metainfo.xml
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/doc/quadrelo/copyright
./usr/share/doc/quadrelo/changelog.gz"
for program in "${programs[@]}"; do
    expected_files+=$'\n'"./usr/games/$program"$'\n'"./usr/share/man/man6/$program.6.gz"
done
# The handbook, the pages it links and every picture of the techniques guide.
for page in handbuch levels riddles techniken; do
    expected_files+=$'\n'"./usr/share/doc/quadrelo/$page.md"
done
for picture in "$here"/../docs/techniken/*.png; do
    expected_files+=$'\n'"./usr/share/doc/quadrelo/techniken/$(basename "$picture")"
done
for size in 16 32 48 64 128 256; do
    expected_files+=$'\n'"./usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
done
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 ~ /^-/ { print $6 }' <<<"$listing" | sort)
[ "$files" = "$(sort <<<"$expected_files")" ] ||
    fail "file list differs:"$'\n'"$(diff <(sort <<<"$expected_files") - <<<"$files")"
for program in "${programs[@]}"; do
    grep -q "^-rwxr-xr-x .* \./usr/games/$program\$" <<<"$listing" || fail "$program is not executable"
done

[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"
root=$scratch/root
dpkg -x "$deb" "$root"

# Every library the programs link directly must come from a package the package depends on.
depends=$(dpkg-deb -f "$deb" Depends)
declared=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
owner() { # package of an installed file; usrmerge keeps some libraries under /lib, some under /usr/lib
    dpkg -S "$1" 2>/dev/null || dpkg -S "/usr$1" 2>/dev/null || dpkg -S "${1#/usr}"
}
for program in "$root"/usr/games/*; do
    needed=$(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }')
    [ -n "$needed" ] || fail "$program links no library"
    resolved=$(ldd "$program")
    for library in $needed; do
        path=$(awk -v lib="$library" '$1 == lib { print $3 }' <<<"$resolved")
        [ -n "$path" ] || fail "$library is not installed here"
        package=$(owner "$path" | head -n 1 | cut -d: -f1)
        grep -qxF "$package" <<<"$declared" || fail "Depends lacks $package (for $library): $depends"
    done
done
for package in libqt6widgets6 fonts-dejavu-core; do
    grep -qxF "$package" <<<"$declared" || fail "Depends lacks $package: $depends"
done

desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "installed desktop entry"
# The desktop entry names its program as the PATH finds it; Debian's PATH holds /usr/games.
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$root/usr/share/applications/$id.desktop")
[ -x "$root/usr/games/$exec_program" ] || fail "the desktop entry starts $exec_program, no game of the package"
appstreamcli validate-tree --no-net "$root" || fail "installed tree"
diff <("$root/usr/games/quadrelo-tool" task --seed 1) "$here/../tests/tool/task_seed1.txt" ||
    fail "the installed quadrelo-tool makes another seed-1 task"
changelog_version=$(zcat "$root/usr/share/doc/quadrelo/changelog.gz" | sed -n '1s/^quadrelo (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$(dpkg-deb -f "$deb" Version)" ] ||
    fail "the changelog's latest entry is $changelog_version, the package $(dpkg-deb -f "$deb" Version)"

# No error and no warning from lintian. (Its warning against running as root changes nothing here.)
lintian_status=0
wait "$lintian_pid" || lintian_status=$?
grep -v 'root privileges' "$scratch/lintian.log" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports an error or a warning"

dpkg-deb -I "$deb" | sed -n '/^ Package:/,$p'
echo "package check passed: $(basename "$deb"), installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"
