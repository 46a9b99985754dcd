#!/usr/bin/env bash
# The main job: installs what is missing, builds the program and runs it headless, printing what
# the client shows.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" release -DPORTAL_TESTS=OFF -DPORTAL_BENCH=OFF >/dev/null
data="$top/build/demo-data"
mkdir -p "$data"
exec "$top/build/release/src/app/portal" --data "$data" "$@"
