#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and test, and configures and
# builds it into build/. Shared by run.sh and test.sh; does nothing that is already done.
# Arguments name the targets to build (run.sh builds only the program and the exporter);
# without arguments everything is built: the tests and benchmarks too. Sourced (as
# scripts/package.sh does), it only defines the list and the functions.
set -euo pipefail

# The one list of packages: toolchain, Qt (with WebEngine for the box preview and the render
# tests), the test and benchmark libraries, a virtual display and real key presses for the
# window tests, the fonts that stand in for the web-safe faces, the tools with which the
# Debian package is made and its dependencies are read from the binaries (tested too), the
# validators of the installed desktop entry and MIME type, and tidy, which checks that the
# modern pages are valid HTML5.
PACKAGES=(
  g++ cmake ninja-build pkg-config dpkg-dev file
  qt6-base-dev qt6-webengine-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool
  fonts-liberation2 fonts-dejavu fonts-comic-neue
  desktop-file-utils shared-mime-info
  tidy
)

missing_packages() {
  local pkg
  for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      echo "$pkg"
    fi
  done
}

install_packages() {
  local missing
  missing=$(missing_packages)
  [ -z "$missing" ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  echo "Installing: $missing"
  "${sudo[@]}" apt-get update -q
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends $missing
}

build() {
  local root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  if [ ! -f "$root/build/build.ninja" ]; then
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  local targets=()
  if [ "$#" -gt 0 ]; then
    targets=(--target "$@")
  fi
  cmake --build "$root/build" -j2 "${targets[@]}"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  install_packages
  build "$@"
fi
