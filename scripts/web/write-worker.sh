#!/usr/bin/env bash
# Writes DIST/sw.js, the page's service worker, for the files in DIST: their names and a digest
# of their contents in that order, which names the build and lets the worker check what it fetched.
set -euo pipefail
dist=$(realpath "$1")
cd "$(dirname "$0")/../.."
files=$(cd "$dist" && LC_ALL=C ls | grep -vx sw.js)
version=$(cd "$dist" && cat $files | sha256sum | cut -c1-16)
list=$(for f in $files; do printf '"%s",' "$f"; done)
sed -e "s/@VERSION@/$version/" -e "s|@FILES@|${list%,}|" apps/pounce/web/page/sw.js > "$dist/sw.js"
