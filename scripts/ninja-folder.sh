#!/usr/bin/env bash
# Readies build folder DIR for Ninja: a folder first configured with another generator (an older
# checkout's Make build, say) loses its CMake cache and is configured afresh.
set -euo pipefail
dir=$1
if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; then
  rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
fi
