#!/bin/sh
# Seconds of speech per key as Orca says them with its default settings: the window under a private
# X server (Xvfb) and D-Bus session, Orca logging every utterance, the keys sent through AT-SPI, and
# each utterance timed as espeak-ng says it in German at its default rate. Run by hand, not by ./test.
# Needs the Debian packages orca, speech-dispatcher, espeak-ng, xvfb, python3-pyatspi.
# Usage: bench/ui/orca_speech.sh QUADRELO_EXECUTABLE [KEYS]
#   KEYS: keys separated by blanks, e.g. "Tab Down Down 5 Return Shift+F10"; by default a walk
#   round the board's edge and four entries, after "Neue Aufgabe" (Alt+N).
set -eu
program=$(realpath "$1")
keys=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Orca needs a speech server; a generic module that says nothing is enough, since Orca logs what it
# would say.
mkdir -p "$work/speech/modules" "$work/run"
chmod 700 "$work/run"
cat >"$work/speech/speechd.conf" <<CONF
LogDir "$work"
DefaultLanguage "de"
AddModule "silent" "sd_generic" "silent.conf"
DefaultModule silent
CONF
cat >"$work/speech/modules/silent.conf" <<'CONF'
GenericExecuteSynth "true"
GenericCmdDependency "true"
AddVoice "de" "MALE1" "de"
CONF

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$work/display")
XDG_RUNTIME_DIR=$work/run
HOME=$work
export DISPLAY XDG_RUNTIME_DIR HOME
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || launcher=/usr/lib/at-spi2-core/at-spi-bus-launcher

dbus-run-session -- sh -c '
    "$1" --launch-immediately >/dev/null 2>&1 &
    sleep 1
    speech-dispatcher -C "$2/speech" -s -t 0 &
    sleep 1
    orca --replace --debug-file="$2/orca.log" >/dev/null 2>&1 &
    sleep 4
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$3" >/dev/null 2>&1 &
    sleep 3
    /usr/bin/python3 "$4" drive "$5"
    kill $(jobs -p) 2>/dev/null || true
' orca_speech "$launcher" "$work" "$program" "$here/orca_speech.py" "$keys" 2>/dev/null || true
/usr/bin/python3 "$here/orca_speech.py" measure "$work/orca.log"
