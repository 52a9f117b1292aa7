#!/usr/bin/env bash
# Shows the main job on a fresh Wine desktop: a small pixel-art game is in front, pixelfold.exe
# runs, Alt+F11 is pressed, and two pictures are written to out/: the desktop before, and what
# a user on Windows sees after (the captured screen under the recorded magnification
# transform, enlarged nearest-neighbour, as the magnifier does). Five more show the program's
# tray menu in English and in Russian, its "How to use" dialog, and its About window in
# English and in Russian at 144 DPI.
#   bash scripts/demo.sh    (PIXELFOLD_BUILD_DIR picks another build tree than build/windows)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
build=${PIXELFOLD_BUILD_DIR:-build/windows}
# Only a desktop of this run is ever torn down.
unset PIXELFOLD_WINE_DIR

bash scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
cmake --build "$build" -j"$(nproc)" --target demo_scene

trap 'if [[ -n ${PIXELFOLD_WINE_DIR:-} ]]; then scripts/wine-desktop.sh down; fi' EXIT
wine_env=$(scripts/wine-desktop.sh up)
eval "$wine_env"
# Wine has no magnification service: the stand-in records the transform asked for.
cp "$build/bin/standin/Magnification.dll" "$WINEPREFIX/drive_c/windows/system32/"

# The scene saves BMP files; they become PNG here.
scene=$PIXELFOLD_WINE_DIR/scene
mkdir -p "$scene" out
wine "$build/bin/demo_scene.exe" "$(winepath -w "$scene")"
for picture in before after tray-menu tray-menu-ru how-to-use about about-ru-144dpi; do
  convert "$scene/demo-$picture.bmp" "out/demo-$picture.png"
  echo "$repo/out/demo-$picture.png"
done
