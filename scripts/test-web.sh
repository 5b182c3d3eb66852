#!/usr/bin/env bash
# Builds the web page and runs its tests in Debian's chromium (puppeteer-core from the lock file;
# no browser is downloaded). The tests start and stop their own server on 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")/.."
# npm comes with some node builds; Debian's node needs its npm package.
extra=()
command -v npm >/dev/null 2>&1 || extra+=(npm)
scripts/install-deps.sh chromium "${extra[@]}"
scripts/build-web.sh
# The simulator draws the screenshots the page is compared with.
cmake --build build -j"${POUNCE_JOBS:-8}" --target pounce >/dev/null
cd tests/web
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
# Once with WebGL and once without: the game draws through SDL's renderer or onto the canvas's 2D context.
node --test page.test.js
POUNCE_WEBGL=off node --test page.test.js
