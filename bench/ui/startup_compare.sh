#!/usr/bin/env bash
# Start-up of Quadrelo beside a peer Sudoku program players already use (GNOME Sudoku):
# CPU time until the first window is visible and resident memory at that moment, medians of
# interleaved starts. Run by hand, not by ./test:
#   bench/ui/startup_compare.sh BUILD_DIRECTORY [STARTS]
# Needs xvfb, x11-utils (xwininfo), dbus and the Debian package gnome-sudoku. Each start runs in a
# fresh D-Bus session with an empty temporary HOME, on a private Xvfb display without a window
# manager, so neither program finds caches or settings of an earlier start.
set -euo pipefail

build=${1:?usage: startup_compare.sh BUILD_DIRECTORY [STARTS]}
starts=${2:-5}
quadrelo=$(cd "$build" && pwd)/quadrelo
peer=$(PATH=$PATH:/usr/games command -v gnome-sudoku || true)
[ -x "$quadrelo" ] || { echo "no $quadrelo: build first" >&2; exit 2; }
[ -n "$peer" ] || { echo "gnome-sudoku is missing: apt-get install gnome-sudoku" >&2; exit 2; }
for tool in Xvfb xwininfo dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 2; }
done

if [ -z "${STARTUP_COMPARE_DISPLAY:-}" ]; then
    display=:$((90 + RANDOM % 100))
    Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null' EXIT
    for _ in $(seq 100); do xwininfo -display "$display" -root >/dev/null 2>&1 && break; sleep 0.05; done
    export STARTUP_COMPARE_DISPLAY=$display
fi
export DISPLAY=$STARTUP_COMPARE_DISPLAY
ticks=$(getconf CLK_TCK)

# True once a top-level window of the window class $1 is viewable and larger than the 10 x 10
# leader window that GTK maps first (the peer's first window title depends on its saved state).
window_shown() {
    local id
    for id in $(xwininfo -root -tree 2>/dev/null | awk -v c="(\"$1\"" 'index($0, c) { print $1 }'); do
        xwininfo -id "$id" 2>/dev/null | awk '/Width:/ { w = $2 } /Map State: IsViewable/ { v = 1 } END { exit !(v && w > 10) }' &&
            return 0
    done
    return 1
}

# One start: prints "<cpu ms> <rss KiB>" once a window of the class $2 is shown.
measure_start() {
    local program=$1 class=$2 home pidfile pid cpu rss
    home=$(mktemp -d)
    mkdir -p "$home/.config" "$home/.cache" "$home/.local/share"
    pidfile=$home/pid
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache XDG_DATA_HOME=$home/.local/share \
        dbus-run-session -- sh -c 'echo $$ > "$0"; exec "$1"' "$pidfile" "$program" >/dev/null 2>&1 &
    local session=$!
    for _ in $(seq 2000); do [ -s "$pidfile" ] && break; sleep 0.005; done
    pid=$(cat "$pidfile")
    local shown=no
    local deadline=$((SECONDS + 20))
    while [ -e "/proc/$pid" ] && [ $SECONDS -lt $deadline ]; do
        if window_shown "$class"; then shown=yes; break; fi
        sleep 0.005
    done
    # utime and stime are fields 14 and 15 of /proc/PID/stat; the name in field 2 has no blanks here.
    if [ "$shown" = yes ] && cpu=$(awk -v t="$ticks" '{ printf "%d", ($14 + $15) * 1000 / t }' "/proc/$pid/stat") &&
        rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"); then
        echo "$cpu $rss"
    else
        echo "$program showed no window of the class $class" >&2
    fi
    kill "$pid" 2>/dev/null || true
    wait "$session" 2>/dev/null || true
    rm -rf "$home"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

q_cpu=() q_rss=() p_cpu=() p_rss=()
for i in $(seq "$starts"); do
    if read -r c r < <(measure_start "$quadrelo" quadrelo); then
        q_cpu+=("$c") q_rss+=("$r")
        echo "start $i: quadrelo $c ms $r KiB"
    fi
    if read -r c r < <(measure_start "$peer" gnome-sudoku); then
        p_cpu+=("$c") p_rss+=("$r")
        echo "start $i: gnome-sudoku $c ms $r KiB"
    fi
done
[ ${#q_cpu[@]} -gt 0 ] && [ ${#p_cpu[@]} -gt 0 ] || { echo "too few starts measured" >&2; exit 1; }

qc=$(printf '%s\n' "${q_cpu[@]}" | median) qr=$(printf '%s\n' "${q_rss[@]}" | median)
pc=$(printf '%s\n' "${p_cpu[@]}" | median) pr=$(printf '%s\n' "${p_rss[@]}" | median)
printf '%-14s %10s %12s\n' program "cpu ms" "rss MiB"
printf '%-14s %10s %12.1f\n' quadrelo "$qc" "$(echo "$qr / 1024" | bc -l)"
printf '%-14s %10s %12.1f\n' gnome-sudoku "$pc" "$(echo "$pr / 1024" | bc -l)"
printf 'ratio quadrelo / gnome-sudoku: cpu %.2f, rss %.2f (target: at most 0.5 each, rss below 45 MiB)\n' \
    "$(echo "$qc / $pc" | bc -l)" "$(echo "$qr / $pr" | bc -l)"
