#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts the client zrk-client in the folder
# this is started from, where it keeps FileInfo.zrk and looks for its sounds.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/install-deps.sh"

(cd "$root" && cmake --preset default >/dev/null && cmake --build --preset default)
exec "$root/build/app/zrk-client" "$@"
