#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs them side by
# side, each for the given number of seconds (default 60); each one's output is
# kept in build/fuzz/NAME.log and shown once all have ended.
#   scripts/fuzz.sh SECONDS
# A finding stops the run with a non-zero exit code; the crashing input is
# written into build/fuzz/findings/.
set -euo pipefail

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
  echo "usage: $0 SECONDS" >&2
  exit 2
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/fuzz"
findings="$build/findings"

CXX="${FUZZ_CXX:-clang++}" CC="${FUZZ_CC:-clang}" cmake -S "$root" -B "$build" -G Ninja \
  -DPIXELFOLD_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target command_line_fuzz geometry_fuzz auto_scale_list_fuzz

# run_target NAME [libFuzzer options...]
# The checked-in seeds stay untouched; each run grows its own corpus copy.
run_target() {
  local name="$1"
  shift
  local corpus="$build/corpus/$name"
  mkdir -p "$corpus" "$findings"
  cp -n "$root/tests/fuzz/corpus/$name/"* "$corpus/" 2>/dev/null || true
  "$build/bin/${name}_fuzz" "$corpus" "$@" \
    -max_total_time="$seconds" \
    -print_final_stats=1 \
    -artifact_prefix="$findings/"
}

pids=()
run_target command_line -dict="$root/tests/fuzz/command_line.dict" -max_len=512 \
  >"$build/command_line.log" 2>&1 &
pids+=($!)
run_target geometry -max_len=256 >"$build/geometry.log" 2>&1 &
pids+=($!)
run_target auto_scale_list -dict="$root/tests/fuzz/auto_scale_list.dict" -max_len=512 \
  >"$build/auto_scale_list.log" 2>&1 &
pids+=($!)

status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
for name in command_line geometry auto_scale_list; do
  echo "== $build/$name.log"
  cat "$build/$name.log"
done
exit "$status"
