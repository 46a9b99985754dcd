#!/usr/bin/env bash
# The screen census against the demo sandbox: the program signs a player in (the census's start
# script), loads the demo's bundle files and opens every screen it registers, checking each at
# 1280x720 and 1920x1080 (`portal --check-screens`). Findings listed in the pending list (by default
# scripts/look-pending*.txt) do not fail it; the others go to --new FILE (by family) when given. A
# phrase key looked up without a text in some language fails it.
#
#   scripts/census.sh --build DIR [--pending FILE] [--new FILE] [--out FILE]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=""; pending=""; new=""; out=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --pending) pending=$2; shift 2 ;;
    --new) new=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) echo "usage: census.sh --build DIR [--pending FILE] [--new FILE] [--out FILE]" >&2; exit 2 ;;
  esac
done
[ -n "$build" ] || { echo "usage: census.sh --build DIR [--pending FILE] [--new FILE] [--out FILE]" >&2; exit 2; }

start="$top/sandbox/scenarios/census.txt"
folder=$(mktemp -d "${TMPDIR:-/tmp}/portal-census-XXXXXX")
cleanup() {
  "$top/scripts/sandbox-up.sh" --stop "$folder/sandbox"
  rm -rf "$folder"
}
trap cleanup EXIT
up=$("$top/scripts/sandbox-up.sh" --build "$build" --folder "$folder/sandbox" --owner $$ "$start")
eval "$up"
args=(--check-screens --census-bundles "$top/sandbox/scenarios/demo/bundles/1.0.0/Android")
# The pending list: the given one, else the shared list with the census's own findings beside it.
if [ -n "$pending" ]; then
  cp "$pending" "$folder/pending.txt"
else
  cat "$top"/scripts/look-pending*.txt >"$folder/pending.txt" 2>/dev/null || true
fi
args+=(--look-pending "$folder/pending.txt")
[ -z "$new" ] || args+=(--census-new "$new")
[ ! -f "$top/scripts/layout-pending.txt" ] || args+=(--layout-pending "$top/scripts/layout-pending.txt")

status=0
env -u DBUS_SESSION_BUS_ADDRESS XDG_CONFIG_HOME="$folder/config" "$build/src/app/portal" --deployment "$deployment" \
  --data "$folder/data" "${args[@]}" --script "$start" >"$folder/out.txt" 2>"$folder/err.txt" || status=$?
# The census's lines: each item, its findings, what could not be opened, the counts.
grep -E '^(census|layout):' "$folder/out.txt" || true
[ -z "$out" ] || cp "$folder/out.txt" "$out"
if [ "$status" -ne 0 ]; then
  tail -n 40 "$folder/err.txt"
  echo "census: failed with status $status"
fi
# A phrase key looked up without a text in some language fails the census too.
if ! "$top/scripts/phrase-gaps.sh" "$folder/err.txt"; then
  echo "census: phrase keys without a text were looked up"
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
