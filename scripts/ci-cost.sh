#!/usr/bin/env bash
# What the test command costs, so that a change that makes CI slower shows. Builds each kind from
# an empty folder (build/cost/KIND; PORTAL_BUILD_ROOT/cost/KIND when set) without a compiler cache,
# pinned to the first CORES processors, and prints per kind the CPU time (user + system), the wall
# time, the disk used, the load of the machine before and after (figures taken while others use
# the machine are noisy), and with --top the most expensive compile and link steps from Ninja's
# log. Each kind's folder is emptied after its figures (PORTAL_KEEP_BUILDS=1 keeps it).
#
#   scripts/ci-cost.sh [--cores N] [--top N] [--whole] [KIND...]
#
# KIND: fuzz tsan asan release (default: all four; release as scripts/run.sh builds it).
# --cores N  processors 0..N-1 (default 8, a CI machine's); the builds run N jobs.
# --top N    the N most expensive steps of each kind (default 0).
# --whole    also time the whole scripts/test.sh (run it on a fresh clone: it uses build/).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cores=8; show=0; whole=0; kinds=()
while [ $# -gt 0 ]; do
  case "$1" in
    --cores) cores=$2; shift 2 ;;
    --top) show=$2; shift 2 ;;
    --whole) whole=1; shift ;;
    -h|--help) sed -n '2,14p' "$0"; exit 0 ;;
    *) kinds+=("$1"); shift ;;
  esac
done
[ ${#kinds[@]} -gt 0 ] || kinds=(fuzz tsan asan release)
"$top/scripts/setup.sh"
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER  # no compiler cache
pin=(taskset -c "0-$((cores - 1))")
root="${PORTAL_BUILD_ROOT:-$top/build}/cost"
load() { cut -d' ' -f1-3 /proc/loadavg; }

# measure NAME COMMAND...: runs COMMAND pinned and prints one line of figures.
measure() {
  local name=$1; shift
  local before; before=$(load)
  local TIMEFORMAT='%R %U %S' t
  # bash's time reports the CPU of every process the command waited for, compilers included.
  t=$( { time "${pin[@]}" "$@" >"$root/$name.log" 2>&1; } 2>&1 ) \
    || { tail -n 40 "$root/$name.log"; echo "ci-cost: $name failed" >&2; exit 1; }
  awk -v n="$name" -v t="$t" -v b="$before" -v a="$(load)" 'BEGIN { split(t, f, " ");
    printf "%-8s cpu %7.0f s  wall %6.0f s  (user %.0f, sys %.0f; load %s -> %s)\n", n, f[2] + f[3], f[1], f[2], f[3], b, a }' 
}

# The most expensive steps of the last build in a folder: end - start per output in .ninja_log.
steps() {
  python3 - "$1" "$show" <<'EOF'
import sys
folder, n = sys.argv[1], int(sys.argv[2])
last = {}
for line in open(folder + "/.ninja_log"):
    if not line.startswith("#"):
        start, end, _, out, _ = line.rstrip("\n").split("\t")
        last[out] = int(end) - int(start)
for out, ms in sorted(last.items(), key=lambda kv: -kv[1])[:n]:
    print(f"  {ms / 1000:7.1f} s  {out}")
EOF
}

echo "ci-cost: ${cores} cores ($(nproc --all) on the machine), $(git -C "$top" log -1 --format=%h 2>/dev/null || echo '?')"
mkdir -p "$root"
for kind in "${kinds[@]}"; do
  rm -rf "${root:?}/$kind"
  release_targets=()
  # What scripts/run.sh builds.
  [ "$kind" = release ] && release_targets=(-- portal sandbox sandbox_hubs_server sandbox_fish_server sandbox_voice_server)
  # Each kind built as scripts/test.sh builds it: once, from nothing.
  PORTAL_ONE_OFF=1 PORTAL_BUILD_ROOT=$root measure "$kind" "$top/scripts/build.sh" "$kind" "${release_targets[@]}"
  echo "  disk $(du -sh "$root/$kind" | cut -f1)"
  [ "$show" -gt 0 ] && steps "$root/$kind"
  # One build on the disk at a time, as in scripts/test.sh (the Ninja log stays for --top).
  [ "${PORTAL_KEEP_BUILDS:-0}" = 1 ] || find "$root/$kind" -mindepth 1 -maxdepth 1 ! -name .ninja_log -exec rm -rf {} +
done
if [ "$whole" = 1 ]; then
  measure test.sh "$top/scripts/test.sh"
fi
