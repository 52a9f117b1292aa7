#!/usr/bin/env bash
# Brings an isolated Wine desktop up or down.
#   eval "$(scripts/wine-desktop.sh up)"   # prints the export lines of its environment
#   scripts/wine-desktop.sh down           # tears down what $PIXELFOLD_WINE_DIR names
# Everything of one desktop (prefix, home, X server files, logs) lives in that folder.
set -euo pipefail

readonly width=1920 height=1080
readonly marker=.pixelfold-wine-desktop

# Waits up to $1 seconds for the command after it to succeed.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    if ((SECONDS >= deadline)); then
      echo "wine-desktop: timed out waiting for: $*" >&2
      return 1
    fi
    sleep 0.2
  done
}

start_explorer() {
  wine explorer.exe "/desktop=Default,${width}x${height}" >>"$1/wine.log" 2>&1 &
  echo $! >"$1/explorer.pid"
}

use_environment() {
  export WINEPREFIX=$1/prefix WINEARCH=win64 WINEDEBUG=-all HOME=$1/home
  export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
}

has_window() {
  xwininfo -root -tree 2>/dev/null | grep -Eq "$1"
}

xserver_ready() {
  [[ -s $1/xready ]]
}

up() {
  local dir
  dir=$(mktemp -d "${TMPDIR:-/tmp}/pixelfold-wine.XXXXXX")
  touch "$dir/$marker"
  mkdir "$dir/home"
  trap 'failed_up '"$dir" ERR
  use_environment "$dir"

  # Without a display number Xvfb takes a free one and reports it on fd 3.
  Xvfb -screen 0 "${width}x${height}x24" -nolisten tcp -noreset -displayfd 3 \
    3>"$dir/xready" >"$dir/xvfb.log" 2>&1 &
  echo $! >"$dir/xvfb.pid"
  wait_until 30 xserver_ready "$dir"
  export DISPLAY=":$(head -n1 "$dir/xready")"

  # Every Wine command writes to the log so that no one holds the caller's output open.
  {
    wineboot -i
    wineserver -w
    cat >"$dir/setup.reg" <<REG
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]
"Default"="${width}x${height}"

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops\\Default]
"EnableShell"=dword:00000001
REG
    wine regedit /S "$(winepath -w "$dir/setup.reg")"
    # Without the fonts in the prefix "MS Shell Dlg" falls back to another face.
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    wineserver -w
    # Keep the server (and so the desktop) alive after the last program exits.
    wineserver -p
  } >>"$dir/wine.log" 2>&1
  # Now and then the first explorer of a fresh prefix shows nothing; a second one does.
  start_explorer "$dir"
  if ! wait_until 60 has_window '"Default - Wine desktop"'; then
    echo "wine-desktop: no desktop window yet; starting explorer once more" >&2
    kill "$(<"$dir/explorer.pid")" 2>/dev/null || true
    start_explorer "$dir"
    wait_until 60 has_window '"Default - Wine desktop"'
  fi
  # The taskbar has no X name: it is explorer's full-width window off the top edge.
  wait_until 30 has_window "\"explorer.exe\")  ${width}x[0-9]+\+0\+[1-9]"
  trap - ERR

  local name
  for name in WINEPREFIX WINEARCH WINEDEBUG WINEDLLOVERRIDES HOME DISPLAY; do
    printf 'export %s=%q\n' "$name" "${!name}"
  done
  printf 'export PIXELFOLD_WINE_DIR=%q\n' "$dir"
}

# Says what the Wine commands of a desktop that did not come up wrote, then tears it down.
failed_up() {
  echo "wine-desktop: the desktop did not come up; the end of its Wine log:" >&2
  tail -n 20 "$1/wine.log" >&2 2>/dev/null || true
  PIXELFOLD_WINE_DIR=$1 down
}

down() {
  local dir=${PIXELFOLD_WINE_DIR:-}
  # Only ever remove a folder that this script made.
  if [[ -z $dir || ! -f $dir/$marker ]]; then
    return 0
  fi
  use_environment "$dir"
  if [[ -f $dir/xready ]]; then
    export DISPLAY=":$(head -n1 "$dir/xready")"
  fi
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  if [[ -f $dir/xvfb.pid ]]; then
    local pid
    pid=$(<"$dir/xvfb.pid")
    kill "$pid" 2>/dev/null || true
    wait_until 10 not_running "$pid" || kill -KILL "$pid" 2>/dev/null || true
  fi
  rm -rf "$dir"
}

not_running() {
  ! kill -0 "$1" 2>/dev/null
}

case ${1:-} in
  up) up ;;
  down) down ;;
  *) echo "usage: $0 up|down" >&2; exit 2 ;;
esac
