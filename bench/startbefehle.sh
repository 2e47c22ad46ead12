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
for werkzeug in valgrind callgrind_control; do
    command -v $werkzeug >/dev/null || { echo "$werkzeug is missing (apt-get install valgrind)" >&2; exit 2; }
done
# shellcheck source=startumgebung.sh
source "$(dirname "$0")/startumgebung.sh"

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
