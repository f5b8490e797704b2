#!/usr/bin/env bash
# Sets up the machine, builds, and starts the program on the demo club in demo/:
# drive C: is demo/C, so the club root C:\ombrasko is demo/C/ombrasko.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec build/src/ombrasko-show --drive "C=$PWD/demo/C" --network "$PWD/demo/network" \
  --program-folder "$PWD/demo/C/ombrasko/show" "$@"
