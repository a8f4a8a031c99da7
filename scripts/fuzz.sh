#!/usr/bin/env bash
# Builds the fuzz targets with clang and the sanitizers (the fuzz preset) and runs each of them
# for SECONDS (60 unless given), starting from its saved inputs in fuzz/corpus/<target>.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# New inputs the fuzzer finds, findings and logs go to a scratch folder outside the work tree
# ($ZRK_FUZZ_SCRATCH, else zrk-fuzz in the temporary folder), never into fuzz/corpus: a finding
# is added there by hand, as the smallest input that shows it. $ZRK_FUZZ_JOBS targets run at
# once (2 unless given). Prints the executions per second of each target, and fails when any
# target had a finding.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD

seconds=${1:-60}
shift || true
[[ $seconds =~ ^[0-9]+$ ]] || { echo "usage: scripts/fuzz.sh [SECONDS] [TARGET...]" >&2; exit 2; }
jobs=${ZRK_FUZZ_JOBS:-2}

scripts/install-deps.sh
scripts/install-packages.sh clang libclang-rt-14-dev

cmake --preset fuzz
cmake --build --preset fuzz

if (($# > 0)); then
  targets=("$@")
else
  targets=()
  for folder in fuzz/corpus/*/; do
    targets+=("$(basename "$folder")")
  done
fi

scratch=${ZRK_FUZZ_SCRATCH:-${TMPDIR:-/tmp}/zrk-fuzz}
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)
# The targets write their own files (a kill log, a settings file) for every input; in memory
# that costs far less than on a disk that syncs.
target_tmp=$scratch/tmp
[[ -d /dev/shm && -w /dev/shm ]] && target_tmp=$(mktemp -d /dev/shm/zrk-fuzz.XXXXXX)
mkdir -p "$target_tmp"
trap 'rm -rf "$target_tmp"' EXIT

# Runs one target; its log, new inputs and any finding go under the scratch folder.
run_target() {
  local target=$1
  local program=$source_dir/build-fuzz/fuzz/fuzz_$target
  local found=$scratch/$target
  mkdir -p "$found/new" "$found/findings"
  TMPDIR=$target_tmp "$program" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$found/findings/" "$found/new" "$source_dir/fuzz/corpus/$target" \
    >"$found/log" 2>&1
}

running=0
for target in "${targets[@]}"; do
  [[ -x build-fuzz/fuzz/fuzz_$target ]] || { echo "no fuzz target named $target" >&2; exit 2; }
  echo "fuzzing $target for $seconds s"
  run_target "$target" &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

findings=0
printf '\n%-16s %12s %12s  %s\n' target exec/s runs result
for target in "${targets[@]}"; do
  log=$scratch/$target/log
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  result="no finding"
  if compgen -G "$scratch/$target/findings/*" >/dev/null || ! grep -q '^Done [0-9]* runs' "$log"; then
    result="FINDING: see $log and $scratch/$target/findings"
    findings=$((findings + 1))
  fi
  printf '%-16s %12s %12s  %s\n' "$target" "${rate:--}" "${runs:--}" "$result"
done
echo "new inputs are in $scratch/<target>/new"
((findings == 0))
