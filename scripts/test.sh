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

# The same tests once more with AddressSanitizer and UndefinedBehaviorSanitizer, which turn a
# memory fault or undefined behaviour anywhere in them into a failure.
cmake --preset asan
cmake --build --preset asan
ctest --preset asan --parallel "$(nproc)"
