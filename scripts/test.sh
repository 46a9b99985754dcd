#!/usr/bin/env bash
# Runs every test: installs what is missing, builds and briefly runs each fuzz target, builds and
# runs the thread-sanitized tests, then builds the tests with Address and UB sanitizers and runs the
# whole CTest suite (its summary is the last thing printed).
# A kind's build folder goes once its programs have run, so that the disk holds one build at a
# time (a CI machine's disk is small; the fuzz corpus stays); PORTAL_KEEP_BUILDS=1 keeps them.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
jobs=$(nproc)
# Every build folder here is built once from nothing, so the asan kind compiles in larger batches
# (scripts/build.sh; a folder kept with PORTAL_KEEP_BUILDS=1 keeps that batch size in its cache).
export PORTAL_ONE_OFF=1
root=${PORTAL_BUILD_ROOT:-$top/build}
# stage NAME: prints how long the stage that just ended took (the seconds since the last stage).
stage_start=$SECONDS
stage() {
  echo "test.sh: $1 took $((SECONDS - stage_start)) s"
  stage_start=$SECONDS
}
drop() {
  [ "${PORTAL_KEEP_BUILDS:-0}" = 1 ] && return
  find "$root/$1" -mindepth 1 -maxdepth 1 ! -name corpus -exec rm -rf {} +
}

# Folders include only from the layers below them.
python3 "$top/scripts/check-layers.py"
# The perturbation sweep's judging, on made-up logs and dumps.
python3 "$top/scripts/perturb_test.py"

"$top/scripts/build.sh" fuzz
stage "the fuzz build"
export fuzz_seconds=${PORTAL_FUZZ_SECONDS:-10} top root
# fuzz_one TARGET: runs one fuzz target for fuzz_seconds from its corpus and seeds.
fuzz_one() {
  local f=$1 name; name=$(basename "$1")
  echo "fuzz: $name for ${fuzz_seconds}s"
  local corpus="$root/fuzz/corpus/$name"; mkdir -p "$corpus"
  "$f" -max_total_time="$fuzz_seconds" -print_final_stats=0 "$corpus" $(find "$top/fuzz/corpus" -maxdepth 1 -type d -name "$name") >"$corpus.log" 2>&1 \
    || { tail -n 60 "$corpus.log"; echo "fuzz: $name failed"; return 1; }
}
export -f fuzz_one
# Every fuzz target, however deep its folder (fuzz/engine/assets/fuzz_PictureFuzz), one a core at
# a time: each is a single process, so they run side by side for the same time each.
find "$root/fuzz/fuzz" -type f -name 'fuzz_*' -perm -u+x | sort \
  | xargs -r -P "$jobs" -I{} bash -c 'fuzz_one "$1"' _ {} || { echo "fuzz: a target failed"; exit 1; }
stage "fuzzing"
drop fuzz

"$top/scripts/build.sh" tsan
stage "the tsan build"
ctest --test-dir "$root/tsan" -L tsan --output-on-failure -j "$jobs" --no-tests=ignore
stage "the tsan tests"
drop tsan

"$top/scripts/build.sh" asan
stage "the asan build"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The tests that play a timed game against the real clock run after the rest, apart from them:
# beside them a sanitized build draws too slowly for the game's clock (fish game A's 60-second
# offline table; fish game B's shots road, whose ten taps must meet a fast fish; its window test,
# whose bullet must be seen bouncing off the table's edge), and the voice tests that compare the
# speech heard with the speech sent, whose frames go at the real clock's pace and come late on a
# starved processor.
voice='VChatStockServerTest\.(GroupChatCarriesTextsAndOneMicrophonesSpeech|BothMicrophonesInOneChannelAreHeardEachByTheOther)|VoiceClientsInteropTest\..*'
alone="^(FishAWindow\\..*|FishBWindow\\..*|FishBRoad\\.ShotsHitsKillsCoinsAndTheElectricChain|$voice)\$"
# The longest tests start first: CTest orders them by the costs in its cost file, which a fresh
# folder has not got, so it is given the timings of an earlier sanitized run (scripts/test-costs.txt;
# a test not listed there costs nothing and starts after them).
mkdir -p "$root/asan/Testing/Temporary"
awk '!/^#/ && NF == 2 { print $1, 1, $2 }' "$top/scripts/test-costs.txt" >"$root/asan/Testing/Temporary/CTestCostData.txt"

# The perturbation sweep on a fixed sample, a road of each family, beside the suite: its roads
# mostly wait on the real clock (the sample used under a processor on average), as the suite's
# roads do. Only the sweep itself breaking (a plain run failing, the driver's error) fails here;
# runs that do not hold yet are their families' to mend. Its lines print once the suite has run.
demo="$top/sandbox/scenarios/demo"
sample_log="$root/asan/perturb-sample.log"
"$top/scripts/perturb.sh" --build "$root/asan" -j "$((jobs > 1 ? jobs / 2 : 1))" --sample 12 --seed 157 "$demo/tienlen.txt" \
  "$demo/baccarat.txt" "$demo/taixiu.txt" "$demo/slots.txt" "$demo/fish-a-table.txt" "$demo/fish-b-table.txt" \
  "$demo/login.txt" "$demo/chat-window.txt" >"$sample_log" 2>&1 &
sample=$!
trap 'kill "$sample" 2>/dev/null || true' EXIT

# Two "cpu" slots a processor: a test of a program takes two, a road test one (its program mostly
# waits on the real clock; cmake/Portal.cmake), so twice as many roads run at a time as processors,
# on what their waits leave idle (8 processors were 41 % idle so; at three slots for two the suite
# took 40 % longer, bound by its slots, not its processors).
slots=$((2 * jobs))
printf '{"version": {"major": 1, "minor": 0}, "local": [{"cpu": [{"id": "0", "slots": %d}]}]}\n' \
  "$slots" >"$root/asan/cpu-slots.json"
CTEST_OUTPUT_ON_FAILURE=1 ctest -V -S "$top/scripts/ctest-slots.cmake" -D BUILD="$root/asan" -D JOBS="$slots" \
  -D SLOTS="$root/asan/cpu-slots.json" -D EXCLUDE="$alone"
stage "the asan tests"
sample_status=0
wait "$sample" || sample_status=$?
trap - EXIT
cat "$sample_log"
[ "$sample_status" = 0 ] || { echo "test.sh: the perturbation sample broke"; exit 1; }
stage "the rest of the perturbation sample"
# Apart from the suite, two at a time: each fish window test beside the other kept its clock in
# three rounds of the seven on 8 processors (half the time of one at a time); four at a time once
# let fish A's 60-second offline table fall behind its clock (a fresh clone on a quiet machine of
# 15 processors).
alone_jobs=2
ctest --test-dir "$root/asan" --output-on-failure --timeout 300 -R "$alone" -j "$alone_jobs"
stage "the real-clock tests"

