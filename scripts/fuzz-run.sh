#!/usr/bin/env bash
# Builds one fuzz target (clang-14, libFuzzer, ASan, UBSan, Ninja) into build-fuzz/ and runs it for
# SECONDS on its corpus fuzz/corpus/TARGET/. New inputs go to build-fuzz/corpus/TARGET/, a crash
# to build-fuzz/artifacts/; the exit status is libFuzzer's (non-zero on a crash).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 2 ]; then
  echo "usage: scripts/fuzz-run.sh TARGET SECONDS   (targets: fuzz/*_fuzz.cpp)" >&2
  exit 2
fi
target=$1
seconds=$2
scripts/install-deps.sh clang-14 libclang-rt-14-dev
scripts/ninja-folder.sh build-fuzz
CC=clang-14 CXX=clang++-14 cmake -S fuzz -B build-fuzz -G Ninja >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "$target"
mkdir -p "build-fuzz/corpus/$target" build-fuzz/artifacts "fuzz/corpus/$target"
exec "build-fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="build-fuzz/artifacts/$target-" "build-fuzz/corpus/$target" "fuzz/corpus/$target"
