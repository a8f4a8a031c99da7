#!/bin/sh
# Runs a test program as the unprivileged user nobody: usage run-unprivileged.sh PROGRAM ARGS...
# The program is copied to a fresh folder first, so that it runs wherever the build folder is,
# even below a folder that nobody may not enter.
set -eu
program="$1"
shift
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cp "$program" "$folder/"
chmod 755 "$folder" "$folder/$(basename "$program")"
cd "$folder"
setpriv --reuid=nobody --regid=nogroup --clear-groups "$folder/$(basename "$program")" "$@"
