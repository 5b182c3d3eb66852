#!/usr/bin/env bash
# Writes OUT: the game's font cut down to the characters the game can show (every character of
# the translation tables and of the sources' texts, and printable ASCII for numbers and names).
# The whole font is 5 MB; the page ships only this.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$1
font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
chars=$(dirname "$out")/chars.txt
python3 - "$chars" content/localization/*.csv $(git ls-files game content apps engine | grep -E '\.(cpp|h)$') <<'PY'
import sys
seen = {chr(c) for c in range(0x20, 0x7F)}
for path in sys.argv[2:]:
    with open(path, encoding="utf-8") as f:
        seen.update(c for c in f.read() if c >= " ")
with open(sys.argv[1], "w", encoding="utf-8") as f:
    f.write("".join(sorted(seen)))
PY
pyftsubset "$font" --font-number=0 --text-file="$chars" --output-file="$out.tmp"
mv "$out.tmp" "$out"
