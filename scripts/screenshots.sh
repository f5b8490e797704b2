#!/usr/bin/env bash
# Pictures of the main page of the demo club's Monday evening: the start list
# (before the first result) and the result page after two rounds, at 800x600
# and 1920x1080. Each picture is made on a fresh copy of demo/C, offscreen.
#
#   scripts/screenshots.sh [OUT_DIR]      (default /tmp/ombrasko-screens)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-/tmp/ombrasko-screens}"
mkdir -p "$out"
cmake --build build --target ombrasko-screenshot >/dev/null
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for size in 800x600 1920x1080; do
  for round in 0 2; do
    rm -rf "$work/C"
    cp -r demo/C "$work/C"
    name=$([ "$round" = 0 ] && echo start || echo "round$round")
    build/tools/ombrasko-screenshot --drive "C=$work/C" --program-folder "$work/C/ombrasko/show" \
      --competition mandag --round "$round" --size "$size" --out "$out/${name}_${size}.png"
  done
done
