#!/usr/bin/env bash
# scripts/build.sh KIND [cmake args...] [-- targets...]: configures and builds build/KIND with Ninja
# (all targets of the kind unless targets are given; PORTAL_BUILD_ROOT moves build/ elsewhere).
# PORTAL_JOBS caps the parallel jobs. PORTAL_ONE_OFF=1 says the folder is built once from nothing and
# not rebuilt (the test command's, ci-cost.sh's): the asan kind's libraries and test programs then
# compile in batches of PORTAL_ONE_OFF_BATCH files (16), larger than the kind keeps for one-file
# rebuilds (cmake/Portal.cmake), since a batch parses the shared headers once.
# KIND: release (the program and benchmarks), asan (tests under Address and UB sanitizers, the
# benchmarks compiled only), tsan (thread-sanitized tests), fuzz (libFuzzer targets, clang).
# The asan kind builds with GCC; with -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ it
# builds with clang and holds the fuzz targets too (docs/ARCHITECTURE.md, Build).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-release}; shift || true
cmake_args=(); targets=()
while [ $# -gt 0 ]; do
  if [ "$1" = -- ]; then shift; for t in "$@"; do targets+=(--target "$t"); done; break; fi
  cmake_args+=("$1"); shift
done
build=${PORTAL_BUILD_ROOT:-$top/build}/$kind
args=(-G Ninja -S "$top" -B "$build" -DPORTAL_DIRS=)
case "$kind" in
  release) args+=(-DCMAKE_BUILD_TYPE=Release -DPORTAL_TESTS=ON -DPORTAL_BENCH=ON) ;;
  asan)    args+=(-DCMAKE_BUILD_TYPE=Debug -DPORTAL_SANITIZE=ON -DPORTAL_BENCH=ON) ;;
  tsan)    args+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPORTAL_TSAN=ON -DPORTAL_BENCH=OFF) ;;
  fuzz)    args+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPORTAL_FUZZ=ON -DPORTAL_TESTS=OFF -DPORTAL_BENCH=OFF
                  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "unknown build kind $kind" >&2; exit 2 ;;
esac
if [ "${PORTAL_ONE_OFF:-0}" = 1 ] && [ "$kind" = asan ]; then
  args+=(-DPORTAL_UNITY_BATCH="${PORTAL_ONE_OFF_BATCH:-16}")
fi
cmake "${args[@]}" "${cmake_args[@]}" >/dev/null
# The fuzz and thread-sanitized kinds build only their programs and the libraries those link.
if [ ${#targets[@]} -eq 0 ]; then
  [ "$kind" = fuzz ] && targets=(--target fuzz_all)
  [ "$kind" = tsan ] && targets=(--target tsan_all)
fi
cmake --build "$build" --parallel "${PORTAL_JOBS:-$(nproc)}" "${targets[@]}"
