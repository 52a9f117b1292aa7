#!/usr/bin/env bash
# Runs every test: the host build's unit tests, the checks that keep the Visual Studio build
# working (scripts/windows-build-checks.sh), then the Windows build's unit and end-to-end tests
# under Wine on a fresh desktop. Ends with one line "N passed, N failed".
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
passed=0
failed=0
status=0
# Only a desktop of this run is ever torn down.
unset PIXELFOLD_WINE_DIR

finish() {
  if [[ -n ${PIXELFOLD_WINE_DIR:-} ]]; then
    scripts/wine-desktop.sh down || true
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

# Runs ctest in a build tree, keeping its output in the tree.
run_ctest() {
  local tree=$1
  ctest --test-dir "$tree" --output-on-failure -j"$jobs" 2>&1 | tee "$tree/ctest.log" || status=1
  count_results "$tree/ctest.log"
}

bash scripts/install-deps.sh

cmake -S . -B build/host -G Ninja -DPIXELFOLD_WERROR=ON
cmake --build build/host -j"$jobs"
run_ctest build/host

bash scripts/windows-build-checks.sh 2>&1 | tee build/windows-build-checks.log || status=1
count_results build/windows-build-checks.log

cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DPIXELFOLD_WERROR=ON
cmake --build build/windows -j"$jobs"

own_home=$HOME
wine_env=$(scripts/wine-desktop.sh up)
eval "$wine_env"
run_ctest build/windows
scripts/wine-desktop.sh down
unset PIXELFOLD_WINE_DIR
export HOME=$own_home

if [[ -f scripts/fuzz.sh ]]; then
  bash scripts/fuzz.sh 30 || { echo "test.sh: fuzzing failed" >&2; status=1; }
fi

if ((failed > 0)); then
  status=1
fi
exit "$status"
