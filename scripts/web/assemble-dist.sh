#!/usr/bin/env bash
# Puts the page together in DIST from the web build's output in BUILT (pounce.js, .wasm, .data),
# the page's own files and the icons in ICONS, and writes the service worker for them.
set -euo pipefail
cd "$(dirname "$0")/../.."
built=$1
icons=$2
dist=$3
rm -rf "$dist"
mkdir -p "$dist"
cp apps/pounce/web/page/index.html apps/pounce/web/page/page.css apps/pounce/web/page/page.js \
   apps/pounce/web/page/manifest.webmanifest "$dist/"
cp "$built/pounce.js" "$built/pounce.wasm" "$built/pounce.data" "$dist/"
cp "$icons"/*.png "$dist/"
scripts/web/write-worker.sh "$dist"
