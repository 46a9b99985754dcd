#!/usr/bin/env bash
# scripts/build.sh KIND [cmake args...]: configures and builds build/KIND with Ninja.
# KIND: release (the program and benchmarks), asan (tests under Address and UB sanitizers),
# tsan (thread-sanitized tests), fuzz (libFuzzer targets, clang).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-release}; shift || true
args=(-G Ninja -S "$top" -B "$top/build/$kind" -DPORTAL_DIRS=)
case "$kind" in
  release) args+=(-DCMAKE_BUILD_TYPE=Release -DPORTAL_TESTS=ON -DPORTAL_BENCH=ON) ;;
  asan)    args+=(-DCMAKE_BUILD_TYPE=Debug -DPORTAL_SANITIZE=ON -DPORTAL_BENCH=ON) ;;
  tsan)    args+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPORTAL_TSAN=ON -DPORTAL_BENCH=OFF) ;;
  fuzz)    args+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPORTAL_FUZZ=ON -DPORTAL_TESTS=OFF -DPORTAL_BENCH=OFF
                  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "unknown build kind $kind" >&2; exit 2 ;;
esac
cmake "${args[@]}" "$@" >/dev/null
targets=()
[ "$kind" = fuzz ] && targets=(--target fuzz_all)
[ "$kind" = tsan ] && targets=(--target tsan_all)
cmake --build "$top/build/$kind" --parallel "$(nproc)" "${targets[@]}"
