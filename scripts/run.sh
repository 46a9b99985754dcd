#!/usr/bin/env bash
# The main job: installs what is missing, builds the program and the sandbox, starts the sandbox
# with the demo scenario (the configuration service, the bundle server and the identity service,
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
build="$top/build/release"
cmake -G Ninja -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPORTAL_TESTS=ON -DPORTAL_BENCH=ON -DPORTAL_DIRS= >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target portal sandbox sandbox_hubs_server sandbox_fish_server sandbox_voice_server >/dev/null

window=()
if [ "${1:-}" = "--window" ]; then window=(--window); shift; fi
if [ ${#window[@]} -gt 0 ] && [ $# -eq 0 ]; then script=""; else script=$(realpath "${1:-$top/sandbox/scenarios/demo/script.txt}"); fi
data="$top/build/demo-data"
rm -rf "$data"  # a fresh device each run: nothing stored, nothing cached
mkdir -p "$data"

# A script that brings its own HTTP scenario (NAME.scenario.json beside it) plays fish game A: the
# sandbox fish server starts first, and its address goes into that scenario's server-address
# answer, its public key into the deployment.
httpScenario="$top/sandbox/scenarios/demo.json"; httpPort=0; fishKey=""; fishPid=""; voicePort=0; voicePid=""; trust=()
own="${script%.txt}.scenario.json"
if [ -n "$script" ] && [ -f "$own" ]; then
  # One fish server plays both fish games: each scenario's rules answer its own application. A
  # script may bring its own fish game B scenario (NAME.fish.json beside it).
  fishB="$top/sandbox/fish/scenarios/fish-b.json"; [ -f "${script%.txt}.fish.json" ] && fishB="${script%.txt}.fish.json"
  # Fish game A rules of the script's own (NAME.fish-a.json beside it) answer before the shared ones.
  ownFishA=(); [ -f "${script%.txt}.fish-a.json" ] && ownFishA=(--scenario "${script%.txt}.fish-a.json")
  "$build/sandbox/fish/sandbox_fish" "${ownFishA[@]}" --scenario "$top/sandbox/fish/scenarios/fish-a.json" \
    --scenario "$fishB" >"$data/fish.line" &
  fishPid=$!
  for _ in $(seq 100); do [ -s "$data/fish.line" ] && break; sleep 0.1; done
  fishAddr=$(sed -n 's/^fish server on \([0-9.:]*\) key .*/\1/p' "$data/fish.line")
  fishKey=$(sed -n 's/^fish server on .* key \(.*\)$/\1/p' "$data/fish.line")
  [ -n "$fishAddr" ] || { kill "$fishPid" 2>/dev/null; echo "run: the fish server did not start" >&2; exit 1; }
  httpPort=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  # A scenario that names the voice port talks to the sandbox voice server, with the cast of the
  # script's NAME.voice file beside it.
  if grep -q '@VOICEPORT@' "$own"; then
    cast=(); [ -f "${script%.txt}.voice" ] && cast=(--cast "${script%.txt}.voice")
    "$build/sandbox/voice/sandbox_voice_server" --certificate "$data/voice.pem" "${cast[@]}" >"$data/voice.line" &
    voicePid=$!
    for _ in $(seq 100); do [ -s "$data/voice.line" ] && break; sleep 0.1; done
    voicePort=$(sed -n 's/^voice peer on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$data/voice.line")
    [ -n "$voicePort" ] || { kill "$fishPid" "$voicePid" 2>/dev/null; echo "run: the voice server did not start" >&2; exit 1; }
    trust=(--trust-certificate "$data/voice.pem")
  fi
  sed -e "s#@SANDBOX@#http://127.0.0.1:$httpPort#g" -e "s#@FISH@#$fishAddr#g" -e "s#@HERE@#$(dirname "$own")#g" \
    -e "s#@VOICEPORT@#$voicePort#g" "$own" >"$data/http-scenario.json"
  httpScenario="$data/http-scenario.json"
fi

portfile="$data/sandbox.port"
"$build/sandbox/http/sandbox" --scenario "$httpScenario" --port "$httpPort" --port-file "$portfile" >/dev/null &
sandbox=$!
for _ in $(seq 100); do
  [ -s "$portfile" ] && break
  kill -0 "$sandbox" 2>/dev/null || { echo "run: the sandbox did not start" >&2; exit 1; }
  sleep 0.1
done
port=$(sed -n 's/.*"http": *\([0-9][0-9]*\).*/\1/p' "$portfile")
[ -n "$port" ] || { echo "run: the sandbox did not report its port" >&2; exit 1; }
# The SignalR Core hubs (chat, the Tien Len, Poker and Baccarat tables, the four slots, the mini games) share one port and take the
# bearer tokens the sandbox's identity service issued; other requests there (the slot servers' REST)
# go on to the sandbox. The program prints their addresses, then
# serves while its standard input stays open.
scenarios="$top/sandbox/scenarios/demo"
coproc hubs { exec "$build/sandbox/hubs/sandbox_hubs_server" --core-identity "http://127.0.0.1:$port" \
  --core-rest "http://127.0.0.1:$port" \
  --core "$scenarios/chat.json" --core-path /chatHub \
  --core "$scenarios/tlmn.json" --core-path /tlmn/hub \
  --core "$scenarios/tlmn.json" --core-path /tlmnsolo/hub \
  --core "$scenarios/samloc.json" --core-path /samloc/hub \
  --core "$scenarios/samloc.json" --core-path /samlocsolo/hub \
  --core "$scenarios/poker.json" --core-path /poker/hub \
  --core "$scenarios/maubinh.json" --core-path /maubinh/hub \
  --core "$scenarios/baccarat.json" --core-path /baccarat/hub \
  --core "$scenarios/dragontiger.json" --core-path /dragontiger/hub \
  --core "$scenarios/roulette.json" --core-path /roulette/hub \
  --core "$scenarios/blackjack.json" --core-path /blackjack/hub \
  --core "$scenarios/sedie.json" --core-path /sedie/hub \
  --core "$scenarios/sicbo.json" --core-path /sicbo/hub \
  --core "$scenarios/catte.json" --core-path /catte/hub \
  --core "$scenarios/bacay.json" --core-path /bacay/hub \
  --core "$scenarios/dizuzad.json" --core-path /oracle/gamehub \
  --core "$scenarios/dancing.json" --core-path /dancing/gamehub \
  --core "$scenarios/kingdom.json" --core-path /kingdom/gamehub \
  --core "$scenarios/ocean.json" --core-path /ocean/gamehub \
  --core "$scenarios/predict.json" --core-path /predict/gamehub \
  --core "$scenarios/taixiu.json" --core-path /miniGameHub; }
hubsPid=$hubs_PID
trap 'kill "$sandbox" "$hubsPid" $fishPid $voicePid 2>/dev/null || true; wait "$sandbox" "$hubsPid" $fishPid $voicePid 2>/dev/null || true' EXIT
read -r -t 30 hubsLine <&"${hubs[0]}" || { echo "run: the hubs did not start" >&2; exit 1; }
hubBase=$(printf '%s' "$hubsLine" | sed -n 's#.*"core": *"\(http://127\.0\.0\.1:[0-9]*\)/chatHub".*#\1#p')
[ -n "$hubBase" ] || { echo "run: the hubs did not report their address" >&2; exit 1; }
sed -e "s#@SANDBOX@#http://127.0.0.1:$port#g" -e "s#@CHATHUB@#$hubBase#g" -e "s#@TABLEHUBS@#$hubBase#g" -e "s#@SLOTHUBS@#$hubBase#g" -e "s#@MINIGAMEHUB@#$hubBase#g" -e "s#@FISHAKEY@#$fishKey#g" -e "s#@FISHBKEY@#$fishKey#g" \
  "$top/sandbox/scenarios/demo/deployment.json" > "$data/deployment.json"

echo "run: sandbox on http://127.0.0.1:$port, hubs on $hubsLine; portal ${window[*]} --deployment $data/deployment.json ${script:+--script $script}"
# The remembered password's key stays with this fresh device too.
scriptArgs=(); [ -z "$script" ] || scriptArgs=(--script "$script")
XDG_CONFIG_HOME="$data/config" "$build/src/app/portal" "${window[@]}" --deployment "$data/deployment.json" --data "$data" "${trust[@]}" "${scriptArgs[@]}" 2>&1
