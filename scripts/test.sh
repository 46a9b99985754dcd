#!/usr/bin/env bash
# Runs every test: installs what is missing, builds the tests with Address and UB sanitizers,
# the thread-sanitized tests and the fuzz targets, runs each fuzz target briefly, then the whole
# CTest suite (its summary is the last thing printed).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
jobs=$(nproc)

# Folders include only from the layers below them.
python3 "$top/scripts/check-layers.py"

"$top/scripts/build.sh" fuzz
fuzz_seconds=${PORTAL_FUZZ_SECONDS:-10}
# Every fuzz target, however deep its folder (fuzz/engine/assets/fuzz_PictureFuzz).
for f in $(find "$top/build/fuzz/fuzz" -type f -name 'fuzz_*' -perm -u+x | sort); do
  echo "fuzz: $(basename "$f") for ${fuzz_seconds}s"
  corpus="$top/build/fuzz/corpus/$(basename "$f")"; mkdir -p "$corpus"
  "$f" -max_total_time="$fuzz_seconds" -print_final_stats=0 "$corpus" $(find "$top/fuzz/corpus" -maxdepth 1 -type d -name "$(basename "$f")") >"$corpus.log" 2>&1 \
    || { tail -n 60 "$corpus.log"; echo "fuzz: $(basename "$f") failed"; exit 1; }
done

"$top/scripts/build.sh" tsan
"$top/scripts/build.sh" asan
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$top/build/tsan" -L tsan --output-on-failure -j "$jobs" --no-tests=ignore
ctest --test-dir "$top/build/asan" --output-on-failure -j "$jobs" --timeout 300
