#!/usr/bin/env bash
# The main job: installs what is missing, builds the program and the sandbox, starts the sandbox
# with the demo scenario (the configuration service, the bundle server and the identity service,
# on a free loopback port) and the sandbox chat hub, writes a deployment file that points at them,
# and runs the client headless with a short script. What the client logs and the screens it prints
# show the start-up road (configuration fetched and decrypted, bundle manifest read, the shared
# bundle downloaded) and the lobby: the game grid laid out from the configuration, the header's
# signed-out form, a sign-in through that form (the signed-in bar with the balances, the chat hub
# connected) and the back button asking to sign out, then to quit.
#
#   scripts/run.sh [SCRIPT]   (default: sandbox/scenarios/demo/script.txt; see `portal --help`)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
build="$top/build/release"
cmake -G Ninja -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPORTAL_TESTS=ON -DPORTAL_BENCH=ON -DPORTAL_DIRS= >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target portal sandbox sandbox_hubs_server >/dev/null

script=$(realpath "${1:-$top/sandbox/scenarios/demo/script.txt}")
data="$top/build/demo-data"
rm -rf "$data"  # a fresh device each run: nothing stored, nothing cached
mkdir -p "$data"

portfile="$data/sandbox.port"
"$build/sandbox/http/sandbox" --scenario "$top/sandbox/scenarios/demo.json" --port-file "$portfile" >/dev/null &
sandbox=$!
# The chat hub prints its address, then serves while its standard input stays open.
coproc hubs { exec "$build/sandbox/hubs/sandbox_hubs_server" --core "$top/sandbox/scenarios/demo/chat.json" --core-path /chatHub; }
hubsPid=$hubs_PID
trap 'kill "$sandbox" "$hubsPid" 2>/dev/null || true; wait "$sandbox" "$hubsPid" 2>/dev/null || true' EXIT
read -r -t 30 hubsLine <&"${hubs[0]}" || { echo "run: the chat hub did not start" >&2; exit 1; }
chathub=$(printf '%s' "$hubsLine" | sed -n 's#.*"core": *"\(http://127\.0\.0\.1:[0-9]*\)/chatHub".*#\1#p')
[ -n "$chathub" ] || { echo "run: the chat hub did not report its address" >&2; exit 1; }
for _ in $(seq 100); do
  [ -s "$portfile" ] && break
  kill -0 "$sandbox" 2>/dev/null || { echo "run: the sandbox did not start" >&2; exit 1; }
  sleep 0.1
done
port=$(sed -n 's/.*"http": *\([0-9][0-9]*\).*/\1/p' "$portfile")
[ -n "$port" ] || { echo "run: the sandbox did not report its port" >&2; exit 1; }
sed -e "s#@SANDBOX@#http://127.0.0.1:$port#g" -e "s#@CHATHUB@#$chathub#g" \
  "$top/sandbox/scenarios/demo/deployment.json" > "$data/deployment.json"

echo "run: sandbox on http://127.0.0.1:$port, chat hub on $chathub/chatHub; portal --deployment $data/deployment.json --script $script"
# The remembered password's key stays with this fresh device too.
XDG_CONFIG_HOME="$data/config" "$build/src/app/portal" --deployment "$data/deployment.json" --data "$data" --script "$script" 2>&1
