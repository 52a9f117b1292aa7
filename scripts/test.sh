#!/usr/bin/env bash
# Runs every test: the host build's unit tests, the checks that keep the Visual Studio build
# working (scripts/windows-build-checks.sh), then the Windows build's tests under Wine, with
# the end-to-end cases spread over shards that each have a desktop of their own. Ends with one
# line "N passed, N failed".
#   PIXELFOLD_TEST_SHARDS=N bash scripts/test.sh   # N shards; by default one per core
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
shards=${PIXELFOLD_TEST_SHARDS:-$jobs}
if ! [[ $shards =~ ^[1-9][0-9]*$ ]]; then
  echo "test.sh: PIXELFOLD_TEST_SHARDS must be a whole number of at least 1" >&2
  exit 2
fi
passed=0
failed=0
status=0
# Only desktops of this run are ever torn down.
unset PIXELFOLD_WINE_DIR
# Desktop 0 runs the Windows build's unit tests and the soak; desktop K the end-to-end shard K.
desktops=build/windows/desktops

# Tears down every desktop of this run whose environment was written, all at once.
desktops_down() {
  local environment
  for environment in "$desktops"/*.env; do
    [[ -f $environment ]] || continue
    (eval "$(<"$environment")" && scripts/wine-desktop.sh down) &
  done
  wait
  rm -rf "$desktops"
}

finish() {
  if [[ -d $desktops ]]; then
    desktops_down || true
  fi
  echo "$passed passed, $failed failed"
}
trap finish EXIT

# Adds the counts of ctest's "N% tests passed, F tests failed out of T" line to the totals.
count_results() {
  local line
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n1 || true)
  if [[ -z $line ]]; then
    echo "test.sh: no ctest result in $1" >&2
    failed=$((failed + 1))
    return
  fi
  local failures total
  failures=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
  total=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$line")
  passed=$((passed + total - failures))
  failed=$((failed + failures))
}

# Brings up desktops 0 to N at the same time, each writing the environment it prints.
desktops_up() {
  mkdir -p "$desktops"
  local desktop pids=()
  for ((desktop = 0; desktop <= shards; ++desktop)); do
    scripts/wine-desktop.sh up >"$desktops/$desktop.env.new" &
    pids+=($!)
  done
  local up=0
  for desktop in "${!pids[@]}"; do
    if wait "${pids[$desktop]}"; then
      mv "$desktops/$desktop.env.new" "$desktops/$desktop.env"
    else
      up=1
    fi
  done
  return "$up"
}

# Runs ctest in the Windows tree on a desktop, with the rest of its arguments; its output goes
# to the log.
ctest_on_desktop() {
  local desktop=$1 log=$2
  shift 2
  (eval "$(<"$desktops/$desktop.env")" &&
    ctest --test-dir build/windows --output-on-failure "$@" >"$log" 2>&1)
}

bash scripts/install-deps.sh

cmake -S . -B build/host -G Ninja -DPIXELFOLD_WERROR=ON
cmake --build build/host -j"$jobs"
ctest --test-dir build/host --output-on-failure -j"$jobs" 2>&1 | tee build/host/ctest.log || status=1
count_results build/host/ctest.log

bash scripts/windows-build-checks.sh 2>&1 | tee build/windows-build-checks.log || status=1
count_results build/windows-build-checks.log

cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DPIXELFOLD_WERROR=ON
cmake --build build/windows -j"$jobs"

desktops_up
# The cases are found once, before the shards read the list at the same time.
ctest_on_desktop 0 build/windows/ctest-list.log -N
logs=(build/windows/ctest.log)
ctest_on_desktop 0 "${logs[0]}" -LE e2e -j"$jobs" &
pids=($!)
for ((shard = 1; shard <= shards; ++shard)); do
  logs+=("build/windows/ctest-e2e-shard-$shard.log")
  ctest_on_desktop "$shard" "${logs[$shard]}" -L e2e -I "$shard,,$shards" &
  pids+=($!)
done
for index in "${!pids[@]}"; do
  wait "${pids[$index]}" || status=1
  echo "== ${logs[$index]}"
  cat "${logs[$index]}"
  count_results "${logs[$index]}"
done
desktops_down

if [[ -f scripts/fuzz.sh ]]; then
  bash scripts/fuzz.sh 30 || { echo "test.sh: fuzzing failed" >&2; status=1; }
fi

if ((failed > 0)); then
  status=1
fi
exit "$status"
