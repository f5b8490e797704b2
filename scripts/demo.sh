#!/usr/bin/env bash
# Sets up the machine, builds, and starts the program on the demo club in demo/:
# drive C: is demo/C, so the club root C:\ombrasko is demo/C/ombrasko.
#
#   scripts/demo.sh [--evening [SECONDS]] [program options...]
#
# --evening plays the demo's Monday evening into a copy of the demo club while
# the program runs, as the scoring program would: a round every SECONDS
# (default 10), each with its competition file, café file and raised alert
# counter (tools/ombrasko-evening). The copy lies in a temporary folder, so
# demo/ stays as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

takt=""
if [ "${1:-}" = "--evening" ]; then
  shift
  takt=10
  if [[ "${1:-}" =~ ^[0-9]+([.][0-9]+)?$ ]]; then takt="$1"; shift; fi
fi

if [ -z "$takt" ]; then
  exec build/src/ombrasko-show --drive "C=$PWD/demo/C" --network "$PWD/demo/network" \
    --program-folder "$PWD/demo/C/ombrasko/show" "$@"
fi

kopia="$(mktemp -d "${TMPDIR:-/tmp}/ombrasko-demo.XXXXXX")"
cp -r demo/C "$kopia/C"
mkdir -p "$kopia/network"
[ -d demo/network ] && cp -r demo/network/. "$kopia/network/"
echo "Demo club copied to $kopia; an evening round every $takt s."
build/tools/ombrasko-evening --root "$kopia/C/ombrasko" --from "$kopia/C/ombrasko_tvl/mandag.obt" \
  --drive "C=$kopia/C" --pace "$takt" &
evening_pid=$!
trap 'kill "$evening_pid" 2>/dev/null || true' EXIT
build/src/ombrasko-show --drive "C=$kopia/C" --network "$kopia/network" \
  --program-folder "$kopia/C/ombrasko/show" "$@"
