#!/usr/bin/env bash
# Starts the demo's sandbox for a road and writes the deployment file that points the client at it:
# the HTTP sandbox with the demo scenario (the configuration service, the bundle server and the
# identity service) on a free loopback port and the sandbox SignalR Core hubs (chat, the tables, the
# slots, the mini games). A road that brings its own HTTP scenario (NAME.scenario.json beside the
# script) plays a fish game: the sandbox fish server starts first, and its address goes into that
# scenario, its public key into the deployment; a scenario that names the voice port gets the sandbox
# voice server. scripts/run.sh, scripts/screens.sh and the road tests start the sandbox through it.
#
#   scripts/sandbox-up.sh --build DIR --folder DIR [--owner PID] [--overlay DIR] [--log-messages] [SCRIPT]
#   scripts/sandbox-up.sh --stop FOLDER
#
# --build is the build tree that holds the sandbox programs, --folder where the servers' files and
# the deployment file go. The servers run on after it returns; it prints, as shell assignments for
# `eval`:
#   deployment=FILE   the deployment file for `portal --deployment`
#   trust=FILE        a certificate for `portal --trust-certificate` (empty when there is none)
#   sandbox=URL hubs=LINE   where the HTTP sandbox and the hubs listen
#   pids='PID...'     the servers to stop (also in FOLDER/sandbox.pids, which --stop reads)
# With --owner the servers stop by themselves once the process PID has ended (a caller that was
# killed). FOLDER/sandbox.pids lists each server as soon as it starts, so a caller's --stop finds
# them even while this is still starting them. On a failure, or stopped by a signal, it stops what
# it started and exits with status 1.
# A perturbed road (scripts/perturb.sh) brings copies of scenarios with timing rules added: a file
# of the --overlay folder stands for the scenario of the same name (a hub's, demo.json, the road's
# own, a fish game's); file names inside it still count from the original's folder. With
# --log-messages the servers log each kind of message they send or are asked for ("message ..." in
# FOLDER/hubs.log, fish.log and voice.log, "request ..." in sandbox.log). A line "settle" written to
# FOLDER/hubs.in, FOLDER/fish.in or FOLDER/voice.in lets go of every message those servers hold by
# a timing rule.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

stop() {  # the servers listed in FOLDER/sandbox.pids
  local list
  list=$(cat "$1/sandbox.pids" 2>/dev/null || true)
  [ -n "$list" ] || return 0
  # shellcheck disable=SC2086
  kill $list 2>/dev/null || true
  rm -f "$1/sandbox.pids"
}

build=""; folder=""; owner=""; script=""; overlay=""; logFlag=(); requestFlag=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --folder) folder=$2; shift 2 ;;
    --owner) owner=$2; shift 2 ;;
    --overlay) overlay=$(realpath "$2"); shift 2 ;;
    --log-messages) logFlag=(--log-messages); requestFlag=(--log-requests); shift ;;
    --stop) stop "$2"; exit 0 ;;
    -*) echo "sandbox-up: unknown option $1" >&2; exit 2 ;;
    *) script=$(realpath "$1"); shift ;;
  esac
done
[ -n "$build" ] && [ -n "$folder" ] || { echo "usage: sandbox-up.sh --build DIR --folder DIR [--owner PID] [--overlay DIR] [--log-messages] [SCRIPT]" >&2; exit 2; }
mkdir -p "$folder"
folder=$(realpath "$folder")
# The scenario file to use for FILE: the overlay's copy when there is one.
pick() {
  if [ -n "$overlay" ] && [ -f "$overlay/$(basename "$1")" ]; then echo "$overlay/$(basename "$1")"; else echo "$1"; fi
}
# A hub's scenario for the script: its own (NAME-HUB.json beside it, as its road test serves) when
# there is one, so that the road plays the same series under run.sh and the sweep as in its test.
hub() {
  local own="${script%.txt}-$(basename "$1")"
  if [ -n "$script" ] && [ -f "$own" ]; then pick "$own"; else pick "$1"; fi
}

pids=(); up=false
# Lists what runs so far, for a caller's --stop.
started() { pids+=("$1"); echo "${pids[*]}" >"$folder/sandbox.pids"; }
# However this ends before the sandbox is up (a failure, an unexpected error, a signal), what it
# started stops.
cleanup() {
  $up && return 0
  [ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null || true
  rm -f "$folder/sandbox.pids"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
fail() {
  echo "sandbox-up: $1" >&2
  exit 1
}
# Waits until FILE has content (a server's first line), at most 10 s, while PID lives.
await() {
  for _ in $(seq 100); do
    [ -s "$1" ] && return 0
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
# The servers print only their first line on stdout; what they log goes to FOLDER/NAME.log.
# Their output never goes to the caller's, so `$(sandbox-up.sh ...)` returns as soon as this does.

httpScenario=$(pick "$top/sandbox/scenarios/demo.json"); httpPort=0; fishKey=""; voicePort=0; trust=""
own="${script%.txt}.scenario.json"
if [ -n "$script" ] && [ -f "$own" ]; then
  # One fish server plays both fish games: each scenario's rules answer its own application. A
  # script may bring its own fish game B scenario (NAME.fish.json beside it).
  fishB="$top/sandbox/fish/scenarios/fish-b.json"; [ -f "${script%.txt}.fish.json" ] && fishB="${script%.txt}.fish.json"
  # Fish game A rules of the script's own (NAME.fish-a.json beside it) answer before the shared ones;
  # game B rules and timers of its own (NAME.fish-b.json) come before game B's and add to them.
  ownFishA=(); [ -f "${script%.txt}.fish-a.json" ] && ownFishA=(--scenario "$(pick "${script%.txt}.fish-a.json")")
  ownFishB=(); [ -f "${script%.txt}.fish-b.json" ] && ownFishB=(--scenario "$(pick "${script%.txt}.fish-b.json")")
  rm -f "$folder/fish.line" "$folder/fish.in"
  mkfifo "$folder/fish.in"
  "$build/sandbox/fish/sandbox_fish" "${ownFishA[@]}" --scenario "$(pick "$top/sandbox/fish/scenarios/fish-a.json")" \
    "${ownFishB[@]}" --scenario "$(pick "$fishB")" "${logFlag[@]}" 0<>"$folder/fish.in" >"$folder/fish.line" 2>"$folder/fish.log" &
  started $!
  await "$folder/fish.line" "${pids[-1]}" || fail "the fish server did not start (see $folder/fish.log)"
  fishAddr=$(sed -n 's/^fish server on \([0-9.:]*\) key .*/\1/p' "$folder/fish.line")
  fishKey=$(sed -n 's/^fish server on .* key \(.*\)$/\1/p' "$folder/fish.line")
  [ -n "$fishAddr" ] || fail "the fish server did not report its address"
  httpPort=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  # A scenario that names the voice port talks to the sandbox voice server, with the cast of the
  # script's NAME.voice file beside it.
  if grep -q '@VOICEPORT@' "$own"; then
    cast=(); [ -f "${script%.txt}.voice" ] && cast=(--cast "$(pick "${script%.txt}.voice")")
    rm -f "$folder/voice.line" "$folder/voice.in"
    mkfifo "$folder/voice.in"
    "$build/sandbox/voice/sandbox_voice_server" --certificate "$folder/voice.pem" "${cast[@]}" "${logFlag[@]}" \
      0<>"$folder/voice.in" >"$folder/voice.line" 2>"$folder/voice.log" &
    started $!
    await "$folder/voice.line" "${pids[-1]}" || fail "the voice server did not start (see $folder/voice.log)"
    voicePort=$(sed -n 's/^voice peer on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$folder/voice.line")
    [ -n "$voicePort" ] || fail "the voice server did not report its port"
    trust="$folder/voice.pem"
  fi
  # The copy lives in FOLDER, so the scenario's relative file names are made absolute: they name
  # files beside the scenario.
  here=$(dirname "$own")
  sed -e "s#@SANDBOX@#http://127.0.0.1:$httpPort#g" -e "s#@FISH@#$fishAddr#g" -e "s#@HERE@#$here#g" \
    -e "s#@VOICEPORT@#$voicePort#g" \
    -e "s#\"\(bodyFile\|documentFile\|extends\|dir\)\"\( *\): *\"\([^/\"][^\"]*\)\"#\"\1\"\2: \"$here/\3\"#g" \
    "$(pick "$own")" >"$folder/http-scenario.json"
  httpScenario="$folder/http-scenario.json"
fi

portfile="$folder/sandbox.port"
rm -f "$portfile"
"$build/sandbox/http/sandbox" --scenario "$httpScenario" --port "$httpPort" --port-file "$portfile" "${requestFlag[@]}" \
  </dev/null >/dev/null 2>"$folder/sandbox.log" &
started $!
await "$portfile" "${pids[-1]}" || fail "the sandbox did not start (see $folder/sandbox.log)"
port=$(sed -n 's/.*"http": *\([0-9][0-9]*\).*/\1/p' "$portfile")
[ -n "$port" ] || fail "the sandbox did not report its port"

# The SignalR Core hubs (chat, the Tien Len, Poker and Baccarat tables, the four slots, the mini
# games) share one port and take the bearer tokens the sandbox's identity service issued; other
# requests there (the slot servers' REST) go on to the sandbox, and the marks their messages raise
# ("sets") are raised on the sandbox. The program prints their addresses,
# then serves while its standard input stays open: here a pipe of its own that nobody closes, so it
# serves until it is stopped.
scenarios="$top/sandbox/scenarios/demo"
rm -f "$folder/hubs.in" "$folder/hubs.line"
mkfifo "$folder/hubs.in"
"$build/sandbox/hubs/sandbox_hubs_server" "${logFlag[@]}" --core-identity "http://127.0.0.1:$port" \
  --core-rest "http://127.0.0.1:$port" --marks "http://127.0.0.1:$port" \
  --core "$(hub "$scenarios/chat.json")" --core-path /chatHub \
  --core "$(hub "$scenarios/tlmn.json")" --core-path /tlmn/hub \
  --core "$(hub "$scenarios/tlmn.json")" --core-path /tlmnsolo/hub \
  --core "$(hub "$scenarios/samloc.json")" --core-path /samloc/hub \
  --core "$(hub "$scenarios/samloc.json")" --core-path /samlocsolo/hub \
  --core "$(hub "$scenarios/poker.json")" --core-path /poker/hub \
  --core "$(hub "$scenarios/maubinh.json")" --core-path /maubinh/hub \
  --core "$(hub "$scenarios/baccarat.json")" --core-path /baccarat/hub \
  --core "$(hub "$scenarios/dragontiger.json")" --core-path /dragontiger/hub \
  --core "$(hub "$scenarios/roulette.json")" --core-path /roulette/hub \
  --core "$(hub "$scenarios/blackjack.json")" --core-path /blackjack/hub \
  --core "$(hub "$scenarios/sedie.json")" --core-path /sedie/hub \
  --core "$(hub "$scenarios/sicbo.json")" --core-path /sicbo/hub \
  --core "$(hub "$scenarios/catte.json")" --core-path /catte/hub \
  --core "$(hub "$scenarios/bacay.json")" --core-path /bacay/hub \
  --core "$(hub "$scenarios/dizuzad.json")" --core-path /oracle/gamehub \
  --core "$(hub "$scenarios/dancing.json")" --core-path /dancing/gamehub \
  --core "$(hub "$scenarios/kingdom.json")" --core-path /kingdom/gamehub \
  --core "$(hub "$scenarios/ocean.json")" --core-path /ocean/gamehub \
  --core "$(hub "$scenarios/predict.json")" --core-path /predict/gamehub \
  --core "$(hub "$scenarios/taixiu.json")" --core-path /miniGameHub \
  0<>"$folder/hubs.in" >"$folder/hubs.line" 2>"$folder/hubs.log" &
started $!
for _ in $(seq 300); do  # at most 30 s, as before
  grep -q . "$folder/hubs.line" 2>/dev/null && break
  kill -0 "${pids[-1]}" 2>/dev/null || break
  sleep 0.1
done
hubsLine=$(head -n 1 "$folder/hubs.line" 2>/dev/null || true)
[ -n "$hubsLine" ] || fail "the hubs did not start (see $folder/hubs.log)"
hubBase=$(printf '%s' "$hubsLine" | sed -n 's#.*"core": *"\(http://127\.0\.0\.1:[0-9]*\)/chatHub".*#\1#p')
[ -n "$hubBase" ] || fail "the hubs did not report their address"
sed -e "s#@SANDBOX@#http://127.0.0.1:$port#g" -e "s#@CHATHUB@#$hubBase#g" -e "s#@TABLEHUBS@#$hubBase#g" \
  -e "s#@SLOTHUBS@#$hubBase#g" -e "s#@MINIGAMEHUB@#$hubBase#g" -e "s#@FISHAKEY@#$fishKey#g" -e "s#@FISHBKEY@#$fishKey#g" \
  "$top/sandbox/scenarios/demo/deployment.json" >"$folder/deployment.json"

if [ -n "$owner" ]; then
  # Stops the servers once the owner has gone, however it ended.
  ( while kill -0 "$owner" 2>/dev/null; do sleep 1; done; kill "${pids[@]}" 2>/dev/null ) </dev/null >/dev/null 2>&1 &
  started $!
fi
up=true
printf 'deployment=%q\ntrust=%q\nsandbox=%q\nhubs=%q\npids=%q\n' "$folder/deployment.json" "$trust" \
  "http://127.0.0.1:$port" "$hubsLine" "${pids[*]}"
