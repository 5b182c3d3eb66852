#!/usr/bin/env bash
# Builds the web page into build-web/dist/: index.html and everything it loads, ready for any
# static web host. SDL2 and FreeType are built once from Debian's source packages into
# build-web/deps/ and reused until scripts/web/build-deps.sh changes.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-web
jobs=${POUNCE_JOBS:-8}

scripts/install-deps.sh emscripten node-acorn fonttools dpkg-dev brotli
# Debian's emcc runs its optimizer under node, which finds acorn there.
export NODE_PATH=/usr/share/nodejs

scripts/web/enable-deb-src.sh
POUNCE_JOBS=$jobs scripts/web/build-deps.sh "$out/deps"

mkdir -p "$out/font"
scripts/web/subset-font.sh "$out/font/pounce.ttf"

# The web preset of CMakePresets.json reads the libraries and the font from where they are made above.
scripts/ninja-folder.sh "$out/cmake"
cmake --preset web >/dev/null
cmake --build --preset web -j"$jobs"

# The icons are drawn by the game's own picture code, so the native tool draws them.
[ -f build/CMakeCache.txt ] || cmake --preset dev >/dev/null
cmake --build build -j"$jobs" --target pounce >/dev/null
mkdir -p "$out/icons"
build/apps/pounce icon 48 "$out/icons/favicon.png"
build/apps/pounce icon 192 "$out/icons/icon-192.png"
build/apps/pounce icon 512 "$out/icons/icon-512.png"
build/apps/pounce icon 192 "$out/icons/icon-maskable-192.png" maskable
build/apps/pounce icon 512 "$out/icons/icon-maskable-512.png" maskable
# The game's picture writer deflates fast; the page's copies are deflated again at the strongest level.
python3 scripts/web/pack-png.py "$out/icons"/*.png

scripts/web/assemble-dist.sh "$out/cmake/apps" "$out/icons" "$out/dist"
echo "The page is in $out/dist/"
