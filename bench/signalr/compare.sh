#!/usr/bin/env bash
# Invocation round trips per second over loopback, the C++ client (Google Benchmark program) against
# the JavaScript SignalR Core client, on the same sandbox hub, and the CPU time a round trip costs
# each of them with the frame loop at 60 frames a second.
#   bench/signalr/compare.sh [BUILD_DIR]   (default build/release, from scripts/build.sh release)
# On a loaded machine pin the two sides apart: PORTAL_HUB_CPUS=14 PORTAL_CLIENT_CPUS=12-13 (taskset
# lists). A loaded machine also swings from one minute to the next, so the clients take turns in
# short rounds (PORTAL_ROUNDS, default 5; PORTAL_ROUND_SECONDS of timed calls a case, default 1.5):
# each round runs C++ then JavaScript at 1 in flight, at 16, and at 60 fps. It prints every round,
# then each figure's median over the rounds and the ratio of the two clients' medians. The hub's
# CPU share is measured over each client's timed calls; over the C++ 16-in-flight rounds it says
# whether the hub was the bottleneck there.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build/release}
rounds=${PORTAL_ROUNDS:-5}
seconds=${PORTAL_ROUND_SECONDS:-1.5}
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
export PORTAL_HUB_URL=$url PORTAL_HUB_PID=$HUB_PID
echo "hub: $url (pid $HUB_PID), $rounds rounds of ${seconds} s a case"

results=$(mktemp)
trap 'rm -f "$results"; exec {HUB[1]}>&- 2>/dev/null || true; wait 2>/dev/null || true' EXIT

# One C++ case: its lines on the screen, its figures appended to $results as "ROUND KEY VALUE".
cpp() {
  local round=$1 filter=$2
  "${client_pin[@]}" "$bench" --benchmark_filter="$filter" --benchmark_min_time="$seconds" \
    --benchmark_format=csv 2>/dev/null |
    awk -F, -v r="$round" -v out="$results" '
      NR == 1 { for (i = 1; i <= NF; ++i) col[$i] = i; next }
      { split($1, name, "/"); n = name[2]; sub("in_flight:", "", n)
        if ($1 ~ /^"?InvokeAt60Fps/) {
          v = $col["\"cpu_us_per_round_trip\""]
          printf "C++ client         at 60 fps  in_flight:%s  cpu_us_per_round_trip=%.1f\n", n, v
          print r, "cpp_fps_" n, v >> out
        } else {
          v = $col["\"round_trips_per_s\""]; h = $col["\"hub_cpu_share\""]
          printf "C++ client         in_flight:%s  round_trips_per_s=%.0f  hub_cpu_share=%.0f\n", n, v, h
          print r, "cpp_" n, v >> out; print r, "hub_cpp_" n, h >> out
        }
      }'
}

# One JavaScript case (1, 16 or fps), read back from its printed lines.
js() {
  local round=$1 case=$2
  "${client_pin[@]}" node "$top/bench/signalr/hub-roundtrip.mjs" "$url" "$seconds" "$case" |
    awk -v r="$round" -v out="$results" '
      { print }
      / at 60 fps / { split($6, n, ":"); split($7, v, "="); print r, "js_fps_" n[2], v[2] >> out; next }
      { split($3, n, ":"); split($4, v, "="); split($5, h, "="); print r, "js_" n[2], v[2] >> out; print r, "hub_js_" n[2], h[2] >> out }
    '
}

for ((r = 1; r <= rounds; ++r)); do
  echo "round $r"
  cpp "$r" 'InvokeRoundTrip/in_flight:1/'; js "$r" 1
  cpp "$r" 'InvokeRoundTrip/in_flight:16/'; js "$r" 16
  cpp "$r" 'InvokeAt60Fps'; js "$r" fps
done

# The table of rounds, then medians (the middle value; the mean of the two middle ones for an even
# count) and the ratio of the clients' medians.
awk -v rounds="$rounds" '
  function median(key,   n, i, j, t, a) {
    n = 0
    for (i = 1; i <= rounds; ++i) if ((i, key) in v) a[++n] = v[i, key]
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && a[j - 1] > a[j]; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return n == 0 ? 0 : (n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2)
  }
  { v[$1, $2] = $3 }
  END {
    print ""
    print "round | C++ 1 | JS 1 | C++ 16 | JS 16 | ratio at 16 | hub CPU at C++ 16 | CPU us/round trip at 60 fps C++ 1/16 | JS 1/16"
    for (i = 1; i <= rounds; ++i)
      printf "%5d | %5.1fk | %4.1fk | %5.1fk | %4.1fk | %5.2f | %3.0f %% | %5.1f / %4.1f | %5.1f / %4.1f\n", i,
        v[i, "cpp_1"] / 1000, v[i, "js_1"] / 1000, v[i, "cpp_16"] / 1000, v[i, "js_16"] / 1000,
        v[i, "js_16"] ? v[i, "cpp_16"] / v[i, "js_16"] : 0, v[i, "hub_cpp_16"],
        v[i, "cpp_fps_1"], v[i, "cpp_fps_16"], v[i, "js_fps_1"], v[i, "js_fps_16"]
    print ""
    print "medians over " rounds " rounds:"
    for (k = 1; k <= 2; ++k) {
      n = k == 1 ? 1 : 16
      c = median("cpp_" n); j = median("js_" n)
      printf "in_flight:%-2d  C++ round_trips_per_s=%.0f  JavaScript round_trips_per_s=%.0f  ratio of medians=%.2f\n", n, c, j, j ? c / j : 0
      printf "              hub CPU share: %.0f %% over the C++ rounds, %.0f %% over the JavaScript rounds\n", median("hub_cpp_" n), median("hub_js_" n)
    }
    for (k = 1; k <= 2; ++k) {
      n = k == 1 ? 1 : 16
      printf "at 60 fps in_flight:%-2d  cpu_us_per_round_trip C++=%.1f  JavaScript=%.1f\n", n, median("cpp_fps_" n), median("js_fps_" n)
    }
  }' "$results"
