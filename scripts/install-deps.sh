#!/usr/bin/env bash
# Installs the build and test tools that are missing; does nothing when all are present.
set -euo pipefail

packages=(
  g++-mingw-w64-x86-64 wine wine64 xvfb imagemagick x11-utils xdotool
  googletest libgtest-dev cmake ninja-build clang libclang-rt-14-dev
  clang-tools llvm jq  # clang-cl, llvm-rc and llvm-lib, and jq for the Windows build checks
  fonts-wine  # only recommended by wine, but the test desktop copies its fonts
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  if [[ "$status" != "install ok installed" ]]; then
    missing+=("$package")
  fi
done

if (( ${#missing[@]} == 0 )); then
  exit 0
fi

sudo=()
if (( EUID != 0 )); then
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}" >&2
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
