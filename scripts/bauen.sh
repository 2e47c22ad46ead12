#!/usr/bin/env bash
# Configures (once) and builds incrementally into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
"$(dirname "$0")/abhaengigkeiten.sh"
# A warning fails this build (and CI's); a build folder configured without that is set to it.
grep -qs '^QUINTAVEL_WARNUNGEN_SIND_FEHLER:BOOL=ON$' build/CMakeCache.txt ||
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTAVEL_WARNUNGEN_SIND_FEHLER=ON
cmake --build build -j2
