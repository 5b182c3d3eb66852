#!/usr/bin/env bash
# Builds the game and plays it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/apps/pounce "$@"
