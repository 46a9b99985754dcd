#!/usr/bin/env bash
# Screens for review: runs a road of the demo in the desktop window on a virtual display (Xvfb),
# against the sandbox that scripts/run.sh starts, and saves a picture of the window at every `dump`
# of the road, as FOLDER/ROAD-NN.png (NN the dump's number from 01, in the order of the road's dumps).
#
#   scripts/screens.sh [--size WxH] SCRIPT [FOLDER]   (default size 1280x720, folder build/screens)
#
# PORTAL_SCREENS_BUILD=DIR uses the programs of a build folder that has them instead of building.
# e.g. scripts/screens.sh sandbox/scenarios/demo/login.txt shows the lobby signed out, the sign-in
# form and the signed-in header as build/screens/login-01.png ...
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
size=1280x720
if [ "${1:-}" = "--size" ]; then size=$2; shift 2; fi
[ $# -ge 1 ] && [ -f "$1" ] || { echo "usage: scripts/screens.sh [--size WxH] SCRIPT [FOLDER]" >&2; exit 2; }
script=$(realpath "$1")
folder=$(realpath -m "${2:-$top/build/screens}")

root="${PORTAL_BUILD_ROOT:-$top/build}"  # PORTAL_BUILD_ROOT moves build/ elsewhere
if [ -n "${PORTAL_SCREENS_BUILD:-}" ]; then
  build=$PORTAL_SCREENS_BUILD  # a build folder that already has the programs (an asan one will do)
else
  "$top/scripts/setup.sh"
  build="$root/release"
  cmake -G Ninja -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPORTAL_TESTS=ON -DPORTAL_BENCH=ON -DPORTAL_DIRS= >/dev/null
  cmake --build "$build" --parallel "$(nproc)" --target portal sandbox sandbox_hubs_server sandbox_fish_server sandbox_voice_server >/dev/null
fi

data="$root/screens-data"
rm -rf "$data"  # a fresh device each run
mkdir -p "$data" "$folder"
rm -f "$folder/$(basename "${script%.txt}")"-[0-9]*.png

# The virtual display, of the window's size; it picks a free display number and reports it.
"/usr/bin/Xvfb" -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$data/display" </dev/null >"$data/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; "$top/scripts/sandbox-up.sh" --stop "$data/sandbox"' EXIT
for _ in $(seq 100); do [ -s "$data/display" ] && break; sleep 0.1; done
display=$(tr -dc 0-9 <"$data/display")
[ -n "$display" ] || { echo "screens: the virtual display did not start (see $data/xvfb.log)" >&2; exit 1; }

up=$("$top/scripts/sandbox-up.sh" --build "$build" --folder "$data/sandbox" --owner $$ "$script") || exit 1
eval "$up"
trustArgs=(); [ -z "$trust" ] || trustArgs=(--trust-certificate "$trust")

echo "screens: $(basename "$script") at $size on display :$display, pictures in $folder"
status=0
DISPLAY=":$display" XDG_CONFIG_HOME="$data/config" "$build/src/app/portal" --window --size "$size" \
  --deployment "$deployment" --data "$data" "${trustArgs[@]}" --capture-at-dump "$folder" --script "$script" \
  >"$data/out.txt" 2>"$data/err.txt" || status=$?
ls "$folder/$(basename "${script%.txt}")"-[0-9]*.png 2>/dev/null || true
if [ "$status" -ne 0 ]; then
  tail -n 40 "$data/err.txt" >&2
  echo "screens: the road failed with status $status (the output is in $data/out.txt, the log in $data/err.txt)" >&2
fi
exit "$status"
