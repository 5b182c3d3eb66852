#!/usr/bin/env bash
# Fails when code the web page is built from uses the C++20 range algorithms or views: the page's
# C++ library (Debian's emscripten) does not have them, so such code builds here and breaks the
# page. Desktop-only folders may use them.
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"
found=$(grep -rnE 'std::(ranges|views)::' engine game content apps \
            --include='*.cpp' --include='*.h' \
            --exclude-dir=desktop || true)
if [[ -n "$found" ]]; then
    echo "the web page's C++ library has no std::ranges or std::views algorithms; use the <algorithm> forms:" >&2
    echo "$found" >&2
    exit 1
fi
