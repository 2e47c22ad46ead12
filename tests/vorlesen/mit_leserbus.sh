#!/usr/bin/env bash
# Runs a program as a screen reader meets it: in a D-Bus session of its own with the accessibility
# bus started, on an X server of its own, with Qt's accessibility bridge switched on.
set -euo pipefail
if [ -z "${MIT_LESERBUS:-}" ]; then
  export MIT_LESERBUS=1
  exec dbus-run-session -- "$0" "$@"
fi
# Starts at-spi-bus-launcher in this session; the program finds the bus through it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null

ordner=$(mktemp -d)
xpid=""
aufraeumen() { [ -n "$xpid" ] && kill "$xpid" 2>/dev/null; rm -rf "$ordner"; }
trap aufraeumen EXIT
mkfifo "$ordner/anzeige"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ordner/anzeige" 2>/dev/null &
xpid=$!
read -r nummer <"$ordner/anzeige"   # Xvfb writes its display number once it accepts clients
[ -n "$nummer" ] || { echo "Xvfb did not start" >&2; exit 1; }

export DISPLAY=":$nummer" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
