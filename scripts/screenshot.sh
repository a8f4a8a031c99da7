#!/usr/bin/env bash
# Renders the main window of zrk-client after a search to docs/screenshot.png (or the PNG file
# given), so that the README's picture can be made again after any change to the window. The
# window is drawn offscreen (no display needed), in a temporary working folder that holds a
# small kill log, a row template and the settings file that points the window at them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
output="${1:-$root/docs/screenshot.png}"
case "$output" in /*) ;; *) output="$PWD/$output" ;; esac

"$root/scripts/install-deps.sh"
# The build of the presets, or the one named by ZRK_BUILD_DIR.
if [[ -n "${ZRK_BUILD_DIR:-}" ]]; then
  build="$ZRK_BUILD_DIR"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target zrk-client-screenshot
else
  build="$root/build"
  (cd "$root" && cmake --preset default >/dev/null &&
    cmake --build --preset default --target zrk-client-screenshot)
fi

folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
# Player 7 is the local player: kills with chaingun and disc launcher, deaths by plasma and a
# mortar, one suicide, and a few flag events.
printf '%s\r\n' FlagCap 7/3/7/3 7/5/7/3 7/7/2/2 7/4/7/4 FlagRet 7/7/7/99 7/6/7/3 7/7/5/8 \
  FlagCap 7/2/7/4 >"$folder/TeskLogFile.txt"
printf '%s\r\n' '<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>' >"$folder/HTMLInfo.html"
printf '"%s","%s","%s","%s"\r\n' TeskLogFile.txt HTMLInfo.html Kestrel \
  $'<html><body><h1>Kestrel in the arena</h1>\r\n<stats>\r\n</body></html>\r\n' \
  >"$folder/FileInfo.zrk"

mkdir -p "$(dirname "$output")"
(cd "$folder" && QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" \
  "$build/app/zrk-client-screenshot" "$output")
echo "Wrote $output"
