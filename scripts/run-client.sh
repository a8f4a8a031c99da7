#!/usr/bin/env bash
# Installs what is missing, builds the programs and runs the search without a
# window (zrk-stats) in the current folder, passing on every argument.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/install-deps.sh"

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" --parallel
exec "$root/build/app/zrk-stats" "$@"
