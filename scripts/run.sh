#!/usr/bin/env bash
# Builds QZ2018 and starts it in the current folder (the working folder with
# the data files). Installs missing packages first.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
"$src/scripts/setup.sh"
cmake -S "$src" -B "$src/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQZ_WITH_BENCH=OFF
cmake --build "$src/build" -j"$(nproc)" --target QZ2018 QZ2017
exec "$src/build/QZ2018" "$@"
