#!/usr/bin/env bash
# Peak memory (VmHWM) of the desktop game over FRAMES frames of the chase play (default 36000:
# ten minutes at 60 frames a second) in a virtual display, in the renderer SDL_RENDER_DRIVER names
# (bench/desktop_cpu.sh compares both renderers over a shorter run). Goal: at most 60 MB.
# Needs xvfb-run (Debian package xvfb). Usage: bench/desktop_peak_memory.sh [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-36000}"
prefs="$(mktemp)"
trap 'rm -f "$prefs"' EXIT
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
xvfb-run -a bash -c '
  build/apps/pounce --scene GamePlay_ios --frames "$1" --prefs "$2" 2>/dev/null & pid=$!
  peak=""
  while kill -0 "$pid" 2>/dev/null; do
    peak="$(awk "/VmHWM/ {print \$2, \$3}" "/proc/$pid/status" 2>/dev/null || true)"
    sleep 1
  done
  wait "$pid"
  echo "peak memory after $1 frames: $peak"
' _ "$frames" "$prefs"
