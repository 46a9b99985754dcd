#!/usr/bin/env bash
# Invocation round trips per second over loopback, the C++ client (Google Benchmark program) and
# then the JavaScript SignalR Core client, against the same sandbox hub.
#   bench/signalr/compare.sh [BUILD_DIR]   (default build/release, from scripts/build.sh release)
# On a loaded machine pin the two sides apart: PORTAL_HUB_CPUS=14 PORTAL_CLIENT_CPUS=12-13 (taskset
# lists); the ratio of the two clients inside one run is what counts.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build/release}
server=$build/sandbox/hubs/sandbox_hubs_server
bench=$build/bench/signalr/bench_HubRoundTrip
for f in "$server" "$bench"; do
  [ -x "$f" ] || { echo "missing $f (build the release kind first)" >&2; exit 1; }
done
(cd "$top/tests/platform/signalr/node" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)

hub_pin=(); client_pin=()
[ -n "${PORTAL_HUB_CPUS:-}" ] && hub_pin=(taskset -c "$PORTAL_HUB_CPUS")
[ -n "${PORTAL_CLIENT_CPUS:-}" ] && client_pin=(taskset -c "$PORTAL_CLIENT_CPUS")
coproc HUB { exec "${hub_pin[@]}" "$server" --core "$top/bench/signalr/echo-hub.json"; }
trap 'exec {HUB[1]}>&- 2>/dev/null || true; wait 2>/dev/null || true' EXIT
read -r line <&"${HUB[0]}"
url=$(node -e 'console.log(JSON.parse(process.argv[1]).core)' "$line")
echo "hub: $url"

# The hub's CPU share over each client's run says whether the hub was the bottleneck.
hub_cpu() { awk '{print $14+$15}' "/proc/$HUB_PID/stat"; }
share() { awk -v t="$(( $(hub_cpu) - $1 ))" -v hz="$(getconf CLK_TCK)" -v s="$2" -v e="$(date +%s.%N)" \
  'BEGIN{printf "hub CPU share: %.0f %%\n", 100*t/hz/(e-s)}'; }
# One run per case, so each share is that case's own (the 60 fps runs leave the hub idle).
for case in 'InvokeRoundTrip/in_flight:1/' 'InvokeRoundTrip/in_flight:16/' 'InvokeAt60Fps'; do
  t0=$(hub_cpu); s0=$(date +%s.%N)
  PORTAL_HUB_URL=$url "${client_pin[@]}" "$bench" --benchmark_filter="$case" --benchmark_counters_tabular=true 2>/dev/null | grep -E '^(Invoke|Benchmark)'
  share "$t0" "$s0"
done
t0=$(hub_cpu); s0=$(date +%s.%N)
"${client_pin[@]}" node "$top/bench/signalr/hub-roundtrip.mjs" "$url" 3
share "$t0" "$s0"
