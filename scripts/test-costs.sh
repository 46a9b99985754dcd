#!/usr/bin/env bash
# scripts/test-costs.sh BUILD: writes scripts/test-costs.txt again from the timings CTest kept of
# BUILD's last runs (its Testing/Temporary/CTestCostData.txt): every test of 3 s or more, the
# costliest first. Take them from a sanitized build run as the test command runs it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
data=${1:?usage: scripts/test-costs.sh BUILD}/Testing/Temporary/CTestCostData.txt
[ -f "$data" ] || { echo "test-costs: no $data (run the build's tests first)" >&2; exit 1; }
out="$top/scripts/test-costs.txt"
{
  grep '^#' "$out"
  awk '$0 == "---" { exit } NF == 3 && $3 >= 3 { printf "%s %.2f\n", $1, $3 }' "$data" | sort -k2,2 -rn
} >"$out.new"
mv "$out.new" "$out"
