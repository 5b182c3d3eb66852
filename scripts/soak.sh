#!/usr/bin/env bash
# Builds and runs the soak: 8 hours of game time through every scene, with a report of counts,
# memory and speed per scene. --short runs the ten-minute variants instead; --sanitize builds
# into build-sanitize/ with ASan, UBSan and LSan first (CI: --sanitize --short).
set -euo pipefail
cd "$(dirname "$0")/.."
build=()
dir=build
label='^soak$'
for a in "$@"; do
  case "$a" in
    --sanitize) build=(--sanitize); dir=build-sanitize ;;
    --short) label='^soak-short$' ;;
    *) echo "usage: scripts/soak.sh [--sanitize] [--short]" >&2; exit 2 ;;
  esac
done
scripts/build.sh "${build[@]}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$dir" --output-on-failure -V -L "$label"
