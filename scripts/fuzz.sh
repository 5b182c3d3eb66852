#!/usr/bin/env bash
# Builds the table reader's fuzz target with clang's libFuzzer, ASan and UBSan into build-fuzz/ and
# runs it for SECONDS (default 60) from the seed corpus fuzz/corpus/csv. New inputs it finds go to
# build-fuzz/corpus; a crash leaves its input in build-fuzz/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

scripts/install-deps.sh clang-14 libclang-rt-14-dev
mkdir -p build-fuzz/corpus
clang++-14 -std=c++20 -O1 -g -I. -Wall -Wextra -Werror \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer \
  fuzz/csv_fuzz.cpp \
  game/localization/CSVObject.cpp game/localization/CSVReader.cpp \
  game/localization/csv_split.cpp game/localization/number_culture.cpp \
  -o build-fuzz/csv_fuzz
cd build-fuzz
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
./csv_fuzz -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 corpus ../fuzz/corpus/csv
