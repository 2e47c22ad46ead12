#!/usr/bin/env bash
# Builds the Debian package from the build folder, unpacks it into a temporary folder, starts the
# unpacked program with --version, and compares the files it ships with the expected list.
# Usage: paket.sh BUILDORDNER VERSION
set -uo pipefail
build=$1 version=$2
arbeit=$(mktemp -d); trap 'rm -rf "$arbeit"' EXIT
arch=$(dpkg --print-architecture)
paket=$arbeit/quintavel_${version}_${arch}.deb
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$arbeit" >"$arbeit/cpack.log" 2>&1 || { cat "$arbeit/cpack.log"; exit 1; }
[ -f "$paket" ] || { echo "FEHLER: $(basename "$paket") fehlt"; ls "$arbeit"; exit 1; }
dpkg-deb -x "$paket" "$arbeit/wurzel" || exit 1

fehler=0
ausgabe=$(env -u DISPLAY -u WAYLAND_DISPLAY "$arbeit/wurzel/usr/bin/quintavel" --version 2>&1)
[ "$ausgabe" = "Quintavel $version" ] || { echo "FEHLER: --version des Pakets: '$ausgabe'"; fehler=1; }

erwartet=$(cat <<'LISTE'
usr/bin/quintavel -> ../lib/quintavel/quintavel
usr/lib/quintavel/Sudoku_wiki.hlp
usr/lib/quintavel/Tada.wav
usr/lib/quintavel/quintavel
usr/lib/quintavel/quintavel_klang.so
usr/lib/quintavel/sudoku.hlp
usr/lib/quintavel/sudoku_popups.hlp
usr/share/applications/quintavel.desktop
usr/share/icons/hicolor/128x128/apps/quintavel.png
usr/share/icons/hicolor/scalable/apps/quintavel.svg
usr/share/icons/hicolor/scalable/mimetypes/application-x-quintavel-solution.svg
usr/share/icons/hicolor/scalable/mimetypes/application-x-quintavel-state.svg
usr/share/icons/hicolor/scalable/mimetypes/application-x-quintavel-task.svg
usr/share/metainfo/de.quintavel.Quintavel.metainfo.xml
usr/share/mime/packages/quintavel.xml
LISTE
)
# Files and links with their targets, no folders; the list is sorted the same way as above.
geliefert=$(dpkg-deb -c "$paket" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); l = $6; for (i = 7; i <= NF; i++) l = l " " $i; print l }' | LC_ALL=C sort)
if [ "$geliefert" != "$(LC_ALL=C sort <<<"$erwartet")" ]; then
  echo "FEHLER: die Dateien des Pakets weichen ab:"
  diff <(LC_ALL=C sort <<<"$erwartet") <(echo "$geliefert")
  fehler=1
fi

# The library dependencies were computed, not left out.
abhaengig=$(dpkg-deb -f "$paket" Depends)
for p in libqt6widgets6 libqt6multimedia6 libc6; do
  grep -q "$p" <<<"$abhaengig" || { echo "FEHLER: $p fehlt in Depends: $abhaengig"; fehler=1; }
done
exit $fehler
