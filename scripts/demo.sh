#!/usr/bin/env bash
# Starts pixelfold.exe on a fresh Wine desktop and saves a screenshot of that desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
# Only a desktop of this run is ever torn down.
unset PIXELFOLD_WINE_DIR

bash scripts/install-deps.sh
cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
cmake --build build/windows -j"$(nproc)" --target pixelfold magnification_standin

trap 'if [[ -n ${PIXELFOLD_WINE_DIR:-} ]]; then scripts/wine-desktop.sh down; fi' EXIT
wine_env=$(scripts/wine-desktop.sh up)
eval "$wine_env"
cp build/windows/bin/standin/Magnification.dll "$WINEPREFIX/drive_c/windows/system32/"

# A first start in an empty folder, as a user would do it.
work=$(mktemp -d "$PIXELFOLD_WINE_DIR/demo.XXXXXX")
(cd "$work" && exec wine "$repo/build/windows/bin/pixelfold.exe" >"$work/wine.log" 2>&1) &

# Wine gives the hidden main window an unmapped X window named by its title.
main_window_exists() {
  xwininfo -root -tree | grep -q '"Pixelfold": ("pixelfold.exe"'
}
deadline=$((SECONDS + 30))
until main_window_exists; do
  if ((SECONDS >= deadline)); then
    echo "demo.sh: pixelfold.exe showed no main window" >&2
    exit 1
  fi
  sleep 0.2
done
sleep 1  # let the tray icon and the first-run dialog draw

mkdir -p out
import -window root out/demo-desktop.png
echo "$repo/out/demo-desktop.png"
