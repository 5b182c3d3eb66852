#!/usr/bin/env bash
# Builds everything and runs every test; --sanitize runs them under ASan and UBSan, --release in
# the Release build (see scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh "$@"
preset=dev
[ $# -gt 0 ] && preset=${1#--}
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --preset "$preset" -j"$(nproc)"
