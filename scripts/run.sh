#!/usr/bin/env bash
# The main job: installs what is missing, builds the program and the sandbox, starts the sandbox
# (scripts/sandbox-up.sh) with the demo scenario (the configuration service, the bundle server and the identity service,
# on a free loopback port) and the sandbox SignalR Core hubs (chat, Tien Len, Poker, Baccarat),
# writes a deployment file that points at them, and runs the client headless with a short script.
# What the client logs and the screens it prints show the start-up road (configuration fetched and decrypted, bundle manifest read, the shared
# bundle downloaded) and the lobby: the game grid laid out from the configuration, the header's
# signed-out form, a sign-in through that form (the signed-in bar with the balances, the chat hub
# connected) and the back button asking to sign out, then to quit.
#
#   scripts/run.sh [SCRIPT]   (default: sandbox/scenarios/demo/script.txt; see `portal --help`)
#   scripts/run.sh --window [SCRIPT]   the same in a desktop window; without SCRIPT the client stays
#                                      open for play until the window is closed
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
build="${PORTAL_BUILD_ROOT:-$top/build}/release"  # PORTAL_BUILD_ROOT moves build/ elsewhere
cmake -G Ninja -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPORTAL_TESTS=ON -DPORTAL_BENCH=ON -DPORTAL_DIRS= >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target portal sandbox sandbox_hubs_server sandbox_fish_server sandbox_voice_server >/dev/null

window=()
if [ "${1:-}" = "--window" ]; then window=(--window); shift; fi
if [ ${#window[@]} -gt 0 ] && [ $# -eq 0 ]; then script=""; else script=$(realpath "${1:-$top/sandbox/scenarios/demo/script.txt}"); fi
data="$top/build/demo-data"
rm -rf "$data"  # a fresh device each run: nothing stored, nothing cached
mkdir -p "$data"

# The sandbox for the script (scripts/sandbox-up.sh): every server it starts stops when this script
# ends, however it ends: the clean-up is set before the first server starts (sandbox-up.sh lists
# each one as it starts it), and a signal ends the script through it.
trap '"$top/scripts/sandbox-up.sh" --stop "$data"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
up=$("$top/scripts/sandbox-up.sh" --build "$build" --folder "$data" --owner $$ ${script:+"$script"}) || exit 1
eval "$up"
trustArgs=(); [ -z "$trust" ] || trustArgs=(--trust-certificate "$trust")

echo "run: sandbox on $sandbox, hubs on $hubs; portal ${window[*]} --deployment $deployment ${script:+--script $script}"
# The remembered password's key stays with this fresh device too.
scriptArgs=(); [ -z "$script" ] || scriptArgs=(--script "$script")
XDG_CONFIG_HOME="$data/config" "$build/src/app/portal" "${window[@]}" --deployment "$deployment" --data "$data" "${trustArgs[@]}" "${scriptArgs[@]}" 2>&1
