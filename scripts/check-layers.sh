#!/usr/bin/env bash
# Fails when an include crosses a forbidden layer edge in the tree at ROOT (default: this
# checkout): the engine knows nothing of the game, the content or the front ends and reaches its
# backends only through their interfaces; only the engine's backends and the front ends (apps/)
# include SDL or SQLite; the game never includes the content; nothing but apps/ includes apps/;
# engine tests include only the engine.
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# Folder, then the include prefixes its files must not use; the first folder that matches counts.
rules=(
  "engine/backend/|game/ content/ apps/"
  "engine/|game/ content/ apps/ engine/backend/ SDL sqlite3"
  "game/|content/ apps/ engine/backend/ SDL sqlite3"
  "content/|apps/ engine/backend/ SDL sqlite3"
  "tests/engine/|game/ content/ apps/"
)

crossings=0
while IFS= read -r -d '' file; do
  for rule in "${rules[@]}"; do
    folder=${rule%%|*}
    [[ $file == "$folder"* ]] || continue
    for banned in ${rule#*|}; do
      while IFS= read -r hit; do
        echo "$file:$hit: $folder must not include $banned"
        crossings=$((crossings + 1))
      done < <(grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]$banned" "$file" | cut -d: -f1)
    done
    break
  done
done < <(find engine game content tests/engine -type f \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null | sort -z)

if [ "$crossings" -ne 0 ]; then
  echo "$crossings include(s) cross a layer edge" >&2
  exit 1
fi
