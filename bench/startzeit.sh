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
command -v Xvfb >/dev/null || { echo "Xvfb is missing (apt-get install xvfb)" >&2; exit 2; }

arbeit=$(mktemp -d)
xvfb_pid=
aufraeumen() {
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

# A display of our own, so nothing else on the machine draws into it or is disturbed by it. Xvfb
# picks a free number itself and writes it, ended by a newline, once it accepts connections.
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

# A home of its own (start-up creates the documents folder there), no session bus, no session manager.
mkdir -p "$arbeit/home" "$arbeit/laufzeit"
chmod 700 "$arbeit/laufzeit"
umgebung=(env -u SESSION_MANAGER -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME
          DISPLAY=":$nummer" HOME="$arbeit/home" XDG_RUNTIME_DIR="$arbeit/laufzeit"
          DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent QT_QPA_PLATFORM=xcb)

messen() {  # name program: one measurement line
    local zeile
    if ! zeile=$("${umgebung[@]}" "$waechter" -- "$2" 2>"$arbeit/fehler"); then
        echo "$1 failed: $(cat "$arbeit/fehler")" >&2
        exit 1
    fi
    echo "$1 $zeile"
}

if [[ -n $nur_dejavu ]]; then
    mkdir -p "$arbeit/schriften" "$arbeit/schriftcache"
    for schnitt in Sans Sans-Bold SansMono SansMono-Bold Serif Serif-Bold; do
        datei=/usr/share/fonts/truetype/dejavu/DejaVu$schnitt.ttf
        [[ -f $datei ]] || { echo "missing $datei (apt-get install fonts-dejavu-core)" >&2; exit 2; }
        ln -s "$datei" "$arbeit/schriften/"
    done
    cat >"$arbeit/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <reset-dirs/>
  <dir>$arbeit/schriften</dir>
  <cachedir>$arbeit/schriftcache</cachedir>
</fontconfig>
EOF
    umgebung+=(FONTCONFIG_FILE="$arbeit/fonts.conf")
    FONTCONFIG_FILE="$arbeit/fonts.conf" fc-cache "$arbeit/schriften" >/dev/null 2>&1 || true
fi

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
