#!/bin/sh
# Runs a command under a private X server (Xvfb) and a private D-Bus session, in which the
# accessibility bus and its registry start on demand: where a Qt program turns its accessibility on
# as it would for a screen reader.
# Usage: accessibility_bus.sh COMMAND [ARGUMENT ...]
# Exit code 77 (skipped) where the machine cannot run an accessibility bus at all; else the command's.
set -u

skip() {
    echo "SKIP: $*"
    exit 77
}

command -v Xvfb >/dev/null 2>&1 || skip "no Xvfb (Debian: xvfb)"
command -v dbus-run-session >/dev/null 2>&1 || skip "no dbus-run-session (Debian: dbus-daemon)"
launcher_found=
for dir in /usr/libexec /usr/lib/at-spi2-core; do
    [ -x "$dir/at-spi-bus-launcher" ] && launcher_found=yes
done
[ -n "$launcher_found" ] || skip "no at-spi-bus-launcher (Debian: at-spi2-core)"

work=$(mktemp -d)
xvfb_pid=
# Waits for the server to be gone: a server still shutting down removes its socket, which a
# following server on the same display number may already have created again.
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# -displayfd picks a free display and writes its number once the server accepts clients; -noreset
# keeps the server from resetting (and refusing connections meanwhile) whenever its last client leaves.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
# Up to 10 s, longer by the factor the build gives its slower trees' tests.
for _ in $(seq $((100 * ${QUADRELO_WAIT_FACTOR:-1}))); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
[ -s "$work/display" ] || skip "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=:$(cat "$work/display")
export DISPLAY

# The session bus starts after DISPLAY is set, so the registry it activates can reach the server.
XDG_RUNTIME_DIR=$work
export XDG_RUNTIME_DIR
dbus-run-session -- true 2>"$work/dbus.log" || skip "no D-Bus session bus: $(cat "$work/dbus.log")"
# Qt turns its bridge to the screen readers on once the accessibility bus is there; a screen reader
# would start it, so the command starts with it running.
# shellcheck disable=SC2016
dbus-run-session -- sh -c 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null && exec "$@"' accessibility_bus "$@"
