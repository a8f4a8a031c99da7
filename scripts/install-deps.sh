#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, when any is missing. Runs as
# any user: only when a package is missing does it ask for root, through sudo unless it is
# root already. On a machine that has them all it touches no package manager.
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config clang-format git
  qt6-base-dev qt6-multimedia-dev fonts-dejavu-core fonts-dejavu-extra
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
)

"$(dirname "$0")/install-packages.sh" "${packages[@]}"
