#!/usr/bin/env bash
# One road of the demo through the real program, as a person runs it: the sandbox started by
# scripts/sandbox-up.sh, a fresh device, the program headless with the road's script and the layout
# check after every dump (passing over the findings of scripts/look-pending.txt). The road fails when
# the script fails (a command that could not be carried out or a layout finding) or when the
# program looked up a phrase key that has no text in some language. The pending
# findings whose objects it checked without finding them are listed at the end ("look-pending:").
#
#   tests/app/run-road.sh --build DIR [--size WxH] ROAD.txt
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=""; size=(); road=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --size) size=(--size "$2"); shift 2 ;;
    *) road=$1; shift ;;
  esac
done
[ -n "$build" ] && [ -f "$road" ] || { echo "usage: run-road.sh --build DIR [--size WxH] ROAD.txt" >&2; exit 2; }

folder=$(mktemp -d "${TMPDIR:-/tmp}/portal-road-$(basename "${road%.txt}")-XXXXXX")
cleanup() {
  "$top/scripts/sandbox-up.sh" --stop "$folder/sandbox"
  rm -rf "$folder"
}
trap cleanup EXIT
up=$("$top/scripts/sandbox-up.sh" --build "$build" --folder "$folder/sandbox" --owner $$ "$road")
eval "$up"
trustArgs=(); [ -z "$trust" ] || trustArgs=(--trust-certificate "$trust")
# The findings of games still being mended: passed over.
check=(--check-layout --look-pending "$top/scripts/look-pending.txt")
# The road tests run sanitized builds beside other tests: PORTAL_PATIENCE stretches the script's waits
# for an object (each still ends once met) so that a slow frame rate alone does not fail a road.
patience=(); [ -z "${PORTAL_PATIENCE:-}" ] || patience=(--patience "$PORTAL_PATIENCE")

# A device of its own: the remembered password's key, no desktop bus. The program is stopped before
# the road test's own time-out (300 s from the start of this script), so that a road that hangs
# still says what it saw.
seconds=$(( ${PORTAL_ROAD_SECONDS:-290} - SECONDS ))
status=0
env -u DBUS_SESSION_BUS_ADDRESS XDG_CONFIG_HOME="$folder/config" timeout -k 5 "$seconds" "$build/src/app/portal" \
  --deployment "$deployment" --data "$folder/data" "${trustArgs[@]}" "${size[@]}" "${check[@]}" "${patience[@]}" --script "$road" \
  >"$folder/out.txt" 2>"$folder/err.txt" || status=$?
if [ "$status" -ne 0 ]; then
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "road $(basename "$road"): the program was still running after ${seconds}s and was stopped"
  fi
  # What the program logged, its layout findings and the last screen it printed.
  cat "$folder/err.txt"
  grep '^layout:' "$folder/out.txt" || true
  awk '/^--- screen ---$/ { last = "" } { last = last $0 "\n" } END { printf "%s", last }' "$folder/out.txt" | tail -n 150
  echo "road $(basename "$road"): the script failed with status $status"
fi
grep '^look-pending:' "$folder/out.txt" || true
# What showed at one instant only (told, not failed), so a passing road's moments can be read.
grep '^look:' "$folder/out.txt" || true
# A phrase key looked up without a text in some language fails the road too.
if ! "$top/scripts/phrase-gaps.sh" "$folder/err.txt"; then
  echo "road $(basename "$road"): phrase keys without a text were looked up"
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
