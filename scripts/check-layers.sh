#!/usr/bin/env bash
# Checks that every source includes only the layers beneath its own, and Qt only where the
# layer may use it. Prints each include that runs the wrong way and fails if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# The project folders each layer may include, besides its own.
declare -A allowed=(
  [text]=""
  [files]="text"
  [scan]="text files"
  [report]="text files scan"
  [net]="text"
  [commands]="text files scan report net"
  [app]="text files scan report net commands"
  [cli]="text files scan report net commands"
  [bench]="text files scan report net commands app bench"
  [fuzz]="text files scan report net commands tests/report tests/support"
)
# The layers that may include Qt headers (bench for the benchmarks of the window); the others
# are plain C++.
qt_layers=" net app cli bench "
# Of net/, the layers without Qt see only the plain interface of the TCP client.
plain_net_headers=" net/TcpClient.h "

failures=0
report() {
  echo "$1: $2" >&2
  failures=$((failures + 1))
}

while IFS= read -r file; do
  # A test sees what the layer it tests sees, the test helpers of those layers, and the shared
  # test support.
  if [[ $file == tests/* ]]; then
    rest=${file#tests/}
    layer=${rest%%/*}
    [[ $layer == support ]] && layer=text
    own_folders="$layer tests/$layer tests/support"
    for lower in ${allowed[$layer]-}; do
      own_folders+=" tests/$lower"
    done
  else
    layer=${file%%/*}
    own_folders="$layer"
  fi
  [[ -v allowed[$layer] ]] || continue
  may_include=" ${allowed[$layer]} $own_folders "

  while IFS= read -r line; do
    header=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1/' <<<"$line")
    if [[ $line == *'<Q'* || $header == Qt*/* ]]; then
      [[ $qt_layers == *" $layer "* ]] || report "$file" "Qt header <$header> in a layer without Qt"
      continue
    fi
    [[ $line == *'"'* ]] || continue
    folder=${header%/*}
    [[ $header == tests/* ]] && folder=tests/$(cut -d/ -f2 <<<"$header")
    if [[ $may_include != *" $folder "* ]]; then
      report "$file" "includes \"$header\", which is not beneath its layer"
    elif [[ $folder == net && $qt_layers != *" $layer "* && $plain_net_headers != *" $header "* ]]; then
      report "$file" "includes \"$header\"; a layer without Qt sees only net/TcpClient.h"
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' '*.h.in')

if ((failures > 0)); then
  echo "check-layers: $failures include(s) run the wrong way" >&2
  exit 1
fi
echo "check-layers: every include runs down the layers"
