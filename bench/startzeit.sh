#!/usr/bin/env bash
# Start-up time and memory of Quintavel against a bare Qt window of the same widget count
# (bench/boden), both on a private Xvfb, interleaved in one run, N times each.
# Time: from the spawn until the window is mapped, and until it is first drawn (seen from outside
# by bench/startwaechter through the X server), as wall time and as the CPU time the program had
# used by then (the latter holds up when other work shares the cores). Memory: VmRSS one second
# after the mapping.
#
#   bench/startzeit.sh [--nur-dejavu] [N] [build dir]      (defaults: 15, build-bench)
#
# With --nur-dejavu both programs see only the six DejaVu faces of fonts-dejavu-core, as on a
# fresh machine: the program's design fonts ("MS Sans Serif" and its substitutes) cost what the
# machine's fonts make them cost, while the floor only uses the default font, so without it the
# ratio also measures which fonts happen to be installed.
#
# Needs Xvfb, and the targets quintavel, boden and startwaechter built in the build dir.
set -euo pipefail

nur_dejavu=
if [[ ${1:-} = --nur-dejavu ]]; then nur_dejavu=1; shift; fi
N=${1:-15}
wurzel=$(cd "$(dirname "$0")/.." && pwd)
bau=${2:-build-bench}
[[ $bau = /* ]] || bau=$wurzel/$bau
programm=$bau/bin/quintavel
boden=$bau/bench/boden
waechter=$bau/bench/startwaechter
for datei in "$programm" "$boden" "$waechter"; do
    [[ -x $datei ]] || { echo "missing $datei: build quintavel boden startwaechter in $bau" >&2; exit 2; }
done
# shellcheck source=startumgebung.sh
source "$(dirname "$0")/startumgebung.sh"

messen() {  # name program: one measurement line
    local zeile
    if ! zeile=$("${umgebung[@]}" "$waechter" -- "$2" 2>"$arbeit/fehler"); then
        echo "$1 failed: $(cat "$arbeit/fehler")" >&2
        exit 1
    fi
    echo "$1 $zeile"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)   display :$nummer   N=$N${nur_dejavu:+   fonts: DejaVu only}"
# One start of each first, discarded: font and shader caches, the page cache.
messen programm "$programm" >/dev/null
messen boden "$boden" >/dev/null
: >"$arbeit/werte"
for i in $(seq "$N"); do
    # ABBA order, so neither always starts on the heels of the other
    if (( i % 2 )); then
        messen programm "$programm" >>"$arbeit/werte"
        messen boden "$boden" >>"$arbeit/werte"
    else
        messen boden "$boden" >>"$arbeit/werte"
        messen programm "$programm" >>"$arbeit/werte"
    fi
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

awk '
function median(a, n,    i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
{
    wer = $1
    for (f = 2; f <= NF; f++) { split($f, kv, "="); wert[wer, kv[1], ++anzahl[wer, kv[1]]] = kv[2] }
    printf "%-9s %s\n", wer, substr($0, length(wer) + 2)
}
END {
    split("gemappt_ms gezeichnet_ms cpu_gemappt_ms cpu_gezeichnet_ms rss_kb", felder, " ")
    printf "\nmedians            %12s %12s   %s\n", "programm", "boden", "ratio programm/boden"
    for (k = 1; k <= 5; k++) {
        f = felder[k]
        for (w = 1; w <= 2; w++) {
            wer = w == 1 ? "programm" : "boden"
            n = anzahl[wer, f]
            delete a
            for (i = 1; i <= n; i++) a[i] = wert[wer, f, i]
            m[w] = median(a, n)
        }
        printf "%-18s %12.1f %12.1f   %.2f\n", f, m[1], m[2], (m[2] > 0 ? m[1] / m[2] : 0)
    }
}' "$arbeit/werte"
