#!/usr/bin/env bash
# Configures and builds with a preset of CMakePresets.json (Ninja, warnings as errors): dev into
# build/, or with --sanitize (ASan and UBSan) into build-sanitize/, or with --release into
# build-release/.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "") preset=dev dir=build ;;
  --sanitize) preset=sanitize dir=build-sanitize ;;
  --release) preset=release dir=build-release ;;
  *) echo "usage: scripts/build.sh [--sanitize | --release]" >&2; exit 2 ;;
esac
scripts/install-deps.sh
scripts/ninja-folder.sh "$dir"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
