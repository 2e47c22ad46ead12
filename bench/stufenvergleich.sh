#!/usr/bin/env bash
# Our levels beside a reference rating of the same tasks (bench_stufen): a table per set of tasks,
# rows our level, columns the reference's, with the share on which both agree and the share the
# logic solves. A figure to watch, not a test.
#
# Usage: bench/stufenvergleich.sh [BUILD [BEWERTUNGEN]]
#   BUILD        build folder holding bench/bench_stufen (build)
#   BEWERTUNGEN  the reference: set, line, task, level, score per line (/work/shared/referenz/bewertungen.tsv)
set -euo pipefail
build=${1:-build}
bewertungen=${2:-/work/shared/referenz/bewertungen.tsv}
programm=$build/bench/bench_stufen
[ -x "$programm" ] || { echo "$programm fehlt: cmake --build $build --target bench_stufen" >&2; exit 2; }
[ -r "$bewertungen" ] || { echo "$bewertungen fehlt" >&2; exit 2; }
"$programm" "$bewertungen"
