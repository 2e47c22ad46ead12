#!/usr/bin/env bash
# The manual page says what --help says: the same options in the same order, and the version that
# --version prints; and groff reads it without a warning.
# Usage: handbuch.sh PROGRAMM HANDBUCHSEITE VERSION
set -uo pipefail
programm=$1 seite=$2 version=$3
fehler=0
hilfe=$(env -u DISPLAY -u WAYLAND_DISPLAY "$programm" --help) || { echo "FEHLER: --help"; exit 1; }

# "  -h, --help     Zeigt ..." gives "-h --help", "  --pdf AUSGABE ..." gives "--pdf"; ".BR \-h ", " \-\-help"
# and ".BI \-\-pdf " output"" below .TP the same.
optionen_hilfe=$(sed -nE 's/^  (-[[:alnum:]], )?(--[[:alnum:]-]+)( .*)?$/\1\2/p' <<<"$hilfe" | sed 's/, / /')
optionen_seite=$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$seite" | sed -n '/^\.TP/{n;p}' | sed 's/\\-/-/g' |
  while read -r zeile; do grep -oE -- '-[-[:alnum:]]+' <<<"$zeile" | paste -sd' '; done)
if [ -z "$optionen_hilfe" ] || [ "$optionen_hilfe" != "$optionen_seite" ]; then
  echo "FEHLER: die Optionen der Handbuchseite weichen von --help ab:"
  diff <(echo "$optionen_hilfe") <(echo "$optionen_seite")
  fehler=1
fi

# One argument in both: DATEI in the usage, file in the synopsis.
grep -q '^Aufruf: quintavel \[Optionen\] \[DATEI\]$' <<<"$hilfe" ||
  { echo "FEHLER: der Aufruf in --help hat sich geändert: die Handbuchseite prüfen"; fehler=1; }
grep -qx '\.RI \[ file \]' "$seite" || { echo "FEHLER: die Handbuchseite nennt das Argument nicht"; fehler=1; }

titel=$(grep -m1 '^\.TH ' "$seite")
version_programm=$(env -u DISPLAY -u WAYLAND_DISPLAY "$programm" --version)
[[ $titel == *"\"$version_programm\""* ]] && [ "$version_programm" = "Quintavel $version" ] ||
  { echo "FEHLER: Version: Seite '$titel', Programm '$version_programm'"; fehler=1; }

if command -v groff >/dev/null; then
  warnungen=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$seite" 2>&1)
  [ -z "$warnungen" ] || { echo "FEHLER: groff: $warnungen"; fehler=1; }
fi
exit $fehler
