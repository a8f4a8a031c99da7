#!/usr/bin/env bash
# Installs what is missing, checks the layout and the layers, builds everything and runs every
# test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

# Layout first: a file that clang-format would change fails the run.
mapfile -t sources < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
if ((${#sources[@]} > 0)); then
  clang-format --dry-run --Werror "${sources[@]}"
fi
scripts/check-layers.sh

cmake --preset default
cmake --build --preset default
ctest --preset default --parallel "$(nproc)"
