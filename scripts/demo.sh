#!/usr/bin/env bash
# Sets up the machine, builds the program and the evening tool, and starts the
# program on a copy of the demo club in demo/, in a temporary folder that is
# removed when the program ends, so demo/ stays as it is: drive C: is the
# copy's C, so the club root C:\ombrasko is its C/ombrasko.
#
#   scripts/demo.sh [--evening [SECONDS]] [program options...]
#
# Without --evening the program shows the demo club as the scoring program left
# it: the welcome page, with no pairs until the scoring program writes.
#
# --evening plays the demo's Monday evening into the copy while the program
# runs, as the scoring program would (tools/ombrasko-evening): first the start
# list, then a round every SECONDS (default 15), each with its
# competition file, café file and raised alert counter, all 13 rounds of its
# movement (the rounds the file has not played get made-up scores). The copy's
# round clock is set for it: the start countdown and the changeover take half a
# round's SECONDS, the coffee break one minute, and each round shows the clock
# for its first seconds and then the standings. The evening waits out the coffee
# break after round 7, so the whole evening, to the prize-giving screen after
# the last round, takes four to five minutes.
#
# The program opens a window: it needs a graphical session, or a virtual one
# (xvfb-run -a bash scripts/demo.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

# Without a display Qt cannot open the window; say so before building.
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'TEXT'
The demo opens the program's window and needs a graphical session (an X11 or
Wayland display; neither DISPLAY nor WAYLAND_DISPLAY is set). Start it from the
desktop's terminal, or give it a virtual display with Xvfb:

    sudo apt-get install xvfb xauth
    xvfb-run -a -s "-screen 0 1920x1080x24" bash scripts/demo.sh

(QT_QPA_PLATFORM=offscreen runs it without any display, showing nothing.)
TEXT
  exit 1
fi

bash scripts/setup.sh

takt=""
if [ "${1:-}" = "--evening" ]; then
  shift
  takt=15
  if [[ "${1:-}" =~ ^[0-9]+$ ]]; then takt=$(($1 < 6 ? 6 : $1)); shift; fi
fi

kopia="$(mktemp -d "${TMPDIR:-/tmp}/ombrasko-demo.XXXXXX")"
trap 'rm -rf "$kopia"' EXIT
cp -r demo/C "$kopia/C"
mkdir -p "$kopia/network"
[ -d demo/network ] && cp -r demo/network/. "$kopia/network/"

if [ -z "$takt" ]; then
  echo "Demo club copied to $kopia (removed when the program ends)."
  build/src/ombrasko-show --drive "C=$kopia/C" --network "$kopia/network" \
    --program-folder "$kopia/C/ombrasko/show" "$@"
  exit
fi

# The clock of the copy: "Till bords" and the changeover half a round's
# seconds, a coffee break of one minute, and the standings shown from the
# fourth second of a round (a round lasts 450 s a board, 2 boards, unless its
# results are in first) until the next round starts.
byte=$((takt / 2))
inst="$kopia/C/ombrasko/show/Ombrasko_Show_inst.txt"
sed -i -E -e "s/^\[starttid\][0-9]*/[starttid]$byte/" -e "s/^\[byte\][0-9]*/[byte]$byte/" \
  -e "s/^\[paus\][0-9]*/[paus]1/" -e "s/^\[rond\][0-9]*/[rond]450/" \
  -e "s/^\[visares\][0-9]*/[visares]1/" -e "s/^\[showres\][0-9]*/[showres]896/" "$inst"
echo "Demo club copied to $kopia; the evening's start list now, then a round every $takt s."
build/tools/ombrasko-evening --root "$kopia/C/ombrasko" --from "$kopia/C/ombrasko_tvl/mandag.obt" \
  --drive "C=$kopia/C" --pace "$takt" &
evening_pid=$!
trap 'kill "$evening_pid" 2>/dev/null || true; rm -rf "$kopia"' EXIT
build/src/ombrasko-show --drive "C=$kopia/C" --network "$kopia/network" \
  --program-folder "$kopia/C/ombrasko/show" "$@"
