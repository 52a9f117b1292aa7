#!/usr/bin/env bash
# Measures pixelfold.exe on a fresh Wine desktop against yardstick programs run alongside:
# latency of Alt+F11, resident memory while scaled, CPU time while idle. Prints a table.
# Not a test: nothing here runs from scripts/test.sh.
#   bash scripts/bench.sh    (PIXELFOLD_BUILD_DIR picks another build tree than build/bench)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PIXELFOLD_BUILD_DIR:-build/bench}
# Only a desktop of this run is ever torn down.
unset PIXELFOLD_WINE_DIR

bash scripts/install-deps.sh
# The release build, as users get it; pixelfold.exe and the yardsticks share its flags.
cmake --preset windows-release -B "$build"
cmake --build "$build" -j"$(nproc)" --target benchmark

trap 'if [[ -n ${PIXELFOLD_WINE_DIR:-} ]]; then scripts/wine-desktop.sh down; fi' EXIT
wine_env=$(scripts/wine-desktop.sh up)
eval "$wine_env"
cp "$build/bin/standin/Magnification.dll" "$WINEPREFIX/drive_c/windows/system32/"

# The Linux process of this desktop that runs the Windows program of that file name; other
# desktops on the machine may run programs of the same name.
linux_pid() {
  local name=${1,,} pid first
  for pid in $(pgrep -i -f -- "$1" || true); do
    { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" ||
      continue
    first=$({ tr '\0' '\n' <"/proc/$pid/cmdline"; } 2>/dev/null | head -n1)
    first=${first,,}
    if [[ ${first//\\//} == */"$name" || $first == "$name" ]]; then
      echo "$pid"
      return 0
    fi
  done
  return 1
}

resident_kilobytes() {
  awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"
}

# utime + stime; the command name in parentheses may hold spaces, so count after it.
cpu_milliseconds() {
  local ticks
  ticks=$(sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }')
  echo $((ticks * 1000 / $(getconf CLK_TCK)))
}

answer() {
  local reading name pid value=none
  read -r reading name <"$probe/request"
  rm -f "$probe/request"
  if pid=$(linux_pid "$name"); then
    case $reading in
      rss) value=$(resident_kilobytes "$pid") ;;
      cpu) value=$(cpu_milliseconds "$pid") ;;
    esac
  fi
  echo "$value" >"$probe/reply.draft"
  mv "$probe/reply.draft" "$probe/reply"
}

probe=$PIXELFOLD_WINE_DIR/probe
mkdir -p "$probe"
wine "$build/bin/benchmark.exe" "$(winepath -w "$probe")" &
benchmark=$!
while kill -0 "$benchmark" 2>/dev/null; do
  if [[ -f $probe/request ]]; then answer; fi
  sleep 0.05
done
status=0
wait "$benchmark" || status=$?
echo "CPU times count whole clock ticks of $((1000 / $(getconf CLK_TCK))) ms."
echo "Measured $(date -u +%Y-%m-%d) on $(nproc) CPUs with $(wine --version 2>/dev/null)."
exit "$status"
