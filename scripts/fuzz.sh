#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each of them
# (the command line, the auto.txt list) for the given number of seconds
# (default 60).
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

CXX="${FUZZ_CXX:-clang++}" CC="${FUZZ_CC:-clang}" cmake -S "$root" -B "$build" -G Ninja \
  -DPIXELFOLD_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target command_line_fuzz auto_scale_list_fuzz

findings="$build/findings"
for target in command_line auto_scale_list; do
  # The checked-in seeds stay untouched; the run grows its own corpus copy.
  corpus="$build/corpus/$target"
  mkdir -p "$corpus" "$findings"
  cp -n "$root/tests/fuzz/corpus/$target/"* "$corpus/" 2>/dev/null || true

  "$build/bin/${target}_fuzz" "$corpus" \
    -dict="$root/tests/fuzz/$target.dict" \
    -max_total_time="$seconds" \
    -max_len=512 \
    -print_final_stats=1 \
    -artifact_prefix="$findings/"
done
