#!/usr/bin/env bash
# Checks that every C++ source is formatted as .clang-format says; prints the files that are not.
# With --anwenden it formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || scripts/abhaengigkeiten.sh
bericht="$(mktemp)"
trap 'rm -f "$bericht"' EXIT
mapfile -t dateien < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--anwenden" ]; then
  clang-format -i "${dateien[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${dateien[@]}" 2>"$bericht"; then
  grep -o '^[^:]*\.\(cpp\|h\)' "$bericht" | sort -u | sed 's/^/nicht formatiert: /'
  echo "Formatprüfung: fehlgeschlagen (scripts/formatpruefung.sh --anwenden formatiert)." >&2
  exit 1
fi
echo "Formatprüfung: alle Quellen formatiert."
