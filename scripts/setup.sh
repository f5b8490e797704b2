#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks and builds into build/.
#
#   scripts/setup.sh           what building and running the program needs (the
#                              compiler, CMake, Qt, the fonts); builds the program
#                              and the evening tool, enough for the demo, the
#                              install and the Debian package
#   scripts/setup.sh --tests   the developer tools as well (the test and benchmark
#                              libraries, clang with its sanitizer and fuzzer
#                              runtime, Xvfb, ImageMagick); builds everything
#
# Safe to run again: installs only what is missing and builds only what changed.
# The build runs CMAKE_BUILD_PARALLEL_LEVEL jobs (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."

tests=0
case "${1:-}" in
  "") ;;
  --tests) tests=1 ;;
  *) echo "usage: scripts/setup.sh [--tests]" >&2; exit 2 ;;
esac

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-serialport-dev qt6-multimedia-dev libx11-dev libxext-dev
  qt6-translations-l10n  # Qt's own Swedish texts, loaded at start
  file dpkg-dev  # cpack's Debian package finds its dependencies with them
  fonts-liberation fonts-dejavu-core fonts-crosextra-carlito fonts-crosextra-caladea
)
if [ "$tests" = 1 ]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang  # the fuzzers' compiler; its runtime follows below
    xvfb xauth imagemagick
  )
fi

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q " installed$"; }

as_root=()
updated=0
# apt-get as root, or through sudo; without either, say what to run as root.
apt() {
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Installing packages needs root, and this machine has no sudo. As root, run:" >&2
      echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
      echo "and then this script again." >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@"
}
update_once() {
  [ "$updated" = 1 ] && return
  echo "== Fetching the package lists (apt-get update)"
  apt update
  updated=1
}

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done

if [ "$tests" = 1 ]; then
  # The sanitizer and fuzzer runtime of the release's default clang: the LLVM
  # release is the one whose clang-N the package clang depends on.
  clang_release() {
    local deps
    if installed clang; then
      deps=$(dpkg-query -W -f='${Depends}' clang)
    else
      deps=$(apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: //p' || true)
    fi
    if [[ $deps =~ clang-([0-9]+) ]]; then echo "${BASH_REMATCH[1]}"; fi
  }
  release=$(clang_release)
  if [ -z "$release" ]; then
    update_once
    release=$(clang_release)
  fi
  [ -n "$release" ] || { echo "apt knows no package clang on this machine" >&2; exit 1; }
  installed "libclang-rt-$release-dev" || missing+=("libclang-rt-$release-dev")
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "== Installing: ${missing[*]}"
  update_once
  apt install -y --no-install-recommends "${missing[@]}"
fi

BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
# ccache, where the machine has it, makes rebuilds of several checkouts cheap.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$PWD"
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# The tests and benchmarks are built with --tests; without it they stay as an
# earlier --tests left them where their libraries are installed, and are left
# out where they are not.
options=()
if [ "$tests" = 1 ]; then
  options=(-DOMBRASKO_TESTS=ON -DOMBRASKO_BENCH=ON)
else
  { installed libgtest-dev && installed libgmock-dev; } || options+=(-DOMBRASKO_TESTS=OFF)
  installed libbenchmark-dev || options+=(-DOMBRASKO_BENCH=OFF)
fi
echo "== Configuring build/"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" "${launcher[@]}" "${options[@]}" >/dev/null
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
if [ "$tests" = 1 ]; then
  echo "== Building everything: the program, its tools, tests and benchmarks"
  cmake --build build -j "$jobs"
else
  echo "== Building the program and the evening tool"
  cmake --build build -j "$jobs" --target ombrasko-show ombrasko-evening
fi
