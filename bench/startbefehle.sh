#!/usr/bin/env bash
# Start-up work of Quintavel against the bare Qt window (bench/boden), counted in instructions by
# callgrind, which does not depend on what else the machine is doing: the instructions until the
# main window is mapped (QXcbWindow::show done) and until its first picture is painted and handed
# to the X server (the first QWidgetRepaintManager::paintAndFlush done). Both programs run once on
# a private Xvfb.
#
#   bench/startbefehle.sh [--nur-dejavu] [build dir]      (default: build-bench)
#
# --nur-dejavu: both see only the six DejaVu faces of fonts-dejavu-core (see startzeit.sh).
# Needs valgrind and Xvfb, and the targets quintavel and boden built in the build dir.
set -euo pipefail

nur_dejavu=
if [[ ${1:-} = --nur-dejavu ]]; then nur_dejavu=1; shift; fi
wurzel=$(cd "$(dirname "$0")/.." && pwd)
bau=${1:-build-bench}
[[ $bau = /* ]] || bau=$wurzel/$bau
for datei in "$bau/bin/quintavel" "$bau/bench/boden"; do
    [[ -x $datei ]] || { echo "missing $datei: build quintavel and boden in $bau" >&2; exit 2; }
done
for werkzeug in valgrind callgrind_control Xvfb; do
    command -v $werkzeug >/dev/null || { echo "$werkzeug is missing (apt-get install valgrind xvfb)" >&2; exit 2; }
done

arbeit=$(mktemp -d)
xvfb_pid=
aufraeumen() {
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

: >"$arbeit/anzeige"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$arbeit/anzeige" >"$arbeit/xvfb.log" 2>&1 &
xvfb_pid=$!
nummer=
for _ in $(seq 200); do
    if [[ $(wc -l <"$arbeit/anzeige") -ge 1 ]]; then nummer=$(tr -dc 0-9 <"$arbeit/anzeige"); break; fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
done
[[ -n $nummer ]] || { echo "Xvfb did not start:" >&2; cat "$arbeit/xvfb.log" >&2; exit 2; }

mkdir -p "$arbeit/home" "$arbeit/laufzeit"
chmod 700 "$arbeit/laufzeit"
umgebung=(env -u SESSION_MANAGER -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME
          DISPLAY=":$nummer" HOME="$arbeit/home" XDG_RUNTIME_DIR="$arbeit/laufzeit"
          DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent QT_QPA_PLATFORM=xcb)
if [[ -n $nur_dejavu ]]; then
    mkdir -p "$arbeit/schriften" "$arbeit/schriftcache"
    for schnitt in Sans Sans-Bold SansMono SansMono-Bold Serif Serif-Bold; do
        datei=/usr/share/fonts/truetype/dejavu/DejaVu$schnitt.ttf
        [[ -f $datei ]] || { echo "missing $datei (apt-get install fonts-dejavu-core)" >&2; exit 2; }
        ln -s "$datei" "$arbeit/schriften/"
    done
    cat >"$arbeit/fonts.conf" <<EOC
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <reset-dirs/>
  <dir>$arbeit/schriften</dir>
  <cachedir>$arbeit/schriftcache</cachedir>
</fontconfig>
EOC
    umgebung+=(FONTCONFIG_FILE="$arbeit/fonts.conf")
    FONTCONFIG_FILE="$arbeit/fonts.conf" fc-cache "$arbeit/schriften" >/dev/null 2>&1 || true
fi

# Counts one program: the part dumped after the mapping and the part after the first picture.
zaehlen() {  # name program
    local aus=$arbeit/cg.$1 pid
    "${umgebung[@]}" valgrind --tool=callgrind --callgrind-out-file="$aus" \
        --dump-after='QXcbWindow::show()' --dump-after='QWidgetRepaintManager::paintAndFlush()' \
        "$2" >"$arbeit/$1.log" 2>&1 &
    pid=$!
    # Two dumps: mapped, then painted (later paints add further parts, not read).
    for _ in $(seq 1200); do
        [[ -f $aus.2 ]] && break
        kill -0 "$pid" 2>/dev/null || { echo "$1 ended early:" >&2; cat "$arbeit/$1.log" >&2; exit 1; }
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ -f $aus.2 ]] || { echo "$1: no picture after two minutes" >&2; exit 1; }
    local eins zwei
    eins=$(sed -n 's/^summary: //p' "$aus.1")
    zwei=$(sed -n 's/^summary: //p' "$aus.2")
    echo "$1 $eins $((eins + zwei))"
}

programm=$(zaehlen programm "$bau/bin/quintavel")
boden=$(zaehlen boden "$bau/bench/boden")
echo "${nur_dejavu:+fonts: DejaVu only   }instructions (millions)"
awk -v p="$programm" -v b="$boden" 'BEGIN {
    split(p, pp, " "); split(b, bb, " ")
    printf "%-12s %10s %10s   %s\n", "", "programm", "boden", "ratio programm/boden"
    printf "%-12s %10.1f %10.1f   %.3f\n", "gemappt", pp[2] / 1e6, bb[2] / 1e6, pp[2] / bb[2]
    printf "%-12s %10.1f %10.1f   %.3f\n", "gezeichnet", pp[3] / 1e6, bb[3] / 1e6, pp[3] / bb[3]
}'
