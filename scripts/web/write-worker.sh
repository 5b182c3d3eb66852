#!/usr/bin/env bash
# Writes DIST/sw.js, the page's service worker, for the files in DIST (not their compressed
# copies): their names, a digest of them all, which names the build, and a digest of the game's
# code, module and data, which the worker checks.
set -euo pipefail
dist=$(realpath "$1")
cd "$(dirname "$0")/../.."
digest() { (cd "$dist" && cat "$@" | sha256sum | cut -c1-16); }
quoted() { local list; list=$(printf '"%s",' "$@"); echo "${list%,}"; }
# The compressed copies are the same files in another encoding: the browser asks for those itself.
files=($(cd "$dist" && LC_ALL=C ls | grep -vx sw.js | grep -vE '\.(br|gz)$'))
game=(pounce.data pounce.js pounce.wasm)
sed -e "s/@VERSION@/$(digest "${files[@]}")/" -e "s|@FILES@|$(quoted "${files[@]}")|" \
    -e "s/@GAME_DIGEST@/$(digest "${game[@]}")/" -e "s|@GAME_FILES@|$(quoted "${game[@]}")|" \
    apps/pounce/web/page/sw.js > "$dist/sw.js"
