#!/usr/bin/env bash
# CPU (percent of one core) and peak memory (VmHWM) of the desktop game in a virtual display, in
# the window's three ways of showing frames: drawn in memory and shown with SDL_RENDER_DRIVER=software
# (straight onto the window's surface) or opengl (through SDL's OpenGL renderer), or drawn by the
# GPU renderer in the window's own OpenGL ES context (in a virtual display both GL ways run on
# Mesa's llvmpipe, a GL driver in software built on LLVM): the idle menu, and the chase play once its
# five creatures are on the field. With OpenGL it also gives the resident size of the GL driver's
# own libraries at the end of the run (Mesa, LLVM, the GL dispatch), which the game cannot shrink.
# Goals: menu at most 5%, chase at most 30% (software); peak memory at most 60 MB in both.
# Needs xvfb-run (Debian package xvfb). Usage: bench/desktop_cpu.sh [SECONDS] (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
game=build/apps/pounce
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# Five creatures at once, chosen in the options as an owner would.
printf '%s\n' 'scene main_ios' 'frames 2' 'press btn_like' 'seconds 1' 'press btn_like_options' 'seconds 1' \
  'press btn_max5' 'frames 2' | "$game" sim --prefs "$work/five.db" - >/dev/null

# measure DRIVER NAME WARMUP ARGS...: runs the game (DRIVER software or opengl: frames drawn in
# memory; gpu: drawn by the GPU renderer), lets it settle for WARMUP seconds, then
# counts its CPU time over $seconds.
measure() {
  local driver=$1 name=$2 warmup=$3
  shift 3
  cp "$work/five.db" "$work/run.db"
  local renderer=cpu sdl_driver=$driver
  [ "$driver" = gpu ] && renderer=gpu sdl_driver=opengl
  SDL_RENDER_DRIVER="$sdl_driver" xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
    seconds=$1 warmup=$2
    shift 2
    "$@" 2>/dev/null & pid=$!
    ticks() { awk "{print \$14 + \$15}" "/proc/$pid/stat"; }
    sleep "$warmup"
    start=$(ticks)
    sleep "$seconds"
    end=$(ticks)
    peak=$(awk "/VmHWM/ {print \$2}" "/proc/$pid/status")
    gl_kb=$(awk "/^[0-9a-f]+-/ {gl = \$6 ~ /libLLVM|\/dri\/|libGL|libglapi|libEGL|libgbm/}
                  /^Rss:/ && gl {kb += \$2} END {print kb + 0}" "/proc/$pid/smaps")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v t=$((end - start)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" -v p="$peak" -v d="$gl_kb" \
      "BEGIN { printf \"%5.1f%% of a core  peak %5.1f MB  GL driver libraries %5.1f MB\n\",
                       100 * t / hz / s, p / 1024, d / 1024 }"
  ' _ "$seconds" "$warmup" "$@" --prefs "$work/run.db" --renderer "$renderer" | sed "s/^/$driver  $name  /"
}

for driver in software opengl gpu; do
  measure "$driver" "menu " 5 "$game"
  measure "$driver" "chase" 15 "$game" --scene GamePlay_ios
done
