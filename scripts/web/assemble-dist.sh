#!/usr/bin/env bash
# Puts the page together in DIST from the web build's output in BUILT (pounce.js, .wasm, .data),
# the page's own files and the icons in ICONS, and writes the service worker for them. Beside each
# file that compresses, a Brotli copy (NAME.br) and a gzip one (NAME.gz) for hosts that serve them
# with a Content-Encoding (tests/web/static_server.js does): the page's transfer is most of its
# start on a phone's network. The pictures are compressed already.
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
for file in "$dist"/*; do
  case "$file" in
    *.png) ;;
    *) brotli -q 11 -k -f "$file" && gzip -9 -k -f -n "$file" ;;
  esac
done
